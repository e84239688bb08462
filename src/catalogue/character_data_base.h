#pragma once
#include <optional>
#include <string>
#include <vector>

#include "catalogue/character.h"

class CharacterDataBase {
 public:
  std::vector<Character> characterList;

  const std::vector<Character>& CharacterList() const { return characterList; }
  const Character* FindCharacter(CharacterName characterName) const;
  // Picture `spriteNum` of the first character of that name. Null answers no picture (an empty slot in a story
  // scene); an unknown character or picture number also answers none and logs a warning, since the scripts should
  // never ask for one.
  std::optional<std::string> CharacterSprite(CharacterName characterName, int spriteNum) const;
};
