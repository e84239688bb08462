#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/file_write_queue.h"

// One stored value with its key, as the headless driver dumps it.
struct SettingsEntry {
  std::string key;
  std::string type;  // "int", "float" or "string"
  std::variant<std::int32_t, float, std::string> value;
};

// The key-value settings store: 32-bit integers, 32-bit floats and texts, one value per key, kept in one file.
//
// The file is a JSON object, one key per line in key order, each value tagged with its type:
//   {
//   "money": {"t":"int","v":500},
//   "intervalToGenerateShopper": {"t":"float","v":4},
//   "NEW_USER": {"t":"string","v":"1.0"}
//   }
// Changes stay in memory until Flush(), which serialises them when something changed and hands the text to the
// file writer, whose worker rewrites the file atomically off the frame. SyncToDisk() waits for that write and makes
// it durable; it is what the app calls when it pauses or quits. A file that exists but cannot be read or does not
// have this shape is kept aside beside it ("<name>.broken-<n>"), logged, and the store starts empty.
class SettingsStore {
 public:
  // Waits for writes still queued (the file may have just been written by an earlier store) and then loads.
  explicit SettingsStore(std::filesystem::path file, FileWriteQueue& writer = FileWriteQueue::Shared());
  ~SettingsStore();  // flushes what is still pending and waits until it is written
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A get of a key holding another type returns the default, like an absent key.
  std::int32_t GetInt(const std::string& key, std::int32_t def) const;
  void SetInt(const std::string& key, std::int32_t value);
  float GetFloat(const std::string& key, float def) const;
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetString(const std::string& key, const std::string& value);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Hands the current values to the writer when something changed since the last flush, or when the writer's
  // latest write of the file failed (so a failure is retried by the next flush). True: the current values are
  // queued or already written; what is on the disk is guaranteed only after SyncToDisk() or the writer's Drain().
  bool Flush();
  // Flush, wait for the write, then sync the file and its folder to the disk. False when the write or the sync
  // failed.
  bool SyncToDisk();
  // The process ends without writing what is pending (a crash): the destructor writes nothing.
  void Abandon() { abandoned_ = true; }

  // Every key in key order.
  std::vector<SettingsEntry> Entries() const;
  const std::filesystem::path& File() const { return file_; }
  // Changes not yet handed to the writer.
  bool HasPendingChanges() const { return dirty_; }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  void Load();
  void Put(const std::string& key, Value value);
  std::string Serialise() const;

  std::filesystem::path file_;
  FileWriteQueue& writer_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool abandoned_ = false;
};
