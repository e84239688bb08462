#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file writes that a crash cannot tear: the new content goes to a temporary file beside the target, which is
// then renamed over it, so the target always holds either its old or its new content. Durability (fsync) is a
// separate, explicit step because it is slow: the stores sync when the app pauses or quits, not on every write.
class AtomicFile {
 public:
  // Writes `content` to a temporary file in the target's folder, closes it and renames it over `file`.
  // On failure the target is untouched, `error` (when given) names the file and the reason, and false is returned.
  static bool Write(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);

  // Flushes the file's content and then its folder's entry to the disk. False when either cannot be synced.
  static bool Sync(const std::filesystem::path& file);

  // The whole content, or nothing when the file is missing or cannot be read.
  static std::optional<std::string> ReadWhole(const std::filesystem::path& file);

  // Moves a file that cannot be read or parsed out of the way, to "<name>.broken-<n>" beside it with the first
  // unused n, so an earlier kept file is never overwritten. Returns the new path, or an empty path on failure.
  static std::filesystem::path KeepAside(const std::filesystem::path& file);

  // Where Write stages the new content for `file`. A leftover from an interrupted write is simply replaced by the
  // next write; nothing ever reads it.
  static std::filesystem::path TempPathFor(const std::filesystem::path& file);
};
