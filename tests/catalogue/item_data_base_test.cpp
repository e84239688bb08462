/*
 * Pins down how the catalogue identifies goods: an id is the position at which a record was added,
 * and a record is recognised by its address, not by its content. Lookups by id, pointer, district
 * and asset name are all tried on the same three goods. Callers hold on to the pointers that Add
 * returns, so records must keep their addresses, even when the whole catalogue is moved.
 */
#include "catalogue/item_data_base.h"

#include <gtest/gtest.h>

namespace {

Item MakeItem(const std::string& asset, const std::string& name, AreaName area, int rarity) {
  Item item;
  item.assetName = asset;
  item.itemName = name;
  item.areaName = area;
  item.rarity = rarity;
  item.value = 1;
  return item;
}

class ItemDataBaseTest : public ::testing::Test {
 protected:
  // The order of these calls fixes the ids the tests rely on: shirt 0, guitar 1, watch 2.
  void SetUp() override {
    shirt = items.Add(MakeItem("tshirt1", "シンプルなTシャツ", AreaName::新宿, 1));
    guitar = items.Add(MakeItem("guitar1", "エレキギター", AreaName::渋谷, 2));
    watch = items.Add(MakeItem("watch1", "腕時計", AreaName::新宿, 3));
  }
  ItemDataBase items;
  const Item* shirt = nullptr;
  const Item* guitar = nullptr;
  const Item* watch = nullptr;
};

TEST_F(ItemDataBaseTest, IdsArePositionsAndTheEmptyPlaceholderIsOutside) {
  EXPECT_EQ(items.ItemId(shirt), 0);
  EXPECT_EQ(items.ItemId(guitar), 1);
  EXPECT_EQ(items.ItemId(watch), 2);
  EXPECT_EQ(items.ItemById(2), watch);
  // With three goods the valid ids are 0 to 2; one past either end gives null, not an error.
  EXPECT_EQ(items.ItemById(3), nullptr);
  EXPECT_EQ(items.ItemById(-1), nullptr);

  ASSERT_NE(items.Empty(), nullptr);
  EXPECT_EQ(items.ItemId(items.Empty()), -1);
  EXPECT_EQ(items.FindItem(items.Empty()), nullptr);
  EXPECT_EQ(items.ItemId(nullptr), -1);
  EXPECT_EQ(items.FindItem(watch), watch);
}

TEST_F(ItemDataBaseTest, ItemsAreComparedByIdentityNotByContent) {
  const Item copy = *shirt;  // same name, same everything, different record
  EXPECT_EQ(items.ItemId(&copy), -1);
  EXPECT_EQ(items.FindItem(&copy), nullptr);

  // An equal item name does not merge two records: the twin takes the next position, 3, and the
  // shirt keeps 0.
  const Item* twin = items.Add(MakeItem("tshirt9", "シンプルなTシャツ", AreaName::新宿, 4));
  EXPECT_NE(twin, shirt);
  EXPECT_EQ(items.ItemId(twin), 3);
  EXPECT_EQ(items.ItemId(shirt), 0);
}

TEST_F(ItemDataBaseTest, AreaItemListKeepsCatalogueOrderAndIsEmptyForADistrictWithoutGoods) {
  EXPECT_EQ(items.AreaItemList(AreaName::新宿), (std::vector<const Item*>{shirt, watch}));
  EXPECT_EQ(items.AreaItemList(AreaName::渋谷), (std::vector<const Item*>{guitar}));
  EXPECT_TRUE(items.AreaItemList(AreaName::横須賀).empty());
}

TEST_F(ItemDataBaseTest, FindByAssetName) {
  EXPECT_EQ(items.FindByAssetName("guitar1"), guitar);
  // The whole name has to match; a mere beginning of "guitar1" finds nothing.
  EXPECT_EQ(items.FindByAssetName("guitar"), nullptr);
  EXPECT_EQ(items.FindByAssetName(""), nullptr);
}

TEST_F(ItemDataBaseTest, RecordsStayPutWhenTheCatalogueMoves) {
  const Item* empty = items.Empty();
  ItemDataBase moved = std::move(items);
  // watch was handed out by the old catalogue, yet it still resolves to 2 in the new one.
  EXPECT_EQ(moved.ItemId(watch), 2);
  EXPECT_EQ(moved.Empty(), empty);
  EXPECT_EQ(moved.ItemLists().size(), 3U);
}

TEST(Item, OneLineNameDropsEveryLineBreak) {
  const struct {
    const char* name;
    const char* oneLine;
  } cases[] = {
      {"腕時計", "腕時計"},
      {"DJ用\nターンテーブル", "DJ用ターンテーブル"},
      {"占い師\n宝条の\n水晶玉", "占い師宝条の水晶玉"},
      {"", ""},
  };
  for (const auto& c : cases) {
    Item item;
    item.itemName = c.name;
    EXPECT_EQ(item.ItemNameOneLine(), c.oneLine) << c.name;
    // The line breaks are dropped from the returned text only; the stored name keeps them.
    EXPECT_EQ(item.ItemName(), c.name);
  }
}

}  // namespace
