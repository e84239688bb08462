#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

// The data folder is held by another running instance of the app; the message names the folder.
class DataFolderInUseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One running game per data folder. Two games on one folder would each overwrite the other's saves with their own
// view of them, so the app takes this lock before it opens any store and keeps it until it quits (or is killed).
//
//   DataFolderLock lock(folder);   // throws DataFolderInUseError when another game holds it
//
// The lock is an flock on the file "instance.lock" in the folder, which holds the holder's process id for the
// message of a refused second game. The kernel lets go of it when the process ends however it ends, so a crash
// never leaves the folder locked. A second lock on the same folder in the same process is refused as well. A folder
// where the lock file cannot be made at all (read-only, missing) is logged and the game goes on unlocked: it could
// not write its saves there either.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Whether the folder is really locked (false only when the lock file could not be made).
  bool Held() const { return fd_ >= 0; }
  const std::filesystem::path& LockFile() const { return file_; }

  static constexpr const char* FileName = "instance.lock";

 private:
  std::filesystem::path file_;
  int fd_ = -1;
};
