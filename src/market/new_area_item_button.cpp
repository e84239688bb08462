/*
 * Offers the district at position openedPlaceNum, and buying it moves that position on by one.
 * Initialize sets the price, picture and caption for the current position; OpenNewPlace charges
 * the price Initialize left in currentPrice, so Initialize must have run for the same position
 * first.
 */
#include "market/new_area_item_button.h"

#include "catalogue/area_data_base.h"
#include "catalogue/area_name.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"

namespace {

std::string WithArea(std::string text, const std::string& area) {
  const std::string marker = "{area}";
  // The search resumes behind the inserted name, so a name that itself contained the marker could
  // not make this loop endless.
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + area.size())) {
    text.replace(at, marker.size(), area);
  }
  return text;
}

}  // namespace

void NewAreaItemButton::Initialize() {
  const PlayerParameter* player = Player();
  if (player == nullptr || areaDataBase == nullptr) return;
  const std::int32_t opened = player->openedPlaceNum.Value();
  const auto& areas = areaDataBase->AreaList();
  // Running out of districts is the normal end and hides the offer silently; a district without a
  // price is a setup error and is logged below. With 1 district open the offer is areas[1] at
  // priceList[1], 120.
  if (opened >= static_cast<std::int32_t>(areas.size())) {
    Hide();
    return;
  }
  if (opened < 0 || opened >= static_cast<std::int32_t>(priceList.size())) {
    Log::Error(Describe() + ": no price for district " + std::to_string(opened) + " (" +
               std::to_string(priceList.size()) + " prices); the offer is hidden");
    Hide();
    return;
  }
  currentPrice = priceList[static_cast<std::size_t>(opened)];
  if (priceText != nullptr) priceText->text = KansujiPrice(currentPrice);
  const Area& next = areas[static_cast<std::size_t>(opened)];
  if (areaImage != nullptr) areaImage->sprite = next.AreaButtonSprite();
  if (areaNameText != nullptr) areaNameText->text = WithArea(areaNameFormat, NextAreaName());
}

std::string NewAreaItemButton::NextAreaName() const {
  const PlayerParameter* player = Player();
  if (player == nullptr || areaDataBase == nullptr) return "";
  const std::int32_t opened = player->openedPlaceNum.Value();
  const auto& areas = areaDataBase->AreaList();
  // Past the last district the name is empty, so callers need no range check of their own.
  if (opened < 0 || opened >= static_cast<std::int32_t>(areas.size())) return "";
  return std::string(AreaNameText(areas[static_cast<std::size_t>(opened)].AreaName()));
}

std::string NewAreaItemButton::Question() const { return NextAreaName() + "に進出しますか？"; }

// The message names the district before it opens: afterwards "next" is the one after it.
std::string NewAreaItemButton::Purchase() {
  std::string result = NextAreaName() + "に進出しました！";
  OpenNewPlace();
  return result;
}

void NewAreaItemButton::OpenNewPlace() {
  PlayerParameter* player = Player();
  if (player == nullptr) return;
  // Payment comes before the count changes: if a listener on openedPlaceNum ran Initialize,
  // currentPrice would already be the following district's.
  PayMoney(*player, currentPrice);
  player->openedPlaceNum.SetValue(SaturatingInt32::Add(player->openedPlaceNum.Value(), 1));
}
