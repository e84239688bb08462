/*
 * Fills an announcement record for one of three kinds and turns it to and from JSON. The setters
 * write only the kind and that kind's own fields, so the other fields keep what they held. Writing
 * stores each field whatever the kind, and reading requires them all: a missing or mistyped one
 * throws inside the try block and ends as a log line and an empty result.
 */
#include "goals/dialog_attr.h"

#include <exception>
#include <string>

#include "catalogue/item_reference.h"
#include "platform/log.h"

void DialogAttr::setSales(std::int32_t sales, std::int32_t totalValue) {
  DialogType = ::DialogType::Sales;
  salesNum = sales;
  salesTotalValue = totalValue;
}

void DialogAttr::setReward(const Item* rewardItem) {
  DialogType = ::DialogType::Reward;
  item = rewardItem;
}

void DialogAttr::setReview(std::int32_t amount) {
  DialogType = ::DialogType::Review;
  gemNum = amount;
}

// The kind becomes Sales as well, since setSales sets it.
void DialogAttr::ResetSales() { setSales(0, 0); }

nlohmann::ordered_json DialogAttr::ToJson(const ItemDataBase& itemDataBase) const {
  nlohmann::ordered_json json;
  json["DialogType"] = static_cast<int>(DialogType);
  json["salesNum"] = salesNum;
  json["salesTotalValue"] = salesTotalValue;
  json["item"] = nlohmann::ordered_json(ItemReference::ToJson(item, itemDataBase));
  json["gemNum"] = gemNum;
  return json;
}

std::optional<DialogAttr> DialogAttr::FromJson(const nlohmann::ordered_json& json, const ItemDataBase& itemDataBase,
                                               const std::string& key) {
  try {
    DialogAttr attr;
    const int type = json.at("DialogType").get<int>();
    // Checked before the cast, so a stored 3 never becomes an enum value without a name.
    if (type < static_cast<int>(::DialogType::Sales) || type > static_cast<int>(::DialogType::Review)) {
      Log::Warning("保存された告知が読めません: \"" + key + "\": field \"DialogType\": expected 0, 1 or 2, got " +
                   std::to_string(type));
      return std::nullopt;
    }
    attr.DialogType = static_cast<::DialogType>(type);
    attr.salesNum = json.at("salesNum").get<std::int32_t>();
    attr.salesTotalValue = json.at("salesTotalValue").get<std::int32_t>();
    attr.item = ItemReference::FromJson(nlohmann::json(json.at("item")), itemDataBase);
    attr.gemNum = json.at("gemNum").get<std::int32_t>();
    return attr;
  } catch (const std::exception& e) {
    Log::Warning("保存された告知が読めません: \"" + key + "\": " + e.what());
    return std::nullopt;
  }
}
