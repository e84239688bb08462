#pragma once
#include <cstdint>
#include <string>

#include "catalogue/area_name.h"
#include "catalogue/reward_type.h"

// One kind of goods, as the designer wrote it in the goods catalogue. Records are compared by identity (the same
// object), never by name: the catalogue hands out `const Item*` and two items with the same name stay different.
//
// The read-only properties keep the game's names, so two of them (`AreaName()`, `RewardType()`) share their name
// with an enumeration; inside this class the enumerations are therefore always written `::AreaName` and
// `::RewardType`. Outside it nothing changes: `item.AreaName()` returns an `AreaName`.
class Item {
 public:
  std::string itemName;      // may hold "\n" for a two-line layout
  std::string itemSprite;    // picture name
  ::AreaName areaName = ::AreaName::新宿;
  std::int32_t value = 0;    // sale price per unit, in 万円
  std::int32_t rarity = 1;   // 1 upwards; higher is rarer
  std::int32_t salesGoal = 0;
  ::RewardType rewardType = ::RewardType::指;
  std::int32_t rewardValue = 0;
  std::string information;   // descriptive text; not shown in the game
  std::string assetName;     // the stable name under which stories and save data refer to the item

  const std::string& ItemName() const { return itemName; }
  // The name with every "\n" removed and nothing put in its place.
  std::string ItemNameOneLine() const;
  ::AreaName AreaName() const { return areaName; }
  const std::string& ItemSprite() const { return itemSprite; }
  std::int32_t Value() const { return value; }
  std::int32_t Rarity() const { return rarity; }
  std::int32_t SalesGoal() const { return salesGoal; }
  ::RewardType RewardType() const { return rewardType; }
  std::int32_t RewardValue() const { return rewardValue; }
  const std::string& Information() const { return information; }
  const std::string& AssetName() const { return assetName; }
};
