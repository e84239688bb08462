/*
 * Checks the gallery's wording helpers on plain values, without a scene or an engine, by comparing
 * the exact strings they return.
 */
#include "scenes/gallery_text.h"

#include <gtest/gtest.h>

#include "catalogue/item.h"

namespace {

TEST(GalleryText, CollectionTimeGrowsByHalfAMinutePerDistrict) {
  const struct {
    // Positions count from 0: position 15 gives 16 × 30 = 480 seconds, shown as 8 minutes. Below
    // one minute the minutes are left out, while a full minute keeps its 0 seconds.
    int position;
    std::string shown;
  } cases[] = {{0, "30秒"}, {1, "1分0秒"}, {2, "1分30秒"}, {3, "2分0秒"}, {15, "8分0秒"}};
  for (const auto& c : cases) {
    EXPECT_EQ(GalleryText::Duration(GalleryText::CollectionSeconds(c.position)), c.shown) << c.position;
  }
}

TEST(GalleryText, SharesAreListedCommonestFirstAsPercentOfTheTotal) {
  // The district data weighs the highest rarity first.
  EXPECT_EQ(GalleryText::SharesByRarity({1, 3, 6, 12, 25, 53}),
            (std::vector<std::string>{"53%", "25%", "12%", "6%", "3%", "1%"}));
  // The weights are reversed and divided by their sum: 2 of 4 is 50%, 1 of 4 is 25%. A decimal
  // appears only when needed, as 2 of 3 gives 66.7%, and a zero sum gives an empty list.
  EXPECT_EQ(GalleryText::SharesByRarity({1, 1, 2}), (std::vector<std::string>{"50%", "25%", "25%"}));
  EXPECT_EQ(GalleryText::SharesByRarity({1, 2}), (std::vector<std::string>{"66.7%", "33.3%"}));
  EXPECT_TRUE(GalleryText::SharesByRarity({0, 0}).empty());
}

TEST(GalleryText, RewardDescribesWhatTheRewardReallyGrants) {
  const struct {
    RewardType type;
    int value;
    std::string shown;
  } cases[] = {
      {RewardType::指, 10, "指 ×10"},
      // Collection yield and shopper numbers move one fixed step; the item's value plays no part.
      {RewardType::取り立て量, 3, "取り立て量 +1"},
      {RewardType::お客の数, 4, "お客の数 アップ"},
      {RewardType::ござに置ける数, 5, "ござに置ける数 +5"},
      {RewardType::取り立て人の数, 2, "取り立て人 +1"},
      {RewardType::開運のお守り, 0, "開運のお守り"},
  };
  for (const auto& c : cases) {
    Item item;
    item.rewardType = c.type;
    item.rewardValue = c.value;
    EXPECT_EQ(GalleryText::Reward(item), c.shown) << RewardTypeText(c.type);
  }
}

TEST(GalleryText, LongPictureNamesBreakAfterTheirKind) {
  EXPECT_EQ(GalleryText::PictureNameLines("chara_sabu_0", 15), "chara_sabu_0");
  // At 22 characters the name exceeds the limit of 15 and breaks after its first underscore. A
  // long name without an underscore stays on one line.
  EXPECT_EQ(GalleryText::PictureNameLines("shopper_mayumi_after_0", 15), "shopper_\nmayumi_after_0");
  EXPECT_EQ(GalleryText::PictureNameLines("averyveryverylongname", 15), "averyveryverylongname");
  EXPECT_EQ(GalleryText::PictureCaption("不良1", 0), "不良1 #0");
}

TEST(GalleryText, ValueRarityAndGoalReadAsOnTheShopSheet) {
  Item item;
  item.value = 60000;
  item.salesGoal = 2;
  // The value is printed as stored, with neither scaling nor digit grouping.
  EXPECT_EQ(GalleryText::Value(item), "60000万円");
  EXPECT_EQ(GalleryText::SalesGoal(item), "目標 2個");
  EXPECT_EQ(GalleryText::RarityMarks(3), "★★★");
}

}  // namespace
