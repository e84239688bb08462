/*
 * Picks the mission panel's buttons from one flag; a button that is not wired is skipped.
 */
#include "story/mission_dialog.h"

#include "platform/game_object.h"

void MissionDialog::ShowButtons(bool isCleared) {
  if (okButton != nullptr) okButton->SetActive(!isCleared);
  if (closeButton != nullptr) closeButton->SetActive(!isCleared);
  if (clearedButton != nullptr) clearedButton->SetActive(isCleared);
}
