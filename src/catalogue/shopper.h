#pragma once
#include <string>
#include <vector>

#include "catalogue/character_name.h"

// One kind of shopper: who it is, which template builds its walking figure, and its body pictures (the first three
// are used).
class Shopper {
 public:
  CharacterName characterName = CharacterName::Null;
  std::string shopperTemplate;
  std::vector<std::string> shopperSprite;
};
