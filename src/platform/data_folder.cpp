#include "platform/data_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/log.h"

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  if (std::filesystem::is_directory(path_, ec)) return;
  // "a/b/" names the folder b, not an empty name inside it.
  const std::filesystem::path folder = path_.filename().empty() ? path_.parent_path() : path_;
  const std::filesystem::path parent = folder.parent_path();
  // The probe above leaves "no such file" in ec; only the parents' creation decides whether to go on. A bare name
  // ("data", relative to the current folder) has no parent to make.
  ec.clear();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) {
    Log::Error("cannot create the data folder \"" + path_.string() + "\": " + ec.message());
    return;
  }
  if (::mkdir(folder.c_str(), 0700) != 0) {
    const int mkdirError = errno;
    // A folder made by someone else meanwhile is theirs to set; anything else in its place is a fault.
    if (mkdirError != EEXIST) {
      Log::Error("cannot create the data folder \"" + path_.string() + "\": " + std::strerror(mkdirError));
    } else if (!std::filesystem::is_directory(folder, ec)) {
      Log::Error("the data folder \"" + path_.string() + "\" is not a folder");
    }
    return;
  }
  // mkdir takes the umask off; the folder holds the player's saves and the service settings, so it is set exactly.
  if (::chmod(folder.c_str(), 0700) != 0) {
    Log::Warning("cannot make the data folder \"" + path_.string() + "\" private: " + std::strerror(errno));
  }
}

std::filesystem::path DataFolder::DefaultPath(const std::string& folderName) {
  // Only an absolute XDG_DATA_HOME counts; a relative one is invalid by the XDG rules and is ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / folderName;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / folderName;
  return std::filesystem::path(folderName + "-data");
}
