#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file writes that a crash cannot tear: the new content goes to a temporary file beside the target, which is
// then renamed over it, so the target always holds either its old or its new content. Durability (fsync) is a
// separate, explicit step because it is slow: the stores sync when the app pauses or quits, not on every write.
//
// Every write stages its content under a name of its own ("<name>.tmp-XXXXXX"), so writers never share or remove
// each other's temporary files. A crash can leave one behind; RemoveLeftovers clears them once the folder is known to
// be ours alone.
//
// Every step of a write asks FileFaults first, so tests can make it fail as a full or failing disk would.
//
// Nothing here opens anything but a regular file for reading: a named pipe or a device where a store expects its
// file would block the open or feed it endless bytes. A symbolic link that leads to a regular file counts as that
// file; a write then replaces the link with a regular file of the same name.
class AtomicFile {
 public:
  enum class Kind {
    Missing,     // nothing of that name
    Regular,     // a regular file, or a link to one
    NotRegular,  // a folder, a pipe, a device, a socket, a dangling link: never opened
  };

  // Writes `content` to a temporary file in the target's folder, closes it and renames it over `file`.
  // On failure the target is untouched, no temporary file is left, `error` (when given) names the file and the
  // reason, and false is returned.
  static bool Write(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);

  // Removes `file`; true also when it was not there. False, with `error` naming the file and the reason, otherwise.
  static bool Remove(const std::filesystem::path& file, std::string* error = nullptr);

  // Flushes the file's content and then its folder's entry to the disk. False when either cannot be synced.
  static bool Sync(const std::filesystem::path& file);

  // What is at `file`, without opening it.
  static Kind KindOf(const std::filesystem::path& file);

  // The whole content, or nothing when the file is missing, is not a regular file or cannot be read.
  static std::optional<std::string> ReadWhole(const std::filesystem::path& file);
  // Whether `file` is a regular file that reads to its end without an error; the bytes are not kept.
  static bool ReadsThrough(const std::filesystem::path& file);

  // Moves a file that cannot be read or parsed out of the way, to "<name>.broken-<n>" beside it with the first
  // unused n, so an earlier kept file is never overwritten. Works on anything at that name (a folder, a pipe, a
  // link: the entry itself moves). Returns the new path, or an empty path on failure.
  static std::filesystem::path KeepAside(const std::filesystem::path& file);
  // Keeps the original of a file that is about to be rewritten with only part of it as "<name>.broken-<n>" (first
  // unused n), leaving `file` itself in place until that rewrite replaces it. `content` is what was read from it,
  // used when the folder cannot hold a second name for the same file. Returns the new path, or an empty path.
  static std::filesystem::path KeepCopyAside(const std::filesystem::path& file, std::string_view content);

  // Removes the temporary files that interrupted writes of `file` left beside it; returns how many. Only safe when
  // no other process writes in that folder (the app holds the data folder's lock).
  static int RemoveLeftovers(const std::filesystem::path& file);
  // Whether `candidate` is the name of one of `file`'s temporary files.
  static bool IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate);
};
