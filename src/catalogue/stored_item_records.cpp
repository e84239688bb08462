/*
 * Loads stored records in two stages: the whole text is parsed and its shape checked, then each
 * entry is decoded by itself, so a bad one is logged and passed over. The dictionary readers share
 * ReadDictionary and differ in the decoders they hand it; a decoder returns nothing and puts the
 * reason in `why`. The bag list takes its own path, as it comes from SaveFile rather than
 * SaveStore. Callers must keep an absent record (nullopt) apart from an empty one.
 */
#include "catalogue/stored_item_records.h"

#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "catalogue/item.h"
#include "catalogue/item_data_base.h"
#include "catalogue/item_reference.h"
#include "platform/log.h"
#include "state/save_file.h"
#include "state/save_store.h"

namespace {

using nlohmann::json;

// The position counts from 0, as the stored array does.
void Skip(const std::string& key, std::size_t position, const std::string& why) {
  Log::Warning("\"" + key + "\": entry " + std::to_string(position) + " skipped: " + why);
}

// Accepts JSON integers that fit 32 bits and nothing else: 3.0 is a float to the parser and "3" a
// string, so both are refused.
std::optional<std::int32_t> Int32(const json& j) {
  if (!j.is_number_integer()) return std::nullopt;
  // Large unsigned values need their own branch: 18446744073709551615 read as a signed 64-bit
  // number would turn into -1 and pass the range check below. Here 2147483647 passes and
  // 2147483648 does not.
  if (j.is_number_unsigned()) {
    const auto value = j.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(value);
  }
  const auto value = j.get<std::int64_t>();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// An item id the catalogue still has, or nothing with the reason in `why`.
std::optional<std::int32_t> ItemId(const json& j, const ItemDataBase& items, std::string& why) {
  const std::optional<std::int32_t> id = Int32(j);
  if (!id) {
    why = "the item id " + j.dump() + " is not an integer";
    return std::nullopt;
  }
  if (items.ItemById(*id) == nullptr) {
    why = "the item id " + std::to_string(*id) + " names no goods of the catalogue";
    return std::nullopt;
  }
  return id;
}

// The record's text parsed, nothing when absent or empty, null when it is not JSON.
std::optional<json> Parsed(const std::string& key) {
  if (!SaveStore::HasKey(key)) return std::nullopt;
  const std::string text = SaveStore::GetString(key);
  if (text.empty()) return std::nullopt;
  // The last argument switches exceptions off, so broken text comes back as a discarded value to
  // test for.
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    Log::Warning("\"" + key + "\": the stored text is not JSON; nothing of it loads");
    // Null is not an object, so the caller's shape check fails as well: it logs its own warning
    // and returns an empty record rather than nullopt.
    return json();
  }
  return parsed;
}

// Walks two parallel arrays, pairing keys[i] with values[i], and keeps the stored order of the
// entries that load. The decoders run key first, so an entry with both halves broken is logged for
// its key.
template <class K, class V>
std::optional<std::vector<std::pair<K, V>>> ReadDictionary(const std::string& key,
                                                           const std::function<std::optional<K>(const json&, std::string&)>& decodeKey,
                                                           const std::function<std::optional<V>(const json&, std::string&)>& decodeValue) {
  const std::optional<json> record = Parsed(key);
  if (!record) return std::nullopt;
  std::vector<std::pair<K, V>> entries;
  // The order of these tests matters: `contains` comes before `[]`, because on a const json object
  // `[]` with a missing key is undefined behaviour.
  if (!record->is_object() || !record->contains("keys") || !record->contains("values") ||
      !(*record)["keys"].is_array() || !(*record)["values"].is_array()) {
    Log::Warning("\"" + key + "\": expected {\"keys\":[...],\"values\":[...]}; nothing of it loads");
    return entries;
  }
  const json& keys = (*record)["keys"];
  const json& values = (*record)["values"];
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The keys set the length: with 3 keys and 2 values the last key is skipped with a warning,
    // while values beyond the last key are not looked at.
    if (i >= values.size()) {
      Skip(key, i, "it has no value");
      continue;
    }
    std::string why;
    const std::optional<K> k = decodeKey(keys[i], why);
    if (!k) {
      Skip(key, i, why);
      continue;
    }
    const std::optional<V> v = decodeValue(values[i], why);
    if (!v) {
      Skip(key, i, why);
      continue;
    }
    bool repeated = false;
    // Compares with the entries already loaded, so the first readable one wins. For keys [4, 4]
    // and values ["x", 7], the first is skipped for its value and the second loads as 4 → 7.
    for (const auto& earlier : entries) repeated = repeated || earlier.first == *k;
    if (repeated) {
      Skip(key, i, "its key repeats an earlier one");
      continue;
    }
    entries.emplace_back(*k, *v);
  }
  return entries;
}

// Checks type and range but not sign, so a negative count loads as it stands.
std::optional<std::int32_t> CountValue(const json& j, std::string& why) {
  std::optional<std::int32_t> value = Int32(j);
  if (!value) why = "the value " + j.dump() + " is not a 32-bit integer";
  return value;
}

}  // namespace

std::optional<std::vector<std::pair<const Item*, std::int32_t>>> StoredItemRecords::ReadItemCounts(
    const std::string& key, const ItemDataBase& items) {
  return ReadDictionary<const Item*, std::int32_t>(
      key,
      [&items](const json& j, std::string& why) -> std::optional<const Item*> {
        const Item* item = ItemReference::FromJson(j, items);
        // FromJson answers the bag's marker with Empty() without a lookup among the goods, so
        // FindItem is asked again here to confirm that the result is in the catalogue.
        if (item == nullptr || items.FindItem(item) == nullptr) {
          why = "the goods " + j.dump() + " are not in the catalogue";
          return std::nullopt;
        }
        return item;
      },
      CountValue);
}

std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> StoredItemRecords::ReadIdCounts(
    const std::string& key, const ItemDataBase& items) {
  return ReadDictionary<std::int32_t, std::int32_t>(
      key, [&items](const json& j, std::string& why) { return ItemId(j, items, why); }, CountValue);
}

std::optional<std::vector<std::pair<std::int32_t, bool>>> StoredItemRecords::ReadIdFlags(const std::string& key,
                                                                                         const ItemDataBase& items) {
  return ReadDictionary<std::int32_t, bool>(
      key, [&items](const json& j, std::string& why) { return ItemId(j, items, why); },
      [](const json& j, std::string& why) -> std::optional<bool> {
        // Numbers do not stand in for flags: a stored 1 is skipped with its reason.
        if (j.is_boolean()) return j.get<bool>();
        why = "the value " + j.dump() + " is not true or false";
        return std::nullopt;
      });
}

std::optional<std::vector<std::int32_t>> StoredItemRecords::ReadIdList(const std::string& key,
                                                                      const ItemDataBase& items) {
  const std::optional<json> record = Parsed(key);
  if (!record) return std::nullopt;
  std::vector<std::int32_t> ids;
  if (!record->is_object() || !record->contains("list") || !(*record)["list"].is_array()) {
    Log::Warning("\"" + key + "\": expected {\"list\":[...]}; nothing of it loads");
    return ids;
  }
  const json& list = (*record)["list"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string why;
    const std::optional<std::int32_t> id = ItemId(list[i], items, why);
    if (id) {
      // Repeats are kept, unlike in the dictionaries: a stored [3, 3] gives 3 twice when the
      // catalogue has item 3.
      ids.push_back(*id);
    } else {
      Skip(key, i, why);
    }
  }
  return ids;
}

std::optional<std::vector<const Item*>> StoredItemRecords::ReadBagList(const std::string& key,
                                                                      const ItemDataBase& items) {
  // Asked first because the null that GetList is given as default could not tell an absent key
  // from an unreadable list.
  if (!SaveFile::ContainsKey(key)) return std::nullopt;
  const auto stored = SaveFile::GetList<nlohmann::ordered_json>(key, nullptr);
  std::vector<const Item*> bag;
  if (stored == nullptr) return bag;  // the save file's reader has said why
  for (std::size_t i = 0; i < stored->size(); ++i) {
    // The list is read as ordered_json, a different type from the json that FromJson takes, hence
    // the conversion.
    const Item* item = ItemReference::FromJson(json((*stored)[i]), items);
    if (item == nullptr) {
      Skip(key, i, "the goods " + (*stored)[i].dump() + " are not in the catalogue");
      // A skipped entry leaves no gap, so later goods move up: a bag of A, an unknown item and B
      // loads as A, B. The placeholder is not null here and keeps its place.
      continue;
    }
    bag.push_back(item);
  }
  return bag;
}
