#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "story/story_script.h"

class CharacterDataBase;
class ItemDataBase;

// Every episode the writers have written, read at start-up from the eight thread files of data/story/:
//
//   const StoryScript* script = scripts.Find(CharacterName::まゆみ, 0);   // nullptr when not written
//
// A missing file is no error (its episodes simply play nothing yet); a file that is there must be sound, and the
// first mistake throws DataError naming the file and line. An episode written in two files is refused too.
class StoryScripts {
 public:
  static constexpr const char* kFolder = "story";
  // One file per character thread, in the order they are read.
  static const std::array<const char*, 8>& FileNames();

  std::vector<StoryScript> episodes;

  const StoryScript* Find(CharacterName character, std::int32_t episode) const;

  static StoryScripts Load(const std::filesystem::path& dataDir, const ItemDataBase& items,
                           const CharacterDataBase& characters);
  // Adds one file's episodes; `shownName` is how messages name it.
  void AddFile(const std::string& text, const std::string& shownName, const ItemDataBase& items,
               const CharacterDataBase& characters);
};
