#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/file_faults.h"
#include "platform/log.h"

namespace {

constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryUniqueLength = 6;  // what mkostemp fills in

std::string Describe(const std::filesystem::path& file, const char* step, int errorNumber) {
  return std::string("cannot ") + step + " \"" + file.string() + "\": " + std::strerror(errorNumber);
}

void Report(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// A fault asked for by a test lets half of the content land first, as a disk that fills up midway does.
bool WriteAll(int fd, std::string_view content, const std::filesystem::path& file) {
  if (const int fault = FileFaults::Check(FileFaults::Step::Write, file); fault != 0) {
    const std::size_t half = content.size() / 2;
    if (half > 0 && ::write(fd, content.data(), half) < 0) return false;
    errno = fault;
    return false;
  }
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Opens for reading only what is a regular file at the moment of opening: O_NONBLOCK keeps a pipe swapped in after
// the check from blocking the open, and the descriptor itself is checked before anything is read.
int OpenRegularForReading(const std::filesystem::path& file) {
  if (AtomicFile::KindOf(file) != AtomicFile::Kind::Regular) return -1;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads the descriptor to its end, handing each piece to `take`; false on a read error. Closes it.
template <class Take>
bool ReadToEnd(int fd, Take&& take) {
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    take(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

bool SyncPath(const std::filesystem::path& path, int flags) {
  if (const int fault = FileFaults::Check(FileFaults::Step::Sync, path); fault != 0) {
    errno = fault;
    return false;
  }
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

std::filesystem::path BrokenName(const std::filesystem::path& file, int n) {
  std::filesystem::path kept = file;
  kept += ".broken-" + std::to_string(n);
  return kept;
}

bool NameIsTaken(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// A copy written under a name that must still be free when it is created.
bool WriteNewFile(const std::filesystem::path& path, std::string_view content, int& errorNumber) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    errorNumber = errno;
    return false;
  }
  const bool written = WriteAll(fd, content, path);
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  errorNumber = written ? errno : writeError;
  ::unlink(path.c_str());
  return false;
}

}  // namespace

bool AtomicFile::IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate) {
  if (candidate.parent_path() != file.parent_path()) return false;
  const std::string prefix = file.filename().string() + kTemporaryMark;
  const std::string name = candidate.filename().string();
  return name.size() == prefix.size() + kTemporaryUniqueLength && name.compare(0, prefix.size(), prefix) == 0;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view content, std::string* error) {
  std::string pattern = file.string() + kTemporaryMark + std::string(kTemporaryUniqueLength, 'X');
  // Created 0600: the data folder is private to the app, and the settings may hold service keys.
  const int createFault = FileFaults::Check(FileFaults::Step::Create, file);
  const int fd = createFault != 0 ? -1 : ::mkostemp(pattern.data(), O_CLOEXEC);
  const std::filesystem::path temp = pattern;
  if (fd < 0) {
    Report(error, Describe(temp, "create", createFault != 0 ? createFault : errno));
    return false;
  }
  if (!WriteAll(fd, content, file)) {
    const int writeError = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    Report(error, Describe(temp, "write", writeError));
    return false;
  }
  const int closeFault = FileFaults::Check(FileFaults::Step::Close, file);
  if (::close(fd) != 0 || closeFault != 0) {
    const int closeError = closeFault != 0 ? closeFault : errno;
    ::unlink(temp.c_str());
    Report(error, Describe(temp, "close", closeError));
    return false;
  }
  const int renameFault = FileFaults::Check(FileFaults::Step::Rename, file);
  if (renameFault != 0 || ::rename(temp.c_str(), file.c_str()) != 0) {
    const int renameError = renameFault != 0 ? renameFault : errno;
    ::unlink(temp.c_str());
    Report(error, Describe(file, "replace", renameError));
    return false;
  }
  return true;
}

bool AtomicFile::Remove(const std::filesystem::path& file, std::string* error) {
  const int fault = FileFaults::Check(FileFaults::Step::Remove, file);
  if (fault == 0 && (::unlink(file.c_str()) == 0 || errno == ENOENT)) return true;
  Report(error, Describe(file, "remove", fault != 0 ? fault : errno));
  return false;
}

bool AtomicFile::Sync(const std::filesystem::path& file) {
  const bool fileSynced = KindOf(file) == Kind::Regular && SyncPath(file, O_RDONLY);
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const bool folderSynced = SyncPath(folder, O_RDONLY | O_DIRECTORY);
  return fileSynced && folderSynced;
}

AtomicFile::Kind AtomicFile::KindOf(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::NotRegular;
  if (S_ISREG(info.st_mode)) return Kind::Regular;
  if (S_ISLNK(info.st_mode) && ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return Kind::Regular;
  return Kind::NotRegular;
}

std::optional<std::string> AtomicFile::ReadWhole(const std::filesystem::path& file) {
  const int fd = OpenRegularForReading(file);
  if (fd < 0) return std::nullopt;
  std::string content;
  if (!ReadToEnd(fd, [&content](const char* data, std::size_t size) { content.append(data, size); })) {
    return std::nullopt;
  }
  return content;
}

bool AtomicFile::ReadsThrough(const std::filesystem::path& file) {
  const int fd = OpenRegularForReading(file);
  return fd >= 0 && ReadToEnd(fd, [](const char*, std::size_t) {});
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& file) {
  for (int n = 1; n < 100000; ++n) {
    const std::filesystem::path kept = BrokenName(file, n);
    if (NameIsTaken(kept)) continue;
    // A hard link claims the new name only if it is still free, so even a file that appeared meanwhile is never
    // replaced; the broken file's own name is dropped afterwards. (A link of a link is the link itself.)
    if (::link(file.c_str(), kept.c_str()) == 0) {
      ::unlink(file.c_str());
      return kept;
    }
    if (errno == EEXIST) continue;
    // Folders, and file systems without hard links: a plain rename onto the name just checked as free.
    if (::rename(file.c_str(), kept.c_str()) == 0) return kept;
    Log::Error(Describe(file, "keep aside", errno));
    return {};
  }
  Log::Error("cannot keep aside \"" + file.string() + "\": no free name left beside it");
  return {};
}

std::filesystem::path AtomicFile::KeepCopyAside(const std::filesystem::path& file, std::string_view content) {
  for (int n = 1; n < 100000; ++n) {
    const std::filesystem::path kept = BrokenName(file, n);
    if (NameIsTaken(kept)) continue;
    // A second name for the very file (through a link, for the file it leads to): the rewrite that follows renames
    // a new file over `file` and leaves this one holding the original.
    if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), AT_SYMLINK_FOLLOW) == 0) return kept;
    if (errno == EEXIST) continue;
    int copyError = 0;
    if (WriteNewFile(kept, content, copyError)) return kept;
    if (copyError == EEXIST) continue;
    Log::Error(Describe(kept, "create", copyError));
    return {};
  }
  Log::Error("cannot keep a copy of \"" + file.string() + "\": no free name left beside it");
  return {};
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder, ec);
  if (ec) return 0;
  int removed = 0;
  for (const auto& entry : entries) {
    const std::filesystem::path candidate = file.parent_path() / entry.path().filename();
    if (!IsTemporaryOf(file, candidate)) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}
