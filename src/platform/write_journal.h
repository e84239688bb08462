#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The new contents of several files of one folder, kept in one file so that they reach the disk together: the file
// writer writes the journal (atomically), then each file (each atomically), then removes the journal. A process
// killed anywhere in between leaves the journal, and the next start finishes the writes from it before anything
// reads the files, so the files always hold the contents of one and the same moment (the money in the settings and
// the goods on the mats in the save file, say), never one file's old content beside another's new one.
//
// The text: a first line, then each file's name, its length in bytes and its bytes, then an end line:
//   yamikin write journal 1
//   settings.json
//   1234
//   <the 1234 bytes>
//   end
// Names are plain file names in the journal's own folder; anything else makes the whole journal unreadable.
class WriteJournal {
 public:
  struct Entry {
    std::string name;
    std::string content;
  };

  static std::string Text(const std::vector<std::pair<std::string, std::string_view>>& files);
  // The entries, or nothing when the text is not a whole journal.
  static std::optional<std::vector<Entry>> Parse(std::string_view text);

  // At start-up, before any store reads its file (and only while the folder is ours alone): writes every file the
  // journal at `journal` holds and removes it, logging what it did. Returns how many files it restored. A journal
  // that cannot be read, or whose files cannot all be written, is moved aside ("<name>.broken-<n>") and logged, so
  // it is never replayed later over newer files; the files then stay as they are.
  static int Replay(const std::filesystem::path& journal);
};
