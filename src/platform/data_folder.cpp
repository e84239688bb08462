#include "platform/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "platform/log.h"

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  std::filesystem::create_directories(path_, ec);
  if (ec) Log::Error("cannot create the data folder \"" + path_.string() + "\": " + ec.message());
}

std::filesystem::path DataFolder::DefaultPath() {
  // Only an absolute XDG_DATA_HOME counts; a relative one is invalid by the XDG rules and is ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / "yamikin";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / "yamikin";
  return std::filesystem::path("yamikin-data");
}
