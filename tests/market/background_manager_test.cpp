#include "market/background_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/item_controller.h"
#include "market/belongings_fixture.h"
#include "platform/device_clock.h"
#include "platform/text.h"
#include "state/saved_date_time.h"

namespace {

DateTime At(const std::string& text) { return SavedDateTime::FromText(text, DateTime()); }

class BackgroundManagerTest : public BelongingsSceneTest {
 protected:
  void SetUp() override {
    BelongingsSceneTest::SetUp();
    engine.SetDeviceClock(DeviceClock::Manual(At("2026/01/01 09:00:00")));
    moreBuild = [this](Scene&, GameObject& system) {
      auto& background = system.AddComponent<BackgroundManager>();
      background.SetExecutionOrder(-30);
      background.itemDataBase = &items;
    };
  }
  BackgroundManager& Background() { return *engine.scenes().Find<BackgroundManager>(); }
  // Whole seconds of frames; the device clock moves a second ahead at the start of each, so what is stored during
  // that second reads as its end.
  void Run(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      engine.deviceClock().Advance(1.0);
      for (int i = 0; i < 60; ++i) Frame();
    }
  }
  static std::string LastOnApp() { return SaveStore::GetString("lastOnAppTime", "(none)"); }
};

}  // namespace

// A session lays goods on a mat through the belongings view, chooses a district, fills the bag and queues
// announcements; the next start restores all of it, unless it starts in tutorial mode.
TEST_F(BackgroundManagerTest, AStartRestoresTheBagTheDistrictTheMatsAndTheQueuesOutsideTheTutorialOnly) {
  struct Case {
    const char* what;
    int tutrialNum;
    bool restored;
  };
  for (const Case& c : {Case{"normal start", 4, true}, Case{"tutorial start", 1, false}}) {
    SCOPED_TRACE(c.what);
    SaveStore::DeleteAll();
    SaveFile::Store().Clear();
    SaveStore::SetInt("tutrialNum", 4);
    Start();
    Areas().SetCurrentPlace(AreaName::渋谷);
    Items().GenerateItem(watch, false);
    Items().SetNumOfItems(tshirt, 7);
    View().selectingSaleBox = &Mat(0);
    View().belongingItemButtons.front()->SetItemToBox();
    Dialogs().EnqueueReward(liquor);
    Dialogs().EnqueueReview(1000);
    Dialogs().AddSalesAttr(tshirt);
    Frame();
    SaveStore::SetInt("tutrialNum", c.tutrialNum);
    Restart();

    EXPECT_EQ(Areas().currentArea != nullptr, c.restored);
    EXPECT_EQ(Areas().currentAreaName, c.restored ? AreaName::渋谷 : AreaName::新宿);
    EXPECT_EQ(Mat(0).ItemOnSale(), c.restored ? tshirt : nullptr);
    EXPECT_EQ(Mat(0).numOfItemText->text, c.restored ? "7" : "");
    EXPECT_EQ(Items().currentInBoxItemList, c.restored ? std::vector<const Item*>{watch} : std::vector<const Item*>{});
    EXPECT_EQ(Dialogs().rewardQueue.size(), c.restored ? 1u : 0u);
    EXPECT_EQ(Dialogs().reviewQueue.size(), c.restored ? 1u : 0u);
    EXPECT_EQ(Dialogs().salesAttr.salesNum, c.restored ? 1 : 0);
    // The mats are written back as they were rebuilt.
    EXPECT_EQ(SaveFile::Store().Find("saleBoxItemDatas")->substr(0, 35), R"({"target":[{"itemId":0,"itemNum":7})");
  }
}

TEST_F(BackgroundManagerTest, TheLastMomentOfPlayIsKeptEverySecondAndOnPauseAndTheTimeAwayIsHalved) {
  SaveStore::SetString("lastOnAppTime", "2026/01/01 08:00:00");
  Start();
  EXPECT_DOUBLE_EQ(Background().elapsedSecond, 1800.0) << "half of the hour away";
  // Read before it is written again, and written again at once, with the sales of that time away: a start cut
  // short after its first writes must not count the same hour twice.
  EXPECT_EQ(LastOnApp(), "2026/01/01 09:00:00");
  Frame();
  EXPECT_EQ(LastOnApp(), "2026/01/01 09:00:00");
  const char* const everySecond[] = {"2026/01/01 09:00:01", "2026/01/01 09:00:02", "2026/01/01 09:00:03"};
  for (const char* expected : everySecond) {
    Run(1);
    EXPECT_EQ(LastOnApp(), expected);
  }

  engine.Pause();
  EXPECT_EQ(LastOnApp(), "2026/01/01 09:00:03");
  engine.deviceClock().Advance(100);
  // Goods laid out while away from the view, as the shoppers leave them, are rebuilt from the records on return.
  Mats().saleBoxItemDatas = {{1, 4}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}};
  SaveFile::SetList("saleBoxItemDatas", Mats().saleBoxItemDatas);
  engine.Resume();
  EXPECT_NEAR(Background().elapsedSecond, 50.0, 1e-6);
  EXPECT_EQ(Mat(0).ItemOnSale(), liquor);
  EXPECT_EQ(Mat(0).numOfItemText->text, "4");

  // A clock set back gives no time away, never a negative one; no stored time gives none either.
  engine.Pause();
  engine.deviceClock().Advance(-30);
  engine.Resume();
  EXPECT_DOUBLE_EQ(Background().elapsedSecond, 0.0);
  SaveStore::DeleteAll();
  Background().LoadElapsedSecond();
  EXPECT_DOUBLE_EQ(Background().elapsedSecond, 0.0);
}

TEST_F(BackgroundManagerTest, InTheTutorialOnlyThePauseKeepsTheLastMomentOfPlay) {
  SaveStore::SetInt("tutrialNum", 1);
  Start();
  Run(3);
  EXPECT_EQ(LastOnApp(), "(none)");
  engine.Pause();
  EXPECT_EQ(LastOnApp(), "2026/01/01 09:00:03");
}
