/*
 * Turns an item pointer into a JSON value and back, with the catalogue consulted in both
 * directions. An item it does not hold is logged and written as null, so a save goes on without
 * it, and an unknown name likewise reads back as null.
 */
#include "catalogue/item_reference.h"

#include <string>

#include "platform/log.h"

nlohmann::json ItemReference::ToJson(const Item* item, const ItemDataBase& itemDataBase) {
  if (item == nullptr) return nullptr;
  // Tested ahead of the catalogue lookup, so the placeholder gets its marker whatever FindItem
  // would say of it.
  if (item == itemDataBase.Empty()) return std::string(kEmptyMarker);
  if (itemDataBase.FindItem(item) == nullptr) {
    Log::Warning("カタログにないアイテムは保存できません: " + item->ItemNameOneLine());
    return nullptr;
  }
  return item->AssetName();
}

const Item* ItemReference::FromJson(const nlohmann::json& reference, const ItemDataBase& itemDataBase) {
  if (reference.is_null()) return nullptr;
  if (!reference.is_string()) {
    Log::Warning("アイテムの参照が文字列ではありません: " + reference.dump());
    return nullptr;
  }
  const std::string& text = reference.get_ref<const std::string&>();
  if (text == kEmptyMarker) return itemDataBase.Empty();
  const Item* item = itemDataBase.FindByAssetName(text);
  if (item == nullptr) Log::Warning("保存されたアイテムがカタログにありません: " + text);
  return item;
}
