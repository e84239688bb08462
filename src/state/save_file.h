#pragma once
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/save_file_store.h"

// The save file, reached through static calls on the one store object, which is created and loaded at the first
// call and saved and released by Release() when the app quits.
//
// Texts stored here:
//   SetList   {"target":[...]}   the list's elements in list order
//   SetClass  the record's fields in declaration order, e.g. {"itemId":3,"itemNum":12}
// Elements and records are written through to_json/from_json for nlohmann::ordered_json, found by argument-dependent
// lookup (YAMIKIN_SAVE_RECORD in state/save_record.h defines both for a plain record); ordered_json keeps the fields
// in the order they are written.
//
// SetList, GetList, SetClass, GetClass and Remove refuse an empty key with std::invalid_argument("invalid key!!")
// and change nothing. A stored text that does not read back as the expected shape gives the default and a log line.
class SaveFile {
 public:
  // Where the file lives: "<dataFolder>/<company>.<product>.savedata.json". The app calls it before the first use;
  // a store already loaded from elsewhere is saved and released first.
  static void Configure(std::filesystem::path dataFolder, std::string company, std::string product);
  // Saves and destroys the store, waiting until the file is written; the next call loads it again. False when that
  // last write failed (the writer says why); true also when there was no store to save.
  static bool Release();
  // Drops the store without saving (the app was killed).
  static void Abandon();
  static std::filesystem::path FilePath();
  static SaveFileStore& Store();

  template <class T>
  static void SetList(const std::string& key, const std::vector<T>& list) {
    CheckKey(key);
    nlohmann::ordered_json wrapper;
    wrapper["target"] = list;
    Store().SetString(key, Dump(wrapper));
  }

  // The stored list as a new object, or the very `_default` when the key is absent.
  template <class T>
  static std::shared_ptr<std::vector<T>> GetList(const std::string& key, std::shared_ptr<std::vector<T>> _default) {
    CheckKey(key);
    const std::string* text = Store().Find(key);
    if (text == nullptr) return _default;
    const std::optional<nlohmann::ordered_json> parsed = Parse(key, *text);
    if (!parsed) return _default;
    try {
      return std::make_shared<std::vector<T>>(parsed->at("target").template get<std::vector<T>>());
    } catch (const std::exception& e) {
      LogUnreadable(key, e.what());
      return _default;
    }
  }

  template <class T>
  static void SetClass(const std::string& key, const T& record) {
    CheckKey(key);
    const nlohmann::ordered_json j = record;
    Store().SetString(key, Dump(j));
  }

  template <class T>
  static T GetClass(const std::string& key, T _default) {
    CheckKey(key);
    const std::string* text = Store().Find(key);
    if (text == nullptr) return _default;
    const std::optional<nlohmann::ordered_json> parsed = Parse(key, *text);
    if (!parsed) return _default;
    try {
      return parsed->template get<T>();
    } catch (const std::exception& e) {
      LogUnreadable(key, e.what());
      return _default;
    }
  }

  static bool ContainsKey(const std::string& _key);
  static void Remove(const std::string& key);
  // Queues the store's content for the background writer; true means queued (see SaveFileStore::Save).
  static bool Save();
  // Waits for the queued writes and makes the last saved file durable; the app calls it when it pauses.
  static bool SyncToDisk();

 private:
  static void CheckKey(const std::string& key) {
    if (key.empty()) throw std::invalid_argument("invalid key!!");
  }
  static std::string Dump(const nlohmann::ordered_json& j);
  static std::optional<nlohmann::ordered_json> Parse(const std::string& key, const std::string& text);
  static void LogUnreadable(const std::string& key, const std::string& why);
};
