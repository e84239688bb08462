/*
 * Draws on the ItemManager and PlayerParameter singletons for the sales figures of one item, and
 * falls back to 0 sold and a multiplier of 1 while they do not exist. SetSalesGoal takes its count
 * from the caller but asks ItemManager whether the goal is met, so the text and gauge follow the
 * argument while the switch to the completion message does not.
 */
#include "catalogue/item_sales_line.h"

#include "catalogue/item.h"
#include "catalogue/item_data_base.h"
#include "catalogue/item_manager.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"

std::int32_t ItemSalesLine::SalesNum(const Item& item) {
  const ItemManager* items = ItemManager::Instance();
  if (items == nullptr || items->itemDataBase == nullptr) return 0;
  const std::int32_t id = items->itemDataBase->ItemId(&item);
  const std::int32_t* sold = items->salesDictionary.TryGet(id);
  return sold != nullptr ? *sold : 0;
}

std::string ItemSalesLine::SalesValueText(const Item& item) {
  const PlayerParameter* player = PlayerParameter::Instance();
  const std::int32_t multiply = player != nullptr ? player->multiplySalesValue.Value() : 1;
  return std::to_string(SaturatingInt32::Multiply(item.Value(), multiply)) + "万円";
}

void ItemSalesLine::SetSalesGoal(const Item& item, std::int32_t salesNum, Text* salesGoal, Image* salesGauge,
                                 GameObject* completeMessage) {
  if (salesGoal != nullptr) salesGoal->SetText(std::to_string(salesNum) + "/" + std::to_string(item.SalesGoal()));
  if (salesGauge != nullptr) {
    // Both sides become float first: 7 of 10 gives 0.7, where integer division would give 0. A
    // goal of 0 or less fills the gauge instead of dividing by zero.
    salesGauge->fillAmount = item.SalesGoal() > 0 ? static_cast<float>(salesNum) / static_cast<float>(item.SalesGoal())
                                                  : 1.0f;
  }
  const ItemManager* items = ItemManager::Instance();
  const bool met = items != nullptr && items->FulfillSalesGoal(&item);
  if (salesGoal != nullptr) salesGoal->gameObject().SetActive(!met);
  if (completeMessage != nullptr) completeMessage->SetActive(met);
}
