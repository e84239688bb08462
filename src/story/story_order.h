#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/character_name.h"
#include "platform/data_warnings.h"

// The order in which the story characters visit the market, one episode per visit, read from data/story/order.json:
//
//   {"storyCharactorOrderList": ["まゆみ", "たくみ", "まゆみ", …]}
//
// Entry k names the character whose episode is the (k+1)-th of the whole story, so the number of episodes cleared
// so far is also the place of the next visit. The story is written for exactly 41 visits by the eight story
// characters; any other length, or a name that is not one of them, is refused with the file, the entry and what
// was found.
class StoryOrder {
 public:
  static constexpr std::size_t kLength = 41;
  static constexpr const char* kFile = "story/order.json";

  std::vector<CharacterName> entries;
  // Keys of the file that the loader does not know (each also logged as it was found).
  DataWarnings warnings;

  // Reads `dataDir`/story/order.json; throws DataError on the first mistake.
  static StoryOrder Load(const std::filesystem::path& dataDir);
  // The same from a file of any name; `shownName` is how messages name it.
  static StoryOrder LoadFile(const std::filesystem::path& path, const std::string& shownName);
  // The same checks on the file's parsed text.
  static StoryOrder Read(const nlohmann::json& root, const std::string& shownName);
};
