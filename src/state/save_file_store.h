#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The save file's content: named JSON texts in the order they were first stored, kept in memory and written whole
// by Save() as one line of compact JSON, {"keys":[...],"values":[...]}, the values being the texts as JSON strings.
//
// Loading: a missing file is an empty store; a file that exists but cannot be read or parsed is kept aside beside
// it ("<name>.broken-<n>"), logged, and the store starts empty; keys and values pair up to the shorter array, and
// entries that are not strings are skipped (logged). The store holds a handful of keys, so lookups are linear.
class SaveFileStore {
 public:
  explicit SaveFileStore(std::filesystem::path file);
  ~SaveFileStore();  // saves once more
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

  // Writes the whole store to the file atomically; false (and a log line) when it could not be written.
  bool Save();
  // The process ends without its quit-time save (a crash, or the system killing the app): nothing more is
  // written, the destructor included.
  void Abandon() { abandoned_ = true; }
  // Makes the last written file durable (file and folder synced); the app calls it when it pauses or quits.
  bool SyncToDisk() const;

  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();
  std::string Serialise() const;

  std::filesystem::path file_;
  std::vector<std::pair<std::string, std::string>> entries_;
  bool abandoned_ = false;
};
