/*
 * Converts between character values and their texts through one table, indexed by the enumerator's
 * number in one direction and searched in the other.
 */
#include "catalogue/character_name.h"

namespace {

// The order has to follow the enumerators' numbers: slot 2 is まゆみ = 2. A text put in the wrong
// place changes both what is shown and what the data files mean.
constexpr std::array<std::string_view, kCharacterNameCount> kTexts = {
    "",     "サブ",  "まゆみ", "たくみ", "みき",   "すみれ",   "竜也",      "石田",
    "宝条", "だめ郎", "男",     "女",     "不良1", "不良2",   "不良3",     "不良4",
    "まもる", "子ども", "園長", "おばあさん", "まゆみ整形後",
};

}  // namespace

const std::array<CharacterName, 8>& StoryCharacterNames() {
  static const std::array<CharacterName, 8> names = {
      CharacterName::まゆみ, CharacterName::たくみ, CharacterName::みき,   CharacterName::すみれ,
      CharacterName::竜也,   CharacterName::石田,   CharacterName::宝条, CharacterName::だめ郎,
  };
  return names;
}

std::string_view CharacterNameText(CharacterName name) {
  const auto index = static_cast<std::int32_t>(name);
  if (index < 0 || index >= kCharacterNameCount) return {};
  return kTexts[static_cast<std::size_t>(index)];
}

std::optional<CharacterName> ParseCharacterName(std::string_view text) {
  if (text == "Null") return CharacterName::Null;
  if (text.empty()) return std::nullopt;
  // Starts at 1 because slot 0 holds the empty text of Null, which is read by its own spelling
  // above.
  for (int i = 1; i < kCharacterNameCount; ++i) {
    if (kTexts[static_cast<std::size_t>(i)] == text) return static_cast<CharacterName>(i);
  }
  return std::nullopt;
}
