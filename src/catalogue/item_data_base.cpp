/*
 * Owns the goods and answers lookups by area, id, identity or asset name. `Add` grows the owning
 * list and the plain pointer view together, so one index fits both; the lookups read only the
 * view.
 */
#include "catalogue/item_data_base.h"

ItemDataBase::ItemDataBase() : empty(std::make_unique<Item>()) {
  empty->itemName = "";
  // Rarity 0 lies below the loader's minimum of 1, so no loaded good shares it.
  empty->rarity = 0;
}

const Item* ItemDataBase::Add(Item item) {
  // An item pushed straight into `itemLists` would be missing from `view_`, and no lookup would
  // find it.
  itemLists.push_back(std::make_unique<Item>(std::move(item)));
  view_.push_back(itemLists.back().get());
  return view_.back();
}

std::vector<const Item*> ItemDataBase::AreaItemList(AreaName areaName) const {
  std::vector<const Item*> found;
  for (const Item* item : view_) {
    if (item->AreaName() == areaName) found.push_back(item);
  }
  return found;
}

const Item* ItemDataBase::FindItem(const Item* findItem) const {
  const int id = ItemId(findItem);
  return id < 0 ? nullptr : view_[static_cast<std::size_t>(id)];
}

int ItemDataBase::ItemId(const Item* findItem) const {
  if (findItem == nullptr) return -1;
  for (std::size_t i = 0; i < view_.size(); ++i) {
    // Compares addresses, so a copy of a listed item gives −1.
    if (view_[i] == findItem) return static_cast<int>(i);
  }
  return -1;
}

const Item* ItemDataBase::ItemById(int itemId) const {
  if (itemId < 0 || static_cast<std::size_t>(itemId) >= view_.size()) return nullptr;
  return view_[static_cast<std::size_t>(itemId)];
}

const Item* ItemDataBase::FindByAssetName(std::string_view assetName) const {
  for (const Item* item : view_) {
    if (item->AssetName() == assetName) return item;
  }
  return nullptr;
}
