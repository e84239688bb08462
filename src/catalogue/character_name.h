#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Story characters and the kinds of shoppers. The enumerator is the speaker name shown in story scenes; `Null`
// stands for "nobody" and shows no name.
enum class CharacterName : std::int32_t {
  Null = 0,
  サブ = 1,
  まゆみ = 2,
  たくみ = 3,
  みき = 4,
  すみれ = 5,
  竜也 = 6,
  石田 = 7,
  宝条 = 8,
  だめ郎 = 9,
  男 = 10,
  女 = 11,
  不良1 = 12,
  不良2 = 13,
  不良3 = 14,
  不良4 = 15,
  まもる = 16,
  子ども = 17,
  園長 = 18,
  おばあさん = 19,
  まゆみ整形後 = 20,
};

inline constexpr int kCharacterNameCount = 21;

// The eight characters whose episodes make up the story.
const std::array<CharacterName, 8>& StoryCharacterNames();
// The speaker name ("まゆみ", "不良1"); "" for Null and for values outside the enumeration.
std::string_view CharacterNameText(CharacterName name);
// The enumerator's own spelling: "Null" reads as Null, every other value as its speaker name. Nothing for unknown
// text (including "").
std::optional<CharacterName> ParseCharacterName(std::string_view text);
