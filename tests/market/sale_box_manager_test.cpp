#include "market/sale_box_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/item_controller.h"
#include "catalogue/item_scene_fixture.h"
#include "market/mat_row_fixture.h"
#include "market/sale_box.h"
#include "platform/text.h"
#include "scenes/main/mat_template.h"

namespace {

// Six mats in the row, the player owning three (the fixture's starting mats).
class SaleBoxManagerTest : public ItemSceneTest {
 protected:
  void SetUp() override {
    ItemSceneTest::SetUp();
    engine.templates().Register(MatTemplate::Name, &MatTemplate::Build);
    extraBuild = [this](Scene& scene, GameObject& system) {
      BuildMatRow(engine, scene, system, items);
    };
  }

  SaleBoxManager& Mats() { return *engine.scenes().Find<SaleBoxManager>(); }
  SaleBox& Mat(std::size_t i) { return *Mats().saleBoxList[i]; }
  // The mats as the restore at start fills them from the save file.
  void Restore() {
    Mats().LoadSaleBoxItemDatas();
    Mats().UpdateSaleBoxContents();
  }
  void Store(const std::vector<SaleBoxItemData>& records) {
    SaveFile::SetList("saleBoxItemDatas", records);
    SaveFile::Save();
  }
  static std::string Saved() {
    const std::string* text = SaveFile::Store().Find("saleBoxItemDatas");
    return text != nullptr ? *text : "";
  }
};

}  // namespace

TEST_F(SaleBoxManagerTest, MatsAreRestoredFromTheirRecordsAndSavedBackIndexByIndex) {
  Store({{0, 4}, {-1, 0}, {2, 0}, {1, 7}, {-1, 0}, {-1, 0}});
  Start();
  Restore();
  // A record of 0 units is an empty mat whatever its goods; mat 3 is filled although it is not shown.
  const std::vector<std::pair<const Item*, std::string>> expected = {
      {tshirt, "4"}, {nullptr, ""}, {nullptr, ""}, {liquor, "7"}, {nullptr, ""}, {nullptr, ""}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("mat " + std::to_string(i));
    EXPECT_EQ(Mat(i).ItemOnSale(), expected[i].first);
    EXPECT_EQ(Mat(i).numOfItemText->text, expected[i].second);
  }
  EXPECT_EQ(Mat(0).gameObject().children().front()->name(), "itemController") << "the picture lies beneath the count";
  EXPECT_EQ((std::vector<bool>{true, true, true, false, false, false}),
            (std::vector<bool>{Mat(0).gameObject().activeSelf(), Mat(1).gameObject().activeSelf(),
                               Mat(2).gameObject().activeSelf(), Mat(3).gameObject().activeSelf(),
                               Mat(4).gameObject().activeSelf(), Mat(5).gameObject().activeSelf()}));
  // Shown and holding goods: mat 0 only.
  EXPECT_EQ(Mats().inItemBoxList(), std::vector<SaleBox*>{&Mat(0)});

  // Sold out by a purchase: no picture, no count, saved as empty. Buying a mat shows mat 3 with its goods.
  Mat(0).numOfItemsInSaleBox.SetValue(0);
  Mats().SaveItemInSaleBox();
  EXPECT_EQ(Mat(0).inBoxItemObject, nullptr);
  EXPECT_EQ(Mat(0).numOfItemText->text, "");
  EXPECT_EQ(Saved(), R"({"target":[{"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0},)"
                     R"({"itemId":1,"itemNum":7},{"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0}]})");
  Player().saleBoxNum.SetValue(4);
  EXPECT_TRUE(Mat(3).gameObject().activeSelf());
  EXPECT_EQ(Mats().inItemBoxList(), std::vector<SaleBox*>{&Mat(3)});

  Restart();
  Restore();
  EXPECT_EQ(Mat(3).ItemOnSale(), liquor);
  EXPECT_EQ(Mat(3).numOfItemText->text, "7");
  EXPECT_TRUE(Mat(3).gameObject().activeSelf());
}

TEST_F(SaleBoxManagerTest, EmptyingAnEmptyMatRaisesNothingAndBrokenRecordsLeaveOnlyTheirMatEmpty) {
  Start();
  int changes = 0;
  Subscription listening = Mat(1).numOfItemsInSaleBox.Subscribe([&changes](std::int32_t) { ++changes; }, true);
  Mat(1).ResetSaleBox();
  EXPECT_EQ(changes, 0);

  // Mat 1's record is not a record, mat 2 names goods the catalogue lost, and one record is missing.
  SaveFile::Store().SetString("saleBoxItemDatas",
                              R"({"target":[{"itemId":2,"itemNum":3},{"itemNum":5},{"itemId":30,"itemNum":2},)"
                              R"({"itemId":0,"itemNum":1},{"itemId":-1,"itemNum":0}]})");
  log.Clear();
  Restore();
  EXPECT_EQ(Mats().saleBoxItemDatas, (std::vector<SaleBoxItemData>{{2, 3}, {-1, 0}, {-1, 0}, {0, 1}, {-1, 0}, {-1, 0}}));
  EXPECT_EQ(Mat(0).ItemOnSale(), watch);
  EXPECT_EQ(Mat(3).ItemOnSale(), tshirt);
  EXPECT_TRUE(log.Contains("mat 1 left empty"));
  EXPECT_TRUE(log.Contains("mat 2 left empty"));
  EXPECT_TRUE(log.Contains("5 records for 6 mats"));
}

TEST_F(SaleBoxManagerTest, ReturnedGoodsGoBackToTheBelongingsAndTheMatIsSavedEmpty) {
  Store({{1, 6}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
  Start();
  Restore();
  Items().ReturnItem(&Mat(0));
  EXPECT_EQ(Items().NumOfItems(liquor), 6);
  EXPECT_EQ(Mat(0).ItemOnSale(), nullptr);
  EXPECT_EQ(Mats().saleBoxItemDatas[0], SaleBoxItemData(-1, 0));
  Items().ReturnItem(&Mat(0));  // nothing left to return
  EXPECT_EQ(Items().NumOfItems(liquor), 6);
}

TEST_F(SaleBoxManagerTest, AStoryTakesFromTheBelongingsFirstThenFromTheMatsLastFirst) {
  // The only two mats with Tシャツ hold 3 each; 4 are held.
  Store({{0, 3}, {1, 2}, {0, 3}, {-1, 0}, {-1, 0}, {-1, 0}});
  Start();
  Restore();
  Items().SetNumOfItems(tshirt, 4);
  EXPECT_TRUE(Items().HasItems({{tshirt, 10}}));
  EXPECT_FALSE(Items().HasItems({{tshirt, 11}}));
  Items().RemoveItems({{tshirt, 8}});
  EXPECT_EQ(Items().NumOfItems(tshirt), 0);
  EXPECT_EQ(Mat(2).numOfItemsInSaleBox.Value(), 0);
  EXPECT_EQ(Mat(0).numOfItemsInSaleBox.Value(), 2);
  EXPECT_EQ(Mat(1).numOfItemsInSaleBox.Value(), 2) << "other goods stay";
  Items().RemoveItems({{tshirt, 2}});
  EXPECT_EQ(Mat(0).ItemOnSale(), nullptr);
  EXPECT_EQ(Mats().saleBoxItemDatas[0], SaleBoxItemData(-1, 0));
  EXPECT_EQ(Mats().saleBoxItemDatas[1], SaleBoxItemData(1, 2));

  // 10 asked, 4 held and the only two mats holding 3 each: everything goes, and a shortfall is simply not taken.
  Store({{0, 3}, {0, 3}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
  Restore();
  Items().SetNumOfItems(tshirt, 4);
  Items().RemoveItems({{tshirt, 10}});
  EXPECT_EQ(Items().NumOfItems(tshirt), 0);
  EXPECT_EQ(Mats().saleBoxItemDatas[0], SaleBoxItemData(-1, 0));
  EXPECT_EQ(Mats().saleBoxItemDatas[1], SaleBoxItemData(-1, 0));
  Items().RemoveItems({{tshirt, 3}});
  EXPECT_EQ(Items().NumOfItems(tshirt), 0);

  // Goods on a hidden mat do not count for a request: 2 held and 3 on a shown mat cover 5, not 6.
  Items().SetNumOfItems(liquor, 0);
  Store({{-1, 0}, {1, 3}, {-1, 0}, {1, 9}, {-1, 0}, {-1, 0}});
  Restore();
  Items().SetNumOfItems(liquor, 2);
  EXPECT_TRUE(Items().HasItems({{liquor, 5}}));
  EXPECT_FALSE(Items().HasItems({{liquor, 6}}));
}
