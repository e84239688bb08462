/*
 * Checks that CharacterSprite gives the picture's name when character and index exist, and nullopt
 * otherwise. A recording log tells two kinds of nullopt apart: Null is silent, while the three
 * wrong requests leave three lines.
 */
#include "catalogue/character_data_base.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

TEST(CharacterDataBase, CharacterSpriteAnswersPicturesAndNothingForNullOrMisuse) {
  CharacterDataBase characters;
  characters.characterList.push_back({CharacterName::サブ, {"chara_sabu_0", "chara_sabu_1"}});
  characters.characterList.push_back({CharacterName::まゆみ, {"chara_mayumi_0"}});
  RecordingLogSink log;
  // Declared after the sink, so it is destroyed first and does not outlast what it refers to.
  ScopedLogSink scoped(log);

  EXPECT_EQ(characters.CharacterSprite(CharacterName::サブ, 1), "chara_sabu_1");
  EXPECT_EQ(characters.CharacterSprite(CharacterName::まゆみ, 0), "chara_mayumi_0");

  // Null empties a story slot: no picture, and nothing worth a warning.
  EXPECT_EQ(characters.CharacterSprite(CharacterName::Null, 0), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_EQ(characters.CharacterSprite(CharacterName::サブ, 2), std::nullopt);
  EXPECT_EQ(characters.CharacterSprite(CharacterName::サブ, -1), std::nullopt);
  EXPECT_EQ(characters.CharacterSprite(CharacterName::竜也, 0), std::nullopt);
  EXPECT_EQ(log.Lines().size(), 3U);
  EXPECT_TRUE(log.Contains("竜也"));
}

}  // namespace
