#pragma once
#include <string>
#include <vector>

#include "catalogue/character_name.h"

// A story character's pictures: expressions and poses, numbered from 0.
class Character {
 public:
  CharacterName name = CharacterName::Null;
  std::vector<std::string> sprite;
};
