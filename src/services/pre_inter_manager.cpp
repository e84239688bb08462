/*
 * Turns the notice on and arms a timer, kept in `hide_`, that turns it off again.
 */
#include "services/pre_inter_manager.h"

#include "platform/game_object.h"

void PreInterManager::ShowDialog() {
  if (PreInterDialog == nullptr) return;
  PreInterDialog->SetActive(true);
  hide_ = After(ShowSeconds, [this] { HideDialog(); });
}

void PreInterManager::HideDialog() {
  if (PreInterDialog != nullptr) PreInterDialog->SetActive(false);
}
