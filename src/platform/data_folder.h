#pragma once
#include <filesystem>

// The app's private data folder: one per installation, holding the settings file and the save file.
class DataFolder {
 public:
  // Creates the folder (and its parents) when missing; a folder that cannot be created is logged, and the stores
  // then log their own write failures.
  explicit DataFolder(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }

  // $XDG_DATA_HOME/yamikin, else ~/.local/share/yamikin (the current folder's "yamikin-data" with no home at all).
  static std::filesystem::path DefaultPath();

 private:
  std::filesystem::path path_;
};
