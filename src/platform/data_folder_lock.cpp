#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log.h"

namespace {

// The process id the holder wrote, as text, or empty when the file holds none.
std::string HolderOf(int fd) {
  char buffer[32] = {};
  const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (got <= 0) return {};
  std::string text(buffer, static_cast<std::size_t>(got));
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  for (char c : text) {
    if (c < '0' || c > '9') return {};
  }
  return text;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : file_(folder / FileName) {
  // Never follows a link nor waits on a pipe put in its place; neither is a lock file of ours.
  const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    Log::Error("cannot lock the data folder \"" + folder.string() + "\" (\"" + file_.string() +
               "\": " + std::strerror(errno) + "); going on without the lock");
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Log::Error("cannot lock the data folder \"" + folder.string() + "\": \"" + file_.string() +
               "\" is not a regular file; going on without the lock");
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int lockError = errno;
    const std::string holder = HolderOf(fd);
    ::close(fd);
    if (lockError == EWOULDBLOCK) {
      throw DataFolderInUseError("the data folder \"" + folder.string() + "\" is in use by another running game" +
                                 (holder.empty() ? std::string() : " (process " + holder + ")") +
                                 "; close that one first, or give this one another folder with --data-dir");
    }
    Log::Error("cannot lock the data folder \"" + folder.string() + "\": " + std::strerror(lockError) +
               "; going on without the lock");
    return;
  }
  fd_ = fd;
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    Log::Warning("cannot note this process in \"" + file_.string() + "\": " + std::strerror(errno));
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor of the file lets the lock go
}
