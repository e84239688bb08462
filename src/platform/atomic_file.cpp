#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/log.h"

namespace {

std::string Describe(const std::filesystem::path& file, const char* step, int errorNumber) {
  return std::string("cannot ") + step + " \"" + file.string() + "\": " + std::strerror(errorNumber);
}

void Report(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

bool WriteAll(int fd, std::string_view content) {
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

bool SyncPath(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& file) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  return temp;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view content, std::string* error) {
  const std::filesystem::path temp = TempPathFor(file);
  // The data folder is private to the app, and the settings may hold service keys: owner-only access.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Report(error, Describe(temp, "create", errno));
    return false;
  }
  if (!WriteAll(fd, content)) {
    const int writeError = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    Report(error, Describe(temp, "write", writeError));
    return false;
  }
  if (::close(fd) != 0) {
    const int closeError = errno;
    ::unlink(temp.c_str());
    Report(error, Describe(temp, "close", closeError));
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temp.c_str());
    Report(error, Describe(file, "replace", renameError));
    return false;
  }
  return true;
}

bool AtomicFile::Sync(const std::filesystem::path& file) {
  const bool fileSynced = SyncPath(file, O_RDONLY);
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const bool folderSynced = SyncPath(folder, O_RDONLY | O_DIRECTORY);
  return fileSynced && folderSynced;
}

std::optional<std::string> AtomicFile::ReadWhole(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& file) {
  for (int n = 1; n < 100000; ++n) {
    std::filesystem::path kept = file;
    kept += ".broken-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(kept, ec) || ec) continue;
    // A hard link claims the new name only if it is still free, so even a file that appeared meanwhile is never
    // replaced; the broken file's own name is dropped afterwards.
    if (::link(file.c_str(), kept.c_str()) == 0) {
      ::unlink(file.c_str());
      return kept;
    }
    if (errno == EEXIST) continue;
    // Folders without hard links: fall back to a plain rename onto the name just checked as free.
    if (::rename(file.c_str(), kept.c_str()) == 0) return kept;
    Log::Error(Describe(file, "keep aside", errno));
    return {};
  }
  Log::Error("cannot keep aside \"" + file.string() + "\": no free name left beside it");
  return {};
}
