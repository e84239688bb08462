#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Item;
class ItemDataBase;

// Reads the per-item records the item bookkeeping keeps: the dictionary and list records of the settings store and
// the bag's list in the save file. Unlike the store's own readers, a broken entry costs only itself: an entry whose
// key or value cannot be read, whose key repeats, has no value, or names goods the catalogue no longer has, is
// logged (naming the key, the position and why) and skipped, and the rest loads. Nothing throws.
//
// Each reader gives nothing when the key is absent or its text empty (the caller's default applies), and an empty
// record when the text is not a record of that shape at all.
class StoredItemRecords {
 public:
  // "DictSaveKey": goods → units.
  static std::optional<std::vector<std::pair<const Item*, std::int32_t>>> ReadItemCounts(const std::string& key,
                                                                                        const ItemDataBase& items);
  // "salesDictionary": item id → units.
  static std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> ReadIdCounts(const std::string& key,
                                                                                       const ItemDataBase& items);
  // "libraryItemDictionary": item id → flag.
  static std::optional<std::vector<std::pair<std::int32_t, bool>>> ReadIdFlags(const std::string& key,
                                                                              const ItemDataBase& items);
  // "rewardedItemList": item ids.
  static std::optional<std::vector<std::int32_t>> ReadIdList(const std::string& key, const ItemDataBase& items);
  // "currentInBoxItemList" of the save file: goods and the placeholder `empty`, in bag order.
  static std::optional<std::vector<const Item*>> ReadBagList(const std::string& key, const ItemDataBase& items);
};
