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
// Every change asks the file writer for a write at the frame's end: the store's text is made once then, however
// many values changed, and the writer's worker rewrites the file atomically off the frame, together with the other
// files of that frame (the save file), so a process killed at any moment loses at most the frame it was in. Flush()
// is kept for the callers that say where a write must follow; it asks for the same frame-end write. SyncToDisk()
// waits for that write and makes it durable; it is what the app calls when it pauses or quits.
//
// Damage costs as little as it can: an entry that cannot be read (a wrong type tag, a value of the wrong kind or
// out of range) is dropped and logged with its key and line, every other entry is kept, and the whole original is
// kept beside the file ("<name>.broken-<n>") before the next flush rewrites it. A file that is not JSON or not an
// object, cannot be read, or is not a regular file at all (a folder, a pipe: never opened) is moved aside under
// that name, logged, and the store starts empty. A link to a regular file is read as that file.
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

  // Makes sure the current values are on their way to the file: asked for the frame's end when something changed
  // (every change already asks) or when the writer's latest write of the file failed. True: the current values are
  // queued or already written; what is on the disk is guaranteed only after SyncToDisk() or the writer's Drain().
  bool Flush();
  // Flush, wait for the write, then sync the file and its folder to the disk. False when the write or the sync
  // failed.
  bool SyncToDisk();
  // The process ends (a crash): the changes made so far still land, as they would have at the frame's end, but
  // nothing after this call is written, the destructor included.
  void Abandon();

  // Every key in key order.
  std::vector<SettingsEntry> Entries() const;
  const std::filesystem::path& File() const { return file_; }
  // Changes asked for the frame's end and not yet handed to the writer.
  bool HasPendingChanges() const { return requested_; }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  void Load();
  void KeepAsideBroken(const std::string& problem);
  void Put(const std::string& key, Value value);
  // Asks for the frame-end write, once per frame.
  void Changed();
  std::string Serialise() const;

  std::filesystem::path file_;
  FileWriteQueue& writer_;
  std::map<std::string, Value> values_;
  bool requested_ = false;  // a frame-end write is asked for and its text not yet made
  bool abandoned_ = false;
};
