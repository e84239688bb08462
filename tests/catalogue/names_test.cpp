/*
 * Pins the numbers behind three enumerations and checks that each shown text parses back to its
 * value. Selected values are compared with literals, so reordering the enumerators fails here even
 * when the texts still match. Unknown texts must yield no value.
 */
#include <gtest/gtest.h>

#include "catalogue/area_name.h"
#include "catalogue/character_name.h"
#include "catalogue/reward_type.h"

namespace {

TEST(AreaName, ValuesAndShownNamesRoundTrip) {
  EXPECT_EQ(static_cast<int>(AreaName::新宿), 0);
  EXPECT_EQ(static_cast<int>(AreaName::秋葉原), 7);
  EXPECT_EQ(static_cast<int>(AreaName::お台場), 12);
  EXPECT_EQ(static_cast<int>(AreaName::横須賀), 15);
  EXPECT_EQ(AreaNameText(AreaName::六本木), "六本木");
  for (const AreaName name : AllAreaNames()) {
    ASSERT_FALSE(AreaNameText(name).empty());
    EXPECT_EQ(ParseAreaName(AreaNameText(name)), name) << AreaNameText(name);
  }
  // 横須賀 is 15, so 16 is the first number past the districts and has no text.
  EXPECT_EQ(AreaNameText(static_cast<AreaName>(16)), "");
  // Tests for a missing value, which differs from 新宿, whose number is 0.
  EXPECT_FALSE(ParseAreaName("大阪"));
  EXPECT_FALSE(ParseAreaName(""));
}

TEST(CharacterName, ValuesAndSpeakerNamesRoundTrip) {
  EXPECT_EQ(static_cast<int>(CharacterName::サブ), 1);
  EXPECT_EQ(static_cast<int>(CharacterName::男), 10);
  EXPECT_EQ(static_cast<int>(CharacterName::不良1), 12);
  EXPECT_EQ(static_cast<int>(CharacterName::まゆみ整形後), 20);
  EXPECT_EQ(CharacterNameText(CharacterName::Null), "");
  EXPECT_EQ(CharacterNameText(CharacterName::不良3), "不良3");
  // Starts at 1 because Null does not round-trip: its text is empty, and an empty text parses to
  // nothing, while the word "Null" does parse to it.
  for (int i = 1; i < kCharacterNameCount; ++i) {
    const auto name = static_cast<CharacterName>(i);
    ASSERT_FALSE(CharacterNameText(name).empty()) << i;
    EXPECT_EQ(ParseCharacterName(CharacterNameText(name)), name) << i;
  }
  EXPECT_EQ(ParseCharacterName("Null"), CharacterName::Null);
  EXPECT_FALSE(ParseCharacterName(""));
  EXPECT_FALSE(ParseCharacterName("不良5"));
}

TEST(RewardType, ValuesAndTextsRoundTrip) {
  EXPECT_EQ(static_cast<int>(RewardType::指), 0);
  EXPECT_EQ(static_cast<int>(RewardType::お客の数), 2);
  EXPECT_EQ(static_cast<int>(RewardType::開運のお守り), 5);
  // Starts at 0, since 指 is a real reward and there is no null entry to skip.
  for (int i = 0; i < kRewardTypeCount; ++i) {
    const auto type = static_cast<RewardType>(i);
    EXPECT_EQ(ParseRewardType(RewardTypeText(type)), type) << i;
  }
  EXPECT_EQ(RewardTypeText(RewardType::ござに置ける数), "ござに置ける数");
  EXPECT_FALSE(ParseRewardType("お金"));
}

}  // namespace
