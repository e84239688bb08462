#pragma once
#include <string>
#include <vector>

#include "story/story_script.h"

class CharacterDataBase;
class ItemDataBase;

// Reads one screenplay file of data/story/ (the format is docs/story-format.md) into its episodes:
//
//   == まゆみ 0
//   @show Right まゆみ 1
//   女: はぁ、今日もだめだったな...。
//   -- request
//   @goods tshirt1 1
//   @waiting シンプルなTシャツか。…(たしか「
//   -- fulfilled
//   サブ: ほら、シンプルなTシャツだ。
//
// Anything it cannot understand — an unknown direction, slot, character, picture or goods, a request without its
// goods or waiting line, an episode written twice or out of order — throws DataError naming the file and line, so a
// writer's typo never loads silently. Pictures and goods are checked against the catalogues given.
class StoryScriptParser {
 public:
  static std::vector<StoryScript> Parse(const std::string& text, const std::string& shownName,
                                        const ItemDataBase& items, const CharacterDataBase& characters);
};
