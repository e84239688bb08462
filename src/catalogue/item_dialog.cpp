/*
 * Fills the library's detail dialog from one item and hides the name and picture colours of goods
 * not yet owned. Everything is set before the dialog is shown, and null goods leave it unchanged.
 */
#include "catalogue/item_dialog.h"

#include <cstddef>

#include "catalogue/item.h"
#include "catalogue/item_data_base.h"
#include "catalogue/item_manager.h"
#include "catalogue/item_sales_line.h"
#include "goals/reward.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"

void ItemDialog::Initialize(const Item* setItem) {
  if (setItem == nullptr) return;
  if (itemName != nullptr) itemName->SetText(setItem->ItemNameOneLine());
  salesNum = ItemSalesLine::SalesNum(*setItem);
  if (salesValue != nullptr) salesValue->SetText(ItemSalesLine::SalesValueText(*setItem));
  ItemSalesLine::SetSalesGoal(*setItem, salesNum, salesGoal, salesGauge, completeMessage);
  if (salesReward != nullptr) salesReward->SetText(Reward::RewardInfomation(setItem));
  if (itemImage != nullptr) itemImage->SetSprite(setItem->ItemSprite());
  SetRarityImage(setItem->Rarity());
  const ItemManager* items = ItemManager::Instance();
  // A missing manager or catalogue counts as not owned, so the goods stay hidden in that case.
  const bool owned = items != nullptr && itemDataBase != nullptr &&
                     items->libraryItemDictionary.Contains(itemDataBase->ItemId(setItem));
  // Set in both cases, because a dialog used again would otherwise keep the colour of the goods
  // shown before.
  if (itemImage != nullptr) itemImage->color = owned ? Color::White() : Color::Black();
  // Has to follow the `SetText` above, whose real name it overwrites.
  if (!owned && itemName != nullptr) itemName->SetText("??????");
  ShowDialog();
}

// Switches each image on or off, so nothing remains from earlier goods: rarity 3 shows images 0 to
// 2 and hides the rest, and a rarity above the number of images shows them all.
void ItemDialog::SetRarityImage(std::int32_t rarity) {
  for (std::size_t i = 0; i < rarityImage.size(); ++i) {
    if (rarityImage[i] != nullptr) rarityImage[i]->SetActive(static_cast<std::int32_t>(i) < rarity);
  }
}

void ItemDialog::WireButtons() {
  if (closeButton != nullptr) KeepWiring(closeButton->onPress.Subscribe([this] { CloseDialog(); }));
}
