/*
 * Finds a story character by walking the list and picks one of its pictures by number, answering
 * with an empty result when either is missing.
 */
#include "catalogue/character_data_base.h"

#include "platform/log.h"

const Character* CharacterDataBase::FindCharacter(CharacterName characterName) const {
  for (const Character& character : characterList) {
    if (character.name == characterName) return &character;
  }
  return nullptr;
}

std::optional<std::string> CharacterDataBase::CharacterSprite(CharacterName characterName, int spriteNum) const {
  // Leaves before the search, so that an empty slot logs no warning.
  if (characterName == CharacterName::Null) return std::nullopt;
  const Character* character = FindCharacter(characterName);
  if (character == nullptr) {
    Log::Warning("キャラクターが登録されていません: " + std::string(CharacterNameText(characterName)));
    return std::nullopt;
  }
  // The negative test comes first, because a negative number cast to `size_t` becomes huge. With
  // three pictures, 0 to 2 are valid.
  if (spriteNum < 0 || static_cast<std::size_t>(spriteNum) >= character->sprite.size()) {
    Log::Warning("キャラクター画像の番号が範囲外です: " + std::string(CharacterNameText(characterName)) + " " +
                 std::to_string(spriteNum));
    return std::nullopt;
  }
  return character->sprite[static_cast<std::size_t>(spriteNum)];
}
