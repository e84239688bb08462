#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class SettingsStore;

// The game's persistent key-value store: integers, floats and texts in the settings store the app put in use, plus
// typed records (lists and dictionaries as compact JSON texts) on top of it.
//
//   list record        {"list":[...]}
//   dictionary record  {"keys":[...],"values":[...]}   keys in dictionary order, values at the same positions
//
// Reading a record: absent or empty text gives the default unchanged; text that is not JSON, or that cannot be
// paired (fewer values than keys, a repeated key, a key or value that cannot be read, a missing array), gives a new
// empty record and a log line. Values beyond the last key are ignored.
//
// With no settings store in use, reads give their defaults and writes are dropped (both logged).
class SaveStore {
 public:
  static void Use(SettingsStore* backend);
  static SettingsStore* Backend();

  static std::int32_t GetInt(const std::string& key, std::int32_t def);
  static void SetInt(const std::string& key, std::int32_t value);
  static float GetFloat(const std::string& key, float def);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteAll();
  static void Flush();

  // Flags are stored as 1 and 0; any other integer than 0 reads as true. ("isMissionAccepted.Value" is the one
  // flag that is true only when 1; its owner reads it with GetInt.)
  static bool GetFlag(const std::string& key, bool def);
  static void SetFlag(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

  static void SetListRecord(const std::string& key, const std::vector<std::int32_t>& list);
  static std::vector<std::int32_t> GetListRecord(const std::string& key, std::vector<std::int32_t> _default);

  // Dictionaries as ordered pairs, keys and values each int32_t or bool.
  // Written straight into the text: the sales tallies are rewritten on every sale, thousands of times when offline
  // sales are settled.
  template <class K, class V>
  static void SetDictionaryRecord(const std::string& key, const std::vector<std::pair<K, V>>& entries) {
    std::string text;
    text.reserve(24 + entries.size() * 12);
    text += "{\"keys\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) text += ',';
      AppendScalar(text, entries[i].first);
    }
    text += "],\"values\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) text += ',';
      AppendScalar(text, entries[i].second);
    }
    text += "]}";
    SetString(key, text);
  }
  template <class K, class V>
  static std::vector<std::pair<K, V>> GetDictionaryRecord(const std::string& key,
                                                          std::vector<std::pair<K, V>> _default) {
    return GetDictionaryRecord<K, V>(key, std::move(_default),
                                     [](const nlohmann::json& j) { return DecodeScalar<K>(j); });
  }

  // Dictionaries whose keys need a codec (catalogue items): encodeKey writes a key as JSON, decodeKey reads it
  // back, or gives nothing for a key that no longer leads anywhere (then the whole record reads as empty).
  template <class K, class V>
  static void SetDictionaryRecord(const std::string& key, const std::vector<std::pair<K, V>>& entries,
                                  std::type_identity_t<std::function<nlohmann::json(const K&)>> encodeKey) {
    std::string text = "{\"keys\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) text += ',';
      AppendJson(text, encodeKey(entries[i].first));
    }
    text += "],\"values\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) text += ',';
      AppendScalar(text, entries[i].second);
    }
    text += "]}";
    SetString(key, text);
  }
  template <class K, class V>
  static std::vector<std::pair<K, V>> GetDictionaryRecord(
      const std::string& key, std::vector<std::pair<K, V>> _default,
      std::type_identity_t<std::function<std::optional<K>(const nlohmann::json&)>> decodeKey) {
    const std::optional<nlohmann::json> record = ReadRecord(key);
    if (!record) return _default;
    const nlohmann::json* keys = nullptr;
    const nlohmann::json* values = nullptr;
    if (!PairableArrays(key, *record, keys, values)) return {};
    std::vector<std::pair<K, V>> result;
    result.reserve(keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
      std::optional<K> k = decodeKey((*keys)[i]);
      if (!k) return Unpairable<K, V>(key, "key at position " + std::to_string(i) + " cannot be read");
      std::optional<V> v = DecodeScalar<V>((*values)[i]);
      if (!v) return Unpairable<K, V>(key, "value at position " + std::to_string(i) + " cannot be read");
      for (const auto& earlier : result) {
        if (earlier.first == *k) return Unpairable<K, V>(key, "key at position " + std::to_string(i) + " repeats");
      }
      result.emplace_back(std::move(*k), std::move(*v));
    }
    return result;
  }

 private:
  // The text JSON gives an int32_t or a bool: decimal digits, true or false.
  static void AppendScalar(std::string& text, std::int32_t value);
  static void AppendScalar(std::string& text, bool value) { text += value ? "true" : "false"; }
  template <class T>
  static void AppendScalar(std::string&, const T&) {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool>, "records hold int32_t or bool");
  }
  static void AppendJson(std::string& text, const nlohmann::json& value);
  template <class T>
  static std::optional<T> DecodeScalar(const nlohmann::json& j) {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool>, "records hold int32_t or bool");
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return std::nullopt;
      return j.get<bool>();
    } else {
      return DecodeInt(j);
    }
  }
  template <class K, class V>
  static std::vector<std::pair<K, V>> Unpairable(const std::string& key, const std::string& why) {
    LogUnpairable(key, why);
    return {};
  }

  static std::optional<std::int32_t> DecodeInt(const nlohmann::json& j);
  // The parsed record, or nothing when the key is absent or its text empty (the caller's default applies).
  // Text that is not JSON parses as null, which no record shape accepts.
  static std::optional<nlohmann::json> ReadRecord(const std::string& key);
  static bool PairableArrays(const std::string& key, const nlohmann::json& record, const nlohmann::json*& keys,
                             const nlohmann::json*& values);
  static void LogUnpairable(const std::string& key, const std::string& why);
};
