#pragma once
#include <filesystem>
#include <string>

// The app's private data folder: one per installation, holding the settings file and the save file.
class DataFolder {
 public:
  // Creates the folder when missing, owner-only (0700) whatever the process's umask; missing parents are created
  // as usual. An existing folder keeps the permissions it has. A folder that cannot be created is logged, and the
  // stores then log their own write failures.
  explicit DataFolder(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }

  // $XDG_DATA_HOME/<folderName>, else ~/.local/share/<folderName> (the current folder's "<folderName>-data" with no
  // home at all). The name is the app's identity setting, so that two apps never share a folder.
  static std::filesystem::path DefaultPath(const std::string& folderName);

 private:
  std::filesystem::path path_;
};
