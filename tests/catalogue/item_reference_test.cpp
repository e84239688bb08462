/*
 * Checks that a goods record turned into JSON by ToJson is found again by FromJson as the very
 * same pointer in the same database. Each test starts from two listed records. A listed good is
 * stored as its asset name, the empty item as a marker, and no item as JSON null.
 */
#include "catalogue/item_reference.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_loader.h"
#include "platform/log.h"

namespace {

class ItemReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Item shirt;
    shirt.assetName = "tshirt1";
    shirt.itemName = "シンプルなTシャツ";
    first = items.Add(shirt);
    Item ring;
    ring.assetName = "ring1";
    second = items.Add(ring);
  }
  ItemDataBase items;
  // Both pointers are used after the second Add, so adding a record must not move an earlier one.
  const Item* first = nullptr;
  const Item* second = nullptr;
};

TEST_F(ItemReferenceTest, EveryKindOfReferenceLeadsBackToTheSameRecord) {
  // The cast gives the list one element type; a bare nullptr would stop its deduction.
  for (const Item* item : {first, second, items.Empty(), static_cast<const Item*>(nullptr)}) {
    // Going through text shows that the reference survives being written out and parsed.
    const nlohmann::json stored = nlohmann::json::parse(ItemReference::ToJson(item, items).dump());
    EXPECT_EQ(ItemReference::FromJson(stored, items), item) << stored.dump();
  }
  EXPECT_EQ(ItemReference::ToJson(second, items), "ring1");
  EXPECT_TRUE(ItemReference::ToJson(nullptr, items).is_null());
}

TEST_F(ItemReferenceTest, TheEmptyMarkerCanNeverBeAnAssetName) {
  EXPECT_FALSE(CatalogueLoader::IsValidAssetName(std::string(ItemReference::kEmptyMarker)));
  EXPECT_EQ(ItemReference::ToJson(items.Empty(), items), std::string(ItemReference::kEmptyMarker));
}

TEST_F(ItemReferenceTest, UnknownReferencesYieldNoItemAndAWarning) {
  RecordingLogSink log;
  ScopedLogSink scoped(log);
  EXPECT_EQ(ItemReference::FromJson("watch9", items), nullptr);
  EXPECT_EQ(ItemReference::FromJson(3, items), nullptr);
  Item stranger;
  stranger.assetName = "tshirt1";  // same name as a listed item, but not the listed record
  EXPECT_TRUE(ItemReference::ToJson(&stranger, items).is_null());
  // One warning for each failed lookup: the unknown name, the number and the unlisted record.
  EXPECT_EQ(log.Lines().size(), 3U);
  EXPECT_TRUE(log.Contains("watch9"));
}

}  // namespace
