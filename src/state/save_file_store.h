#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_write_queue.h"

// The save file's content: named JSON texts in the order they were first stored, kept in memory and written whole
// by Save() as one line of compact JSON, {"keys":[...],"values":[...]}, the values being the texts as JSON strings.
// Save() only asks the file writer; the store is serialised once at the frame's end and the writer's worker
// replaces the file atomically off the frame.
//
// Loading: a missing file is an empty store. Keys and values pair up position by position; an entry that does not
// pair as two texts (a key or value of another kind, a key without a value or the reverse, a repeated key) is
// dropped and logged, the rest is loaded, and the whole original is kept beside the file ("<name>.broken-<n>")
// before any Save() replaces it. A file that cannot be read or parsed, or is not a regular file at all (a folder, a
// pipe: never opened), is moved aside under that name, logged, and the store starts empty. A link to a regular file
// is read as that file. The store holds a handful of keys, so lookups are linear.
class SaveFileStore {
 public:
  // Waits for writes still queued (the file may have just been written by an earlier store) and then loads.
  explicit SaveFileStore(std::filesystem::path file, FileWriteQueue& writer = FileWriteQueue::Shared());
  ~SaveFileStore();  // saves once more and waits until it is written
  SaveFileStore(const SaveFileStore&) = delete;
  SaveFileStore& operator=(const SaveFileStore&) = delete;

  void SetString(const std::string& key, std::string text);
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, std::int32_t value);
  std::int32_t GetInt(const std::string& key, std::int32_t def) const;
  void SetFloat(const std::string& key, float value);
  float GetFloat(const std::string& key, float def) const;

  bool ContainsKey(const std::string& key) const;
  const std::string* Find(const std::string& key) const;  // the stored text, or nullptr
  void Remove(const std::string& key);
  void Clear();
  std::vector<std::string> Keys() const;

  // Hands the whole store to the writer, which replaces the file atomically in the background: the text is made
  // when the frame ends (or at the next drain), so the saves of one frame are one write of the frame's final
  // state. True means the content is on its way, not that it is on the disk: that is known after SyncToDisk() or
  // the writer's Drain(). A failed write is logged on the frame thread at the writer's next call and makes
  // SyncToDisk() false.
  bool Save();
  // The process ends without its quit-time save (a crash, or the system killing the app): nothing more is
  // written, the destructor included (what was already saved still lands).
  void Abandon();
  // Waits for the queued writes, then makes the last written file durable (file and folder synced); the app calls
  // it when it pauses or quits. False when the latest write or the sync failed.
  bool SyncToDisk() const;

  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();
  void KeepAsideBroken(const std::string& problem);
  std::string Serialise() const;

  std::filesystem::path file_;
  FileWriteQueue& writer_;
  std::vector<std::pair<std::string, std::string>> entries_;
  bool abandoned_ = false;
};
