#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

#include "catalogue/item_data_base.h"

// How an item is written inside stored JSON texts (belongings, bag contents, collection results, queued rewards):
// a catalogue item as its asset name, the bag placeholder `empty` as a marker that no asset name can be (asset
// names use only a–z, 0–9 and "_"), and no item as null. Asset names survive reordering of the catalogue, which
// item ids do not.
class ItemReference {
 public:
  static constexpr std::string_view kEmptyMarker = "#empty";

  static nlohmann::json ToJson(const Item* item, const ItemDataBase& itemDataBase);
  // The catalogue record the text leads back to; nullptr for null and, with a logged warning, for an unknown asset
  // name or a value of another kind.
  static const Item* FromJson(const nlohmann::json& reference, const ItemDataBase& itemDataBase);
};
