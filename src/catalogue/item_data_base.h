#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/area_name.h"
#include "catalogue/item.h"

// The goods catalogue. An item's id is its position (from 0) in `itemLists`; every tally stored by number is keyed
// by it. Items live on the heap, so `const Item*` stays valid when the catalogue itself is moved.
class ItemDataBase {
 public:
  ItemDataBase();

  std::string itemController = "itemController";            // template of a goods cell of the bag
  std::string emptyItemController = "emptyItemController";  // template of a placeholder cell; its name has "empty"
  std::unique_ptr<Item> empty;                              // the placeholder of an empty bag cell; not listed
  std::vector<std::unique_ptr<Item>> itemLists;

  // Appends an item at the end of the catalogue and returns the stored record.
  const Item* Add(Item item);

  const std::vector<const Item*>& ItemLists() const { return view_; }
  const Item* Empty() const { return empty.get(); }
  // Every item collected in `areaName`, in catalogue order.
  std::vector<const Item*> AreaItemList(AreaName areaName) const;
  // The listed record that is `findItem` itself, or nullptr (also for `empty`).
  const Item* FindItem(const Item* findItem) const;
  // Position of `findItem` in the catalogue, −1 for anything not listed (such as `empty`).
  int ItemId(const Item* findItem) const;
  // The item with that id, or nullptr when the id is outside the catalogue.
  const Item* ItemById(int itemId) const;
  const Item* FindByAssetName(std::string_view assetName) const;

 private:
  std::vector<const Item*> view_;
};
