#include <gtest/gtest.h>

#include <string>

#include "goals/dia_get_panel.h"
#include "market/market_scene_fixture.h"
#include "market/money_bag.h"
#include "platform/device_clock.h"
#include "platform/local_ad_mediation.h"
#include "platform/text.h"
#include "services/ad_manager.h"
#include "services/gift_box.h"
#include "services/reward_ad_button.h"
#include "state/save_store.h"
#include "state/saved_date_time.h"

namespace {

// The gift box and the money bag of the game scene, on a device clock that moves with the frames.
class RewardButtonsTest : public MarketSceneTest {
 protected:
  void SetUp() override {
    MarketSceneTest::SetUp();
    engine.SetDeviceClock(DeviceClock::Manual(SavedDateTime::FromText("2026/01/01 09:00:00", DateTime())));
  }
  void Open() {
    Start();
    Step(kFrame * 2);  // the rewarded video has loaded
  }
  // Runs the game with the device clock following, as on a phone.
  void Step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      engine.deviceClock().Advance(kFrame);
      engine.Step(kFrame);
    }
  }
  // The app closed and opened again on the same stores.
  void Restart() {
    engine.scenes().UnloadAll();
    SaveFile::Release();
    Start();
  }
  GiftBox& Gift() { return *Object(std::string(kSale) + "/GiftBox").GetComponent<GiftBox>(); }
  MoneyBag& Bag() { return *Object(std::string(kSale) + "/MoneyBag").GetComponent<MoneyBag>(); }
  static bool Ready(const RewardAdButton& b) {
    return b.rewardAdButton->interactable && !b.countDownText->gameObject().activeSelf();
  }
  static std::string Shown(const RewardAdButton& b) {
    return b.countDownText->gameObject().activeSelf() ? b.countDownText->text : "";
  }
  bool Up(const char* dialog) { return Object(std::string(kDialogs) + "/" + dialog).activeSelf(); }
  void PressGift() { Gift().rewardAdButton->SimulatePress(); }
  void PressYes() { ButtonAt(std::string(kDialogs) + "/YesNoDialog/Panel/YesButton").SimulatePress(); }
  LocalAdMediation& Service() { return dynamic_cast<LocalAdMediation&>(engine.ads()); }

  // Asks for the gift and watches the video to its payout.
  void TakeGift() {
    PressGift();
    PressYes();
    Step(0.5);
  }
};

}  // namespace

// Never used: ready at once, no countdown. The yes plays a video; its payout grants the fingers, announces "x2",
// stores the moment and starts the rest at 02:00, counted down once a second; the box is ready again 120 s on.
TEST_F(RewardButtonsTest, TheGiftPaysAfterAWatchedVideoAndThenRests) {
  Open();
  ASSERT_TRUE(Ready(Gift()));
  const std::int32_t gem = Player().gem.Value();
  Heard();
  PressGift();
  EXPECT_EQ(Heard(), std::vector<std::string>{"effect 0"});
  ASSERT_TRUE(Up("YesNoDialog"));
  EXPECT_EQ(Object(std::string(kDialogs) + "/YesNoDialog/Panel/Text").GetComponent<Text>()->text,
            "短い動画を見て、\n指をゲットしますか？");
  PressYes();
  EXPECT_EQ(Player().gem.Value(), gem) << "nothing before the video has paid out";
  EXPECT_FALSE(Up("DiaGetPanel"));
  Step(0.5);
  EXPECT_EQ(Player().gem.Value(), gem + 2);
  ASSERT_TRUE(Up("DiaGetPanel"));
  EXPECT_EQ(Gift().diaGetPanel->dialogText->text, "x2");
  EXPECT_EQ(SavedDateTime::FromBinaryText(SaveStore::GetString("GiftBox"), DateTime()), Gift().lastTapTime);
  EXPECT_EQ(Shown(Gift()), "02:00");
  EXPECT_FALSE(Gift().rewardAdButton->interactable);
  Step(1.0);
  EXPECT_EQ(Shown(Gift()), "01:59");
  Step(118.0);
  EXPECT_EQ(Shown(Gift()), "00:01");
  Step(1.0);
  EXPECT_TRUE(Ready(Gift()));
  EXPECT_EQ(Player().gem.Value(), gem + 2);
}

// No video to show, or one closed early: nothing granted, no rest stored, the box stays usable. A tap on a
// resting box does nothing at all.
TEST_F(RewardButtonsTest, NoPayoutGrantsNothingAndARestingBoxTakesNoTap) {
  Open();
  const std::int32_t gem = Player().gem.Value();
  Service().SetFill(false);  // the video already loaded plays; the next one never loads
  Service().SetNextRewardedOutcome(RewardedOutcome::Close);
  TakeGift();
  Step(30.0);
  TakeGift();
  EXPECT_EQ(Player().gem.Value(), gem);
  EXPECT_FALSE(SaveStore::HasKey("GiftBox"));
  EXPECT_TRUE(Ready(Gift()));

  Service().SetFill(true);
  Step(70.0);  // a video has loaded again
  TakeGift();
  ASSERT_EQ(Player().gem.Value(), gem + 2);
  Gift().diaGetPanel->CloseDialog();
  Heard();
  PressGift();
  EXPECT_TRUE(Heard().empty());
  EXPECT_FALSE(Up("YesNoDialog"));
}

// Two taps of the yes in one frame ask for one video and pay once; a second payout for the same rest (a late
// answer of the service) grants nothing more.
TEST_F(RewardButtonsTest, TwoTapsPayOnce) {
  Open();
  const std::int32_t gem = Player().gem.Value();
  PressGift();
  PressYes();
  PressYes();
  Step(0.5);
  EXPECT_EQ(Player().gem.Value(), gem + 2);
  Gift().getGem();
  EXPECT_EQ(Player().gem.Value(), gem + 2);
}

// The video pays out after the game scene was left (and opened anew): the old box is gone, nothing is granted
// and the new box does not start resting.
TEST_F(RewardButtonsTest, APayoutAfterTheSceneWasLeftCreditsNothing) {
  Open();
  const std::int32_t gem = Player().gem.Value();
  PressGift();
  PressYes();
  engine.scenes().LoadSceneNow(MainScene::Name);
  Step(0.5);
  EXPECT_FALSE(static_cast<bool>(AdManager::Instance()->callback)) << "the video did pay out";
  EXPECT_EQ(Player().gem.Value(), gem);
  EXPECT_TRUE(Ready(Gift()));
  EXPECT_FALSE(SaveStore::HasKey("GiftBox"));
}

// The rest is measured on the device clock from the stored moment: a clock moved forward ends it, a clock moved
// back lengthens it by that much, and a clock moved back past the moment of use restarts the full rest from now
// (never longer than its own length).
TEST_F(RewardButtonsTest, AClockChangeDuringTheRest) {
  struct Case {
    const char* what;
    double move;
    const char* shown;  // at the next second's count
    double readyAfter;
  };
  for (const Case& c : {Case{"forward", 200.0, "", 0.0}, Case{"back a little", -10.0, "01:39", 99.0},
                        Case{"back an hour", -3600.0, "02:00", 120.0}}) {
    SCOPED_TRACE(c.what);
    SaveStore::DeleteAll();
    Open();
    TakeGift();
    Step(30.0);
    engine.deviceClock().Advance(c.move);
    Step(1.0);
    EXPECT_EQ(Shown(Gift()), c.shown);
    if (c.readyAfter > 0.0) {
      Step(c.readyAfter - 1.0);
      EXPECT_FALSE(Ready(Gift()));
      Step(1.0);
    }
    EXPECT_TRUE(Ready(Gift()));
    engine.scenes().UnloadAll();
    SaveFile::Release();
  }
}

// Each button rests as long as its own designer value says: the gift box initialAdGetRemainingTime, the money bag
// moneyBagRemainingTime (of "gifts" in data/scene/main.json).
TEST_F(RewardButtonsTest, EachButtonRestsForItsOwnDesignerValue) {
  const int giftRest = content_->values.gifts.initialAdGetRemainingTime;
  const int bagRest = content_->values.gifts.moneyBagRemainingTime;
  Open();
  EXPECT_EQ(Gift().initialAdGetRemainingTime, giftRest);
  EXPECT_EQ(Bag().initialAdGetRemainingTime, bagRest);
  Bag().rewardAdButton->SimulatePress();
  TakeGift();
  Step(giftRest + 0.5);
  EXPECT_TRUE(Ready(Gift()));
  EXPECT_EQ(Ready(Bag()), bagRest <= giftRest);
  Step(bagRest - giftRest);
  EXPECT_TRUE(Ready(Bag()));
}

// The rest goes on across a restart, from the stored moment; a stored moment ahead of the clock counts as now.
TEST_F(RewardButtonsTest, TheRestGoesOnAcrossARestart) {
  Open();
  Bag().rewardAdButton->SimulatePress();
  TakeGift();
  Step(49.7);
  Restart();
  // The bag rests for its own designer value (gifts.moneyBagRemainingTime), the gift box for 120 s.
  const int bagRest = Bag().initialAdGetRemainingTime;
  ASSERT_GE(bagRest, 120);
  EXPECT_EQ(Shown(Bag()), RewardAdButton::RemainingText(bagRest - 50));
  EXPECT_EQ(Shown(Gift()), "01:10");
  EXPECT_FALSE(Bag().rewardAdButton->interactable);
  Step(69.0);
  EXPECT_FALSE(Ready(Bag()));
  EXPECT_FALSE(Ready(Gift()));
  Step(1.0);
  EXPECT_TRUE(Ready(Gift()));
  if (bagRest > 120) {
    EXPECT_FALSE(Ready(Bag()));
    Step(bagRest - 121.0);
    EXPECT_FALSE(Ready(Bag()));
    Step(1.0);
  }
  EXPECT_TRUE(Ready(Bag()));

  engine.deviceClock().Advance(-3600);
  SaveStore::SetString("MoneyBag", SavedDateTime::ToBinaryText(engine.deviceClock().Now().AddSeconds(3000)));
  Restart();
  EXPECT_EQ(Shown(Bag()), RewardAdButton::RemainingText(bagRest));
}

// The bag gives a fifth of the next district's price (the last price from fifteen districts on) times the sales
// multiplier, after the coins' flight and half a second more; two taps in one frame take it once.
TEST_F(RewardButtonsTest, TheMoneyBagPaysAFifthOfTheNextDistrictAfterItsCoins) {
  struct Case {
    int openedPlaceNum;
    int multiplySalesValue;
    std::int32_t paid;
  };
  for (const Case& c : {Case{1, 1, 24}, Case{1, 2, 48}, Case{15, 1, 220000}, Case{20, 1, 220000}}) {
    SCOPED_TRACE(c.openedPlaceNum);
    SaveStore::DeleteAll();
    Open();
    Player().openedPlaceNum.SetValue(c.openedPlaceNum);
    Player().multiplySalesValue.SetValue(c.multiplySalesValue);
    Player().money.SetValue(0);
    ASSERT_TRUE(Ready(Bag()));
    Bag().rewardAdButton->SimulatePress();
    Bag().rewardAdButton->SimulatePress();
    EXPECT_EQ(Shown(Bag()), RewardAdButton::RemainingText(Bag().initialAdGetRemainingTime));
    EXPECT_TRUE(log_.Contains("placeIndex" + std::to_string(std::min(c.openedPlaceNum, 15))));
    Step(1.0);
    EXPECT_EQ(Player().money.Value(), 0) << "the money comes after the coins (0.6 s) and half a second";
    Step(0.2);
    EXPECT_EQ(Player().money.Value(), c.paid);
    Step(5.0);
    EXPECT_EQ(Player().money.Value(), c.paid);
    engine.scenes().UnloadAll();
    SaveFile::Release();
  }
}

TEST(RewardAdButton, RemainingTextShowsMinutesAndSecondsOfTheHour) {
  EXPECT_EQ(RewardAdButton::RemainingText(120), "02:00");
  EXPECT_EQ(RewardAdButton::RemainingText(59), "00:59");
  EXPECT_EQ(RewardAdButton::RemainingText(3700), "01:40");
  EXPECT_EQ(RewardAdButton::RemainingText(0), "00:00");
}
