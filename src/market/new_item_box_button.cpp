/*
 * Offers the next mat of the row, priced by the number already owned. The row's length comes from
 * SaleBoxManager, so without that manager Initialize changes nothing.
 */
#include "market/new_item_box_button.h"

#include "market/sale_box_manager.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"

void NewItemBoxButton::Initialize() {
  const PlayerParameter* player = Player();
  const SaleBoxManager* mats = SaleBoxManager::Instance();
  if (player == nullptr || mats == nullptr) return;
  const std::int32_t owned = player->saleBoxNum.Value();
  // With 2 mats owned the next costs priceList[2], 920. A row longer than the price list reaches
  // the logged error below instead.
  if (owned >= static_cast<std::int32_t>(mats->saleBoxList.size())) {
    Hide();
    return;
  }
  if (owned < 0 || owned >= static_cast<std::int32_t>(priceList.size())) {
    Log::Error(Describe() + ": no price for mat " + std::to_string(owned) + " (" + std::to_string(priceList.size()) +
               " prices); the offer is hidden");
    Hide();
    return;
  }
  currentPrice = priceList[static_cast<std::size_t>(owned)];
  if (priceText != nullptr) priceText->text = KansujiPrice(currentPrice);
}

std::string NewItemBoxButton::Purchase() {
  OpenNewSaleBox();
  return "ござが追加されました！";
}

void NewItemBoxButton::OpenNewSaleBox() {
  PlayerParameter* player = Player();
  if (player == nullptr) return;
  PayMoney(*player, currentPrice);
  // This raises only the number owned; the mat itself appears when SaleBoxManager::SetSaleBoxes
  // next runs.
  player->saleBoxNum.SetValue(SaturatingInt32::Add(player->saleBoxNum.Value(), 1));
}
