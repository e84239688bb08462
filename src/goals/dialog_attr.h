#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "goals/dialog_type.h"

class Item;
class ItemDataBase;

// One queued announcement: the sales made while the app was away, a reached sales goal, or the review request.
// Saved in the save file as its fields in this order, the item as its catalogue reference (or null):
//   {"DialogType":1,"salesNum":0,"salesTotalValue":0,"item":"tshirt1","gemNum":0}
class DialogAttr {
 public:
  ::DialogType DialogType = ::DialogType::Sales;
  std::int32_t salesNum = 0;
  std::int32_t salesTotalValue = 0;  // 万円
  const Item* item = nullptr;
  // The money (万円) that raised the review request; not a number of fingers.
  std::int32_t gemNum = 0;

  void setSales(std::int32_t salesNum, std::int32_t salesTotalValue);
  void setReward(const Item* item);
  void setReview(std::int32_t gemNum);
  void ResetSales();

  nlohmann::ordered_json ToJson(const ItemDataBase& itemDataBase) const;
  // The record saved as `json`, or nothing (with a log line naming `key`) when a field is missing or of the wrong
  // kind. An item reference that leads nowhere reads as no item.
  static std::optional<DialogAttr> FromJson(const nlohmann::ordered_json& json, const ItemDataBase& itemDataBase,
                                            const std::string& key);
};
