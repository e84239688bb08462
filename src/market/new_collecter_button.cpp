/*
 * Offers the collector at position numOfCollector, for the price at the same position. Initialize
 * picks the price and picture, and AddNewCollecter later charges that stored price, so Initialize
 * has to run first for the current count.
 */
#include "market/new_collecter_button.h"

#include "catalogue/collecter_data_base.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/player_parameter.h"

void NewCollecterButton::Initialize() {
  const PlayerParameter* player = Player();
  if (player == nullptr || collecterDataBase == nullptr) return;
  const std::int32_t hired = player->numOfCollector.Value();
  const auto& collecters = collecterDataBase->CollecterList();
  // The catalogue's length is tested before the price list's, so having hired everyone is not
  // logged as an error. With 1 collector hired the price is priceList[1], 220.
  if (hired >= static_cast<std::int32_t>(collecters.size())) {
    Hide();
    return;
  }
  if (hired < 0 || hired >= static_cast<std::int32_t>(priceList.size())) {
    Log::Error(Describe() + ": no price for collector " + std::to_string(hired) + " (" +
               std::to_string(priceList.size()) + " prices); the offer is hidden");
    Hide();
    return;
  }
  currentPrice = priceList[static_cast<std::size_t>(hired)];
  if (priceText != nullptr) priceText->text = KansujiPrice(currentPrice);
  const auto& sprites = collecters[static_cast<std::size_t>(hired)].sprite;
  // A collector without sprites leaves the picture as it was.
  if (collecterImage != nullptr && !sprites.empty()) collecterImage->sprite = sprites.front();
}

std::string NewCollecterButton::Purchase() {
  AddNewCollecter();
  return "取り立て人が追加されました！";
}

void NewCollecterButton::AddNewCollecter() {
  PlayerParameter* player = Player();
  if (player == nullptr) return;
  PayMoney(*player, currentPrice);
  player->AddNumOfCollector();
}
