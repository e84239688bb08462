/*
 * Forwards typed reads and writes to the settings store given to Use, and builds the JSON records
 * on top of its string calls. Reads and writes go through Require, so with no store set a read
 * falls back to the caller's default and a write does nothing. Reading a record runs in stages:
 * ReadRecord fetches and parses the text, the shape is checked, then the elements are decoded in
 * turn, and the first failure makes the whole record read as empty.
 */
#include "state/save_store.h"

#include <charconv>
#include <limits>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace {

// One pointer for the whole process, not owned here: the store must stay alive until Use is given
// another one or null.
SettingsStore* backend = nullptr;

// A store used before the app set one up is a start-up fault; every such call says so.
SettingsStore* Require(const char* operation) {
  if (backend == nullptr) Log::Error(std::string("SaveStore.") + operation + ": no settings store in use");
  return backend;
}

}  // namespace

void SaveStore::Use(SettingsStore* store) { backend = store; }
SettingsStore* SaveStore::Backend() { return backend; }

std::int32_t SaveStore::GetInt(const std::string& key, std::int32_t def) {
  SettingsStore* store = Require("GetInt");
  return store != nullptr ? store->GetInt(key, def) : def;
}

void SaveStore::SetInt(const std::string& key, std::int32_t value) {
  if (SettingsStore* store = Require("SetInt")) store->SetInt(key, value);
}

float SaveStore::GetFloat(const std::string& key, float def) {
  SettingsStore* store = Require("GetFloat");
  return store != nullptr ? store->GetFloat(key, def) : def;
}

void SaveStore::SetFloat(const std::string& key, float value) {
  if (SettingsStore* store = Require("SetFloat")) store->SetFloat(key, value);
}

std::string SaveStore::GetString(const std::string& key, const std::string& def) {
  SettingsStore* store = Require("GetString");
  return store != nullptr ? store->GetString(key, def) : def;
}

void SaveStore::SetString(const std::string& key, const std::string& value) {
  if (SettingsStore* store = Require("SetString")) store->SetString(key, value);
}

bool SaveStore::HasKey(const std::string& key) {
  SettingsStore* store = Require("HasKey");
  return store != nullptr && store->HasKey(key);
}

void SaveStore::DeleteAll() {
  if (SettingsStore* store = Require("DeleteAll")) store->DeleteAll();
}

void SaveStore::Flush() {
  if (SettingsStore* store = Require("Flush")) store->Flush();
}

// The default travels as 1 or 0, so it comes back unchanged when GetInt falls back to it.
bool SaveStore::GetFlag(const std::string& key, bool def) { return GetInt(key, def ? 1 : 0) != 0; }

// The list 3, 12 becomes {"list":[3,12]}. An empty list is stored as {"list":[]}, which reads back
// as an empty list and not as the default.
void SaveStore::SetListRecord(const std::string& key, const std::vector<std::int32_t>& list) {
  std::string text = "{\"list\":[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    AppendScalar(text, list[i]);
  }
  text += "]}";
  SetString(key, text);
}

std::vector<std::int32_t> SaveStore::GetListRecord(const std::string& key, std::vector<std::int32_t> _default) {
  const std::optional<nlohmann::json> record = ReadRecord(key);
  if (!record) return _default;
  if (record->is_null()) return {};  // not JSON: already reported
  // The order of the tests matters: the const operator[] may only be used on an object that has
  // the key.
  if (!record->is_object() || !record->contains("list") || !(*record)["list"].is_array()) {
    LogUnpairable(key, "no \"list\" array");
    return {};
  }
  const nlohmann::json& list = (*record)["list"];
  std::vector<std::int32_t> result;
  result.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // One bad element discards those already read, so the caller does not get a shortened list:
    // [1,2.5,3] gives an empty list, not 1, 3.
    const std::optional<std::int32_t> n = DecodeInt(list[i]);
    if (!n) {
      LogUnpairable(key, "element at position " + std::to_string(i) + " is not a 32-bit integer");
      return {};
    }
    result.push_back(*n);
  }
  return result;
}

// The parser keeps non-negative integers as unsigned and negative ones as signed, so each is
// range-checked in its own 64-bit type before narrowing: 2147483648 is refused in the first
// branch, -2147483649 in the last. Floats (even 3.0), booleans and strings give nothing.
std::optional<std::int32_t> SaveStore::DecodeInt(const nlohmann::json& j) {
  if (j.is_number_unsigned()) {
    const auto n = j.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(n);
  }
  if (!j.is_number_integer()) return std::nullopt;
  const auto n = j.get<std::int64_t>();
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(n);
}

void SaveStore::AppendScalar(std::string& text, std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so to_chars always has room and its error
  // code needs no check. It writes no terminator; written.ptr marks the end.
  char digits[12];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, written.ptr);
}

void SaveStore::AppendJson(std::string& text, const nlohmann::json& value) {
  // Indent -1 keeps the text on one line. The replace handler substitutes U+FFFD for invalid
  // UTF-8, where the default handler would throw.
  text += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> SaveStore::ReadRecord(const std::string& key) {
  const std::string text = GetString(key, "");
  if (text.empty()) return std::nullopt;
  // With exceptions turned off, a syntax error comes back as a discarded value.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    Log::Warning("SaveStore: record \"" + key + "\" is not valid JSON; reading it as empty");
    // Null rather than no value, so that callers return an empty record instead of their default.
    return nlohmann::json();
  }
  return parsed;
}

// On success keys and values point into record, which must outlive them; on failure they are left
// untouched.
bool SaveStore::PairableArrays(const std::string& key, const nlohmann::json& record, const nlohmann::json*& keys,
                               const nlohmann::json*& values) {
  if (!record.is_object()) {
    // Not-JSON text was already reported by ReadRecord as null.
    if (!record.is_null()) LogUnpairable(key, "not a JSON object");
    return false;
  }
  const auto keysAt = record.find("keys");
  const auto valuesAt = record.find("values");
  if (keysAt == record.end() || !keysAt->is_array() || valuesAt == record.end() || !valuesAt->is_array()) {
    LogUnpairable(key, "missing \"keys\" or \"values\" array");
    return false;
  }
  // Only a shortage of values is refused: 3 keys with 2 values fail, 2 keys with 3 values pass.
  if (valuesAt->size() < keysAt->size()) {
    LogUnpairable(key, std::to_string(keysAt->size()) + " keys but " + std::to_string(valuesAt->size()) + " values");
    return false;
  }
  keys = &*keysAt;
  values = &*valuesAt;
  return true;
}

// The message announces an empty result, so a caller has to return one after logging it.
void SaveStore::LogUnpairable(const std::string& key, const std::string& why) {
  Log::Warning("SaveStore: record \"" + key + "\" cannot be paired (" + why + "); reading it as empty");
}
