#include "market/sale_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/item.h"
#include "goals/dialog_manager.h"
#include "market/market_scene_fixture.h"
#include "platform/button.h"
#include "platform/device_clock.h"
#include "platform/game_object.h"
#include "platform/local_ad_mediation.h"
#include "platform/text.h"
#include "services/ad_manager.h"
#include "state/save_store.h"
#include "state/saved_date_time.h"

namespace {

// The offline-sales dialog of the game scene, opened with the sales of two units of the first goods.
class SaleDialogTest : public MarketSceneTest {
 protected:
  SaleDialog& Open(int multiplySalesValue = 1) {
    Start();
    Run(kFrame * 2);  // the rewarded video has loaded
    Player().multiplySalesValue.SetValue(multiplySalesValue);
    Player().money.SetValue(0);
    const Item* item = content_->catalogue.items.ItemById(0);
    unit = item->Value() * multiplySalesValue;
    DialogManager::Instance()->AddSalesAttr(item);
    DialogManager::Instance()->AddSalesAttr(item);
    DialogManager::Instance()->DequeueDialogQueue();
    return *DialogManager::Instance()->saleDialog;
  }
  void Press(const char* button) { ButtonAt(std::string(kDialogs) + "/SaleDialog/Panel/" + button).SimulatePress(); }
  bool Up() { return Object(std::string(kDialogs) + "/SaleDialog").activeSelf(); }
  LocalAdMediation& Service() { return dynamic_cast<LocalAdMediation&>(engine.ads()); }

  std::int32_t unit = 0;
};

}  // namespace

// The plain button pays the sum shown once; the video pays three times that sum, the sales multiplier already in
// it. The money arrives with the coins that fly from the message to the counter.
TEST_F(SaleDialogTest, TheSumIsPaidOnceOrThreeTimesAfterAWatchedVideo) {
  struct Case {
    const char* button;
    int multiplySalesValue;
    int times;
  };
  for (const Case& c : {Case{"TakeButton", 1, 1}, Case{"AdButton", 1, 3}, Case{"AdButton", 2, 3}}) {
    SCOPED_TRACE(std::string(c.button) + " x" + std::to_string(c.multiplySalesValue));
    SaleDialog& dialog = Open(c.multiplySalesValue);
    ASSERT_TRUE(Up());
    EXPECT_EQ(dialog.salestext->text, "放置中の売上:\n" + std::to_string(2 * unit) + "万円");
    Press(c.button);
    Run(kFrame * 2);
    EXPECT_EQ(Player().money.Value(), 0) << "paid before the coins have flown from the message";
    EXPECT_EQ(DialogManager::Instance()->salesAttr.salesNum, 2) << "stored until credited";
    Run(1.0);
    EXPECT_FALSE(Up());
    EXPECT_EQ(Player().money.Value(), 2 * unit * c.times);
    EXPECT_EQ(SaveFile::Store().GetString("salesAttr"),
              R"({"DialogType":0,"salesNum":0,"salesTotalValue":0,"item":null,"gemNum":0})");
    Press("TakeButton");
    Press("AdButton");
    Run(1.0);
    EXPECT_EQ(Player().money.Value(), 2 * unit * c.times) << "a closed dialog pays nothing more";
    engine.scenes().UnloadAll();
    SaveFile::Release();
  }
}

// A video closed early pays nothing and the dialog stays; the plain button still pays the single sum. A payout that
// arrives after the plain button has paid adds nothing.
TEST_F(SaleDialogTest, AVideoThatDoesNotPayLeavesTheSingleSum) {
  Open();
  Service().SetNextRewardedOutcome(RewardedOutcome::Close);
  Press("AdButton");
  Run(1.0);
  EXPECT_TRUE(Up());
  EXPECT_EQ(Player().money.Value(), 0);

  Press("AdButton");  // this one will pay, but the player takes the single sum before the video shows
  Press("TakeButton");
  Run(1.0);
  EXPECT_FALSE(Up());
  EXPECT_EQ(Player().money.Value(), 2 * unit);
  EXPECT_FALSE(static_cast<bool>(AdManager::Instance()->callback)) << "the video did pay out";
}

// A second tap on the video button while the first video plays asks for nothing more, and the sum is paid three
// times once, not six. Sales added while the dialog is up (the app went away and came back) are not in its sum:
// they stay pending and are announced when the first sum has landed.
TEST_F(SaleDialogTest, TheTripleIsPaidOnceAndLaterSalesWaitForTheirOwnDialog) {
  SaleDialog& dialog = Open();
  Press("AdButton");
  Press("AdButton");
  DialogManager::Instance()->AddSalesAttr(content_->catalogue.items.ItemById(0));
  Run(0.3);
  EXPECT_FALSE(Up());
  EXPECT_TRUE(dialog.IsSettling()) << "the coins are flying";
  EXPECT_EQ(Player().money.Value(), 0);
  Run(1.0);
  EXPECT_EQ(Player().money.Value(), 2 * unit * 3);
  EXPECT_EQ(DialogManager::Instance()->salesAttr.salesNum, 1);
  ASSERT_TRUE(Up()) << "the later sale has its own announcement";
  EXPECT_EQ(dialog.salestext->text, "放置中の売上:\n" + std::to_string(unit) + "万円");
  Press("TakeButton");
  Run(1.0);
  EXPECT_EQ(Player().money.Value(), 2 * unit * 3 + unit);
  EXPECT_EQ(DialogManager::Instance()->salesAttr.salesNum, 0);
}

// Time away during a fever, or a clock set back, sells nothing and opens no dialog; plain time away opens it.
TEST_F(SaleDialogTest, NoSalesDialogAfterAFeverOrAClockSetBack) {
  struct Case {
    const char* what;
    bool fever;
    double secondsAway;
    bool opens;
  };
  for (const Case& c : {Case{"time away", false, 600, true}, Case{"a fever on", true, 600, false},
                        Case{"a clock set back", false, -600, false}}) {
    SCOPED_TRACE(c.what);
    SaveStore::DeleteAll();
    engine.SetDeviceClock(DeviceClock::Manual(SavedDateTime::FromText("2026/01/01 09:00:00", DateTime())));
    Start(4, 6, {{0, 10}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
    Run(1.5);  // the time seen running is stored
    if (c.fever) Shoppers().StartFever();
    Run(kFrame);
    engine.Pause();
    engine.deviceClock().Advance(c.secondsAway);
    engine.Resume();
    Run(kFrame);
    EXPECT_EQ(Up(), c.opens);
    EXPECT_EQ(DialogManager::Instance()->salesAttr.salesNum, c.opens ? 10 : 0) << "the ten units sold, not yet paid";
    engine.scenes().UnloadAll();
    SaveFile::Store().Clear();
    SaveFile::Release();
  }
}
