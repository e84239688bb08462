/*
 * Fills the goods pages from the district list and answers the arrow buttons. A press goes through
 * PressArrow to the page strip, which decides whether there is a page to turn to and calls back
 * UpdatePageText with the page it moves to. The panel therefore keeps no page number of its own.
 */
#include "story/item_select_panel.h"

#include <cstddef>
#include <string>

#include "catalogue/area_data_base.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/object_tweens.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"
#include "story/item_page.h"
#include "story/page_scroll_rect.h"

namespace {

constexpr Vec2 kArrowPunch{0.1f, 0.1f};
constexpr double kArrowPunchSeconds = 0.2;

}  // namespace

void ItemSelectPanel::OnSingletonCreate() {
  if (leftButton != nullptr) presses_.Add(leftButton->onPress.Subscribe([this] { PressArrow(leftButton, false); }));
  if (rightButton != nullptr) presses_.Add(rightButton->onPress.Subscribe([this] { PressArrow(rightButton, true); }));
}

void ItemSelectPanel::PressArrow(Button* button, bool forward) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(0);
  // Quick taps would otherwise start a punch from a half-punched size and leave the arrow that size for good.
  ObjectTweens::Rewind(button->gameObject());
  ObjectTweens::PunchScale(button->gameObject(), kArrowPunch, kArrowPunchSeconds, 0, 0.0f);
  // The sound and the punch come before the strip is asked, so an arrow pressed on the first or
  // last page still answers although no page turns.
  if (pageScrollRect == nullptr) return;
  if (forward) {
    pageScrollRect->MoveNextPage();
  } else {
    pageScrollRect->MovePreviousPage();
  }
}

void ItemSelectPanel::SetItemPages() {
  if (areaDataBase == nullptr) return;
  const auto& areas = areaDataBase->AreaList();
  // Pages and districts are paired by index and the shorter list ends the loop. An empty entry in
  // itemPageList uses up its district; the later ones do not move up.
  for (std::size_t i = 0; i < areas.size() && i < itemPageList.size(); ++i) {
    if (itemPageList[i] != nullptr) itemPageList[i]->Initialize(areas[i].areaName);
  }
}

void ItemSelectPanel::UpdatePageText(std::int32_t pageNum) {
  const std::int32_t pages = pageScrollRect != nullptr ? pageScrollRect->maxPageNum : 0;
  // With 16 pages, pageNum 2 reads "3/16".
  if (pageNumText != nullptr) pageNumText->SetText(std::to_string(pageNum + 1) + "/" + std::to_string(pages));
}
