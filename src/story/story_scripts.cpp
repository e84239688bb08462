/*
 * Loads the story files into one flat vector of episodes and looks them up by character and
 * episode number. Load skips absent files and reads each present one whole; AddFile has the text
 * parsed and appends the episodes one by one. Each is checked with Find before it goes in, so a
 * pair added this way is unique and Find's first hit is its only one.
 */
#include "story/story_scripts.h"

#include <fstream>
#include <sstream>

#include "platform/data_error.h"
#include "platform/json_fields.h"
#include "story/story_script_parser.h"

const std::array<const char*, 8>& StoryScripts::FileNames() {
  static const std::array<const char*, 8> kNames = {"mayumi.story",  "takumi.story", "miki.story",
                                                    "sumire.story",  "tatsuya.story", "ishida.story",
                                                    "houjou.story",  "damerou.story"};
  return kNames;
}

// The pointer aims into `episodes`: adding another file can reallocate the vector and leave it
// dangling.
const StoryScript* StoryScripts::Find(CharacterName character, std::int32_t episode) const {
  for (const StoryScript& script : episodes) {
    if (script.character == character && script.episode == episode) return &script;
  }
  return nullptr;
}

StoryScripts StoryScripts::Load(const std::filesystem::path& dataDir, const ItemDataBase& items,
                                const CharacterDataBase& characters) {
  StoryScripts scripts;
  for (const char* name : FileNames()) {
    const std::string relative = std::string(kFolder) + "/" + name;
    const std::filesystem::path path = dataDir / relative;
    if (!std::filesystem::exists(path)) continue;
    const std::string shown = JsonFields::ShownPath(dataDir, relative);
    // Binary mode gives the parser the file's bytes unchanged, line endings included.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(shown, "", "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    scripts.AddFile(text.str(), shown, items, characters);
  }
  return scripts;
}

void StoryScripts::AddFile(const std::string& text, const std::string& shownName, const ItemDataBase& items,
                           const CharacterDataBase& characters) {
  for (StoryScript& script : StoryScriptParser::Parse(text, shownName, items, characters)) {
    // Episodes already appended from this same file are found too, not just those of earlier
    // files.
    if (const StoryScript* earlier = Find(script.character, script.episode); earlier != nullptr) {
      throw DataError(shownName, "line " + std::to_string(script.line), "",
                      std::string(CharacterNameText(script.character)) + " " + std::to_string(script.episode) +
                          " is written twice (first in " + earlier->file + " at line " +
                          std::to_string(earlier->line) + ")");
    }
    episodes.push_back(std::move(script));
  }
}
