#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/character_name.h"
#include "story/story_step.h"

// One episode: a character's episode number (from 0) and its steps. A request episode has an opening, the
// pictures shown with the request, the goods asked for (by asset name) with their count, サブ's waiting line
// (without the district and its end) and what follows the hand-over; a closing episode only has its opening,
// whose first step clears it.
struct StoryScript {
  CharacterName character = CharacterName::Null;
  std::int32_t episode = 0;
  std::string file;  // where it was written, for messages
  int line = 0;

  bool isRequest = false;
  std::vector<StoryStep> opening;
  std::vector<StoryStep> request;
  std::string goodsAsset;
  std::int32_t goodsCount = 0;
  std::string waiting;
  std::vector<StoryStep> fulfilled;
};
