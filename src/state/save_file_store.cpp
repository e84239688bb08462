/*
 * Keeps the save as an ordered list of key and text pairs and moves it between memory and one JSON
 * file. The constructor waits for pending writes and loads; setters change only memory, and Save
 * queues a callback that turns the pairs into text later. Numbers travel as texts through
 * SetString and Find, so a number that does not read back gives the caller's default. Because the
 * queued callback refers to this object, the destructor drains the writer before the members go
 * away.
 */
#include "state/save_file_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/stored_json_file.h"

namespace {

void AppendQuoted(std::string& out, const std::string& text) {
  // The replace handler turns invalid UTF-8 into the replacement character; the default handler
  // would throw and stop the whole save.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Excerpt(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  constexpr std::size_t kLongest = 80;
  // The limit counts bytes: a value of 200 bytes is logged as its first 80 and an ellipsis.
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "…";
  return text;
}

}  // namespace

SaveFileStore::SaveFileStore(std::filesystem::path file, FileWriteQueue& writer)
    : file_(std::move(file)), writer_(writer) {
  writer_.Drain();
  Load();
}

SaveFileStore::~SaveFileStore() {
  // After Abandon only the extra save is skipped; the drain below still runs.
  if (!abandoned_) Save();
  writer_.Drain();
}

void SaveFileStore::Load() {
  const StoredJsonFile stored = StoredJsonFile::Read(file_);
  if (stored.state == StoredJsonFile::State::Missing) return;
  if (stored.state == StoredJsonFile::State::Broken) return KeepAsideBroken(stored.problem);
  const nlohmann::json& root = stored.root;
  // Each contains() must precede its root[...]: on a const JSON object, operator[] with an absent
  // key is undefined behaviour.
  if (!root.is_object() || !root.contains("keys") || !root["keys"].is_array() || !root.contains("values") ||
      !root["values"].is_array()) {
    return KeepAsideBroken("it is not {\"keys\":[...],\"values\":[...]}");
  }

  // Entry by entry: what cannot be paired as two texts is dropped and named; the rest is the save.
  const nlohmann::json& keys = root["keys"];
  const nlohmann::json& values = root["values"];
  // With 3 keys and 2 values, entries 0 and 1 are paired and entry 2 is reported as a key without
  // a value.
  const std::size_t paired = std::min(keys.size(), values.size());
  std::vector<std::string> dropped;
  const auto drop = [&](std::size_t i, const std::string& problem) {
    Log::Warning("save file \"" + file_.string() + "\": entry " + std::to_string(i) + ": " + problem +
                 "; dropped this entry");
    // The index can lie past the last key when there are more values than keys, so the bound is
    // checked before the key is read.
    dropped.push_back("entry " + std::to_string(i) +
                      (i < keys.size() && keys[i].is_string() ? " (\"" + keys[i].get<std::string>() + "\")" : ""));
  };
  for (std::size_t i = 0; i < paired; ++i) {
    if (!keys[i].is_string()) {
      drop(i, "the key is not a text (got " + Excerpt(keys[i]) + ")");
    } else if (!values[i].is_string()) {
      // The value's kind is tested before the repeat, so an entry dropped here does not claim its
      // key: a later entry with the same key and a text value is still loaded.
      drop(i, "key \"" + keys[i].get<std::string>() + "\": the value is not a text (got " + Excerpt(values[i]) + ")");
    } else if (ContainsKey(keys[i].get<std::string>())) {
      drop(i, "key \"" + keys[i].get<std::string>() + "\" repeats an earlier entry, which is kept");
    } else {
      SetString(keys[i].get<std::string>(), values[i].get<std::string>());
    }
  }
  // At most one of these two loops runs, since the paired count equals the length of the shorter
  // array.
  for (std::size_t i = paired; i < keys.size(); ++i) drop(i, "a key without a value");
  for (std::size_t i = paired; i < values.size(); ++i) drop(i, "a value without a key");
  if (dropped.empty()) return;

  std::string names;
  for (const std::string& name : dropped) names += (names.empty() ? "" : ", ") + name;
  // Kept before the next Save() can replace the file with only the readable part.
  const std::filesystem::path kept = AtomicFile::KeepCopyAside(file_, stored.text);
  Log::Error("save file \"" + file_.string() + "\": dropped " + names + " and kept the " +
             std::to_string(entries_.size()) + " other entries; " +
             (kept.empty() ? std::string("the original could not be kept aside")
                           : "the original is kept as \"" + kept.string() + "\""));
}

void SaveFileStore::KeepAsideBroken(const std::string& problem) {
  // Moving the file away leaves its path free, so the next save does not replace the broken
  // original.
  const std::filesystem::path kept = AtomicFile::KeepAside(file_);
  Log::Error("save file \"" + file_.string() + "\" is broken (" + problem + "); " +
             (kept.empty() ? std::string("it could not be moved aside") : "kept it as \"" + kept.string() + "\"") +
             " and starting with an empty save");
}

void SaveFileStore::SetString(const std::string& key, std::string text) {
  for (auto& [k, v] : entries_) {
    if (k == key) {
      // A replaced text keeps its place in the order; only a new key goes to the end. This also
      // keeps keys unique, which Remove relies on when it stops at the first match.
      v = std::move(text);
      return;
    }
  }
  entries_.emplace_back(key, std::move(text));
}

const std::string* SaveFileStore::Find(const std::string& key) const {
  for (const auto& [k, v] : entries_) {
    // The pointer leads into entries_, so it must not be kept across a call that adds, removes or
    // clears entries.
    if (k == key) return &v;
  }
  return nullptr;
}

std::string SaveFileStore::GetString(const std::string& key, const std::string& def) const {
  const std::string* text = Find(key);
  return text != nullptr ? *text : def;
}

void SaveFileStore::SetInt(const std::string& key, std::int32_t value) { SetString(key, std::to_string(value)); }

std::int32_t SaveFileStore::GetInt(const std::string& key, std::int32_t def) const {
  const std::string* text = Find(key);
  if (text == nullptr) return def;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would make a
  // good number look bad.
  errno = 0;
  const long long n = std::strtoll(text->c_str(), &end, 10);
  // The whole text must be a number within 32 bits: "12x" and "3000000000" both give the default,
  // the latter although it fits in a long long.
  if (end == text->c_str() || *end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX) return def;
  return static_cast<std::int32_t>(n);
}

void SaveFileStore::SetFloat(const std::string& key, float value) {
  char buffer[32];
  // Nine significant digits are enough to read the same float back: 0.1F is stored as
  // "0.100000001".
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  SetString(key, buffer);
}

float SaveFileStore::GetFloat(const std::string& key, float def) const {
  const std::string* text = Find(key);
  if (text == nullptr) return def;
  char* end = nullptr;
  const float f = std::strtof(text->c_str(), &end);
  if (end == text->c_str() || *end != '\0') return def;
  return f;
}

bool SaveFileStore::ContainsKey(const std::string& key) const { return Find(key) != nullptr; }

void SaveFileStore::Remove(const std::string& key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) {
      entries_.erase(it);
      return;
    }
  }
}

void SaveFileStore::Clear() { entries_.clear(); }

std::vector<std::string> SaveFileStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

std::string SaveFileStore::Serialise() const {
  std::string out;
  std::size_t size = 32;
  // This is an estimate to limit reallocation, not a bound. Values count double because quotes
  // inside JSON texts are escaped; a 5-byte key with a 10-byte value reserves 5 + 20 + 8 = 33
  // bytes.
  for (const auto& [k, v] : entries_) size += k.size() + v.size() * 2 + 8;
  out.reserve(size);
  out += "{\"keys\":[";
  // Both arrays follow the order of entries_, since Load pairs them by position: a=1 and b=2
  // become {"keys":["a","b"],"values":["1","2"]}.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i > 0) out += ',';
    AppendQuoted(out, entries_[i].first);
  }
  out += "],\"values\":[";
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i > 0) out += ',';
    AppendQuoted(out, entries_[i].second);
  }
  out += "]}\n";
  return out;
}

// Saved after every change, many times in a frame (a sale each), the file is written once, as the store stands
// when the frame ends.
bool SaveFileStore::Save() {
  // The callback reads entries_ when it runs, so changes made after this call but before then are
  // written too.
  writer_.EnqueueAtFrameEnd(file_, [this] { return Serialise(); });
  return true;
}

void SaveFileStore::Abandon() {
  writer_.HandOver(file_);
  abandoned_ = true;
}

bool SaveFileStore::SyncToDisk() const {
  // The drain comes first so that the failure check and the file's state reflect the latest write.
  writer_.Drain();
  if (writer_.LastWriteFailed(file_)) return false;  // the writer has logged why
  // With no failed write and no file, there is nothing to sync, which counts as success.
  if (AtomicFile::KindOf(file_) == AtomicFile::Kind::Missing) return true;
  if (!writer_.SyncToDisk(file_)) {
    Log::Warning("save file \"" + file_.string() + "\" could not be synced to the disk");
    return false;
  }
  return true;
}
