/*
 * Fills a district button from the catalogue when it is created and passes its district to the
 * confirmation dialog when clicked. OnCreate finds the district's position, derives the collection
 * time from it and subscribes to the click; ShowPopup later hands over that stored time and the
 * picture on display, so it depends on OnCreate having run. Open is separate and just lifts the
 * lock.
 */
#include "catalogue/area_button.h"

#include "catalogue/area_data_base.h"
#include "catalogue/area_select_dialog.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"

std::string AreaButton::TimeText(std::int32_t seconds) {
  return std::to_string(seconds / 60) + "分" + std::to_string(seconds % 60) + "秒";
}

void AreaButton::OnCreate() {
  // A copy not yet given its district (the template on its own) shows nothing.
  if (areaDataBase == nullptr) return;
  const int position = areaDataBase->AreaIndex(areaName);
  if (position < 0) {
    Log::Error("AreaButton: the district " + std::string(AreaNameText(areaName)) + " is not in the district catalogue");
    return;
  }
  const Area& area = areaDataBase->AreaList()[static_cast<std::size_t>(position)];
  if (areaText != nullptr) areaText->text = std::string(AreaNameText(areaName));
  if (areaImage != nullptr) areaImage->SetSprite(area.AreaButtonSprite());
  // Positions count from 0, so the first district takes 30 seconds and the fourth 30 * 4 = 120,
  // shown as "2分0秒".
  initialRemainingTime = 30 * (position + 1);
  if (timeText != nullptr) timeText->text = TimeText(initialRemainingTime);
  if (areaSelectButton == nullptr) return;
  click_ = areaSelectButton->onClick.Subscribe([this] {
    // Tested on each click, so a locked button neither plays the sound nor opens the dialog.
    if (!areaSelectButton->IsInteractable()) return;
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(0);
    ShowPopup();
  });
}

void AreaButton::ShowPopup() {
  if (areaSelectDialog == nullptr) return;
  areaSelectDialog->Initialize(areaName, areaImage != nullptr ? areaImage->sprite : std::string(), initialRemainingTime);
}

void AreaButton::Open() {
  if (lockCover != nullptr) lockCover->SetActive(false);
  if (areaSelectButton != nullptr) areaSelectButton->interactable = true;
}
