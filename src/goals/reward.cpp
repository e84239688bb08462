/*
 * Grants the reward an item carries and words the line announcing it, both by switching on the
 * item's reward kind. Granting changes the player's state or the shopper interval; an absent
 * manager skips its own step and the rest still runs.
 */
#include "goals/reward.h"

#include "catalogue/item.h"
#include "catalogue/item_manager.h"
#include "market/shopper_manager.h"
#include "state/player_parameter.h"

void Reward::applyReward(const Item* item) {
  if (item == nullptr) return;
  // Recorded ahead of the switch, because each case returns from the function.
  if (ItemManager* items = ItemManager::Instance(); items != nullptr) items->AddRewardedItemList(item);
  PlayerParameter* player = PlayerParameter::Instance();
  switch (item->RewardType()) {
    case RewardType::指:
      if (player != nullptr) player->AddGem(item->RewardValue());
      return;
    case RewardType::取り立て量:
      // No amount is passed, so for this kind the item's reward value reaches only the text.
      if (player != nullptr) player->AddGetItemYield();
      return;
    case RewardType::お客の数:
      // One fixed step; during a fever the shoppers count it and take it when the fever ends.
      if (ShopperManager* shoppers = ShopperManager::Instance(); shoppers != nullptr) {
        shoppers->ReduceShopperInterval(static_cast<float>(item->RewardValue()));
      }
      return;
    case RewardType::ござに置ける数:
      if (player != nullptr) player->AddSaleBoxCapacity(item->RewardValue());
      return;
    case RewardType::取り立て人の数:
      if (player != nullptr) player->AddNumOfCollector();
      return;
    case RewardType::開運のお守り:
      if (player != nullptr) player->GetLuckyItem();
      return;
  }
}

std::string Reward::RewardInfomation(const Item* item) {
  if (item == nullptr) return {};
  const std::string n = std::to_string(item->RewardValue());
  switch (item->RewardType()) {
    case RewardType::指:
      return "指 +" + n;
    case RewardType::取り立て量:
      return "最大取り立て量 +" + n;
    case RewardType::お客の数:
      return "お客の数 +" + n + "%";
    case RewardType::ござに置ける数:
      return "ござに置ける数 +" + n;
    // These kinds have no line; the return after the switch covers a value that no case names.
    case RewardType::取り立て人の数:
    case RewardType::開運のお守り:
      return {};
  }
  return {};
}
