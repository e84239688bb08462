/*
 * Picks the price of the next bag enlargement by the player's capacity level and hides the offer
 * when none applies; a purchase then charges the price that Initialize stored.
 */
#include "market/add_capacity_of_item_box_button.h"

#include "platform/log.h"
#include "platform/text.h"
#include "state/player_parameter.h"

void AddCapacityOfItemBoxButton::Initialize() {
  const PlayerParameter* player = Player();
  if (player == nullptr) return;
  if (player->CapacityOfItemBox() >= player->maxCapacityOfItemBox) {
    Hide();
    return;
  }
  const std::int32_t level = player->capacityLevel;
  if (level < 0 || level >= static_cast<std::int32_t>(priceList.size())) {
    Log::Error(Describe() + ": no price for bag level " + std::to_string(level) + " (" +
               std::to_string(priceList.size()) + " prices); the offer is hidden");
    Hide();
    return;
  }
  // Level 3 reads the fourth entry, 30 in the default list; the range check above keeps the index
  // valid.
  currentPrice = priceList[static_cast<std::size_t>(level)];
  if (priceText != nullptr) priceText->text = std::to_string(currentPrice);
}

std::string AddCapacityOfItemBoxButton::Purchase() {
  if (PlayerParameter* player = Player(); player != nullptr) {
    player->AddCapacityLevel(1);
    PayMoney(*player, currentPrice);
  }
  return "かばんの容量を\n拡張しました";
}
