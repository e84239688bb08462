#include "market/shopper_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalogue/shopper_data_base.h"
#include "goals/dialog_base.h"
#include "market/background_manager.h"
#include "market/market_scene_fixture.h"
#include "platform/device_clock.h"
#include "platform/task_scheduler.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"
#include "state/saved_date_time.h"

namespace {

class ShopperManagerTest : public MarketSceneTest {};

}  // namespace

// A picked entry waits catalogue size − 2 spawns before it can come by chance again, so any N − 1 consecutive
// spawns are all different and the next repeats the first of them or the one entry not yet seen. The visiting
// story character's entry never comes, nor the entry of the looks it wears: entry 4 or 8 comes in their place,
// whatever their own counters say.
TEST_F(ShopperManagerTest, RecentShoppersAreBlockedAndTheVisitingCharacterGivesWayToEntryFourOrEight) {
  struct Case {
    const char* name;
    int catalogue;          // 0 early, 1 late
    const char* visiting;   // "" for none
    const char* worn;       // the looks the visitor wears, "" for its own
    int visitorIndex;       // its entry, -1 when it has none
    int wornIndex;          // the worn looks' entry, -1 when none
  };
  const Case cases[] = {
      {"early, no visitor", 0, "", "", -1, -1},
      {"late, no visitor", 1, "", "", -1, -1},
      {"early, まゆみ visits", 0, "まゆみ", "", 0, -1},
      {"late, 竜也 visits", 1, "竜也", "", 5, -1},
      {"late, まゆみ visits in her changed looks", 1, "まゆみ", "まゆみ整形後", 12, 0},
      {"early, a visitor who is no shopper", 0, "まゆみ整形後", "", -1, -1},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopperManager& shoppers = Shoppers();
    shoppers._shopperDataBase[0] = &content_->catalogue.shoppers[static_cast<std::size_t>(c.catalogue)];
    shoppers.InitializeCountToSameShopper();
    const auto n = static_cast<int>(shoppers.ShopperDataBaseInUse()->ShopperLists().size());
    ASSERT_EQ(n, 13);
    const CharacterName visiting =
        c.visiting[0] == '\0' ? CharacterName::Null : ParseCharacterName(c.visiting).value();
    const CharacterName worn = c.worn[0] == '\0' ? CharacterName::Null : ParseCharacterName(c.worn).value();
    std::vector<int> picks;
    for (int i = 0; i < 400; ++i) picks.push_back(shoppers.PickShopperIndex(visiting, worn));
    if (c.visitorIndex >= 0) {
      EXPECT_EQ(std::count(picks.begin(), picks.end(), c.visitorIndex), 0);
      if (c.wornIndex >= 0) {
        EXPECT_EQ(std::count(picks.begin(), picks.end(), c.wornIndex), 0);
      }
      // Its share of the spawns goes to entries 4 and 8, which therefore come more often than any other.
      const auto fours = std::count(picks.begin(), picks.end(), 4) + std::count(picks.begin(), picks.end(), 8);
      const auto ones = std::count(picks.begin(), picks.end(), 1) + std::count(picks.begin(), picks.end(), 2);
      EXPECT_GT(fours, ones);
      continue;
    }
    for (std::size_t i = 0; i + static_cast<std::size_t>(n) <= picks.size(); ++i) {
      const std::set<int> window(picks.begin() + static_cast<long>(i), picks.begin() + static_cast<long>(i) + n - 1);
      ASSERT_EQ(window.size(), static_cast<std::size_t>(n - 1)) << "spawns " << i << "…" << i + n - 2;
      const int next = picks[i + static_cast<std::size_t>(n) - 1];
      EXPECT_TRUE(next == picks[i] || window.count(next) == 0) << "spawn " << i + n - 1 << " repeated " << next;
    }
  }
}

// The fever's interval comes from the mats in use; the fever sets certain purchases, fast walking and a spread
// of 0.5 s, and gives the five values back after 20 s. Interval rewards during the fever wait for its end and are
// then applied one by one; what the fever will give back is stored at once, so an app that ends meanwhile keeps it.
TEST_F(ShopperManagerTest, FeverIntervalFollowsTheMatsInUseAndRewardsDuringItWaitForItsEnd) {
  const std::pair<int, float> table[] = {{1, 0.6F}, {2, 0.6F}, {3, 0.5F}, {4, 0.4F}, {5, 0.25F}, {6, 0.15F}, {7, 0.6F}};
  for (const auto& [mats, interval] : table) {
    SCOPED_TRACE("mats in use: " + std::to_string(mats));
    Start(4, std::min(mats, 6));
    Player().saleBoxNum.SetValue(mats);
    ShopperManager& shoppers = Shoppers();
    const float before = shoppers.intervalToGenerateShopper;
    shoppers.StartFever();
    EXPECT_TRUE(shoppers.IsFever());
    EXPECT_FLOAT_EQ(shoppers.intervalToGenerateShopper, interval);
    EXPECT_FLOAT_EQ(shoppers.deltaTimeToGenerateShopper, 0.5F);
    EXPECT_FLOAT_EQ(shoppers.probabilityToShopping, 1.0F);
    EXPECT_FLOAT_EQ(shoppers.probabilityToPurchase, 1.0F);
    EXPECT_FLOAT_EQ(shoppers.shopperMoveSpeed, 5.0F);
    if (mats != 3) continue;
    // Two rewards during the fever: the fever's interval stays until it ends; the stored one is already shorter.
    shoppers.ReduceShopperInterval(0);
    shoppers.ReduceShopperInterval(0);
    EXPECT_FLOAT_EQ(shoppers.intervalToGenerateShopper, interval);
    EXPECT_EQ(shoppers.FeverEndCallReduceShopperInterval, 2);
    EXPECT_FLOAT_EQ(SaveStore::GetFloat(ShopperManager::IntervalKey, -1.0F), before - 0.3125F);
    Run(19.9);
    EXPECT_TRUE(shoppers.IsFever());
    Run(0.2);
    EXPECT_FALSE(shoppers.IsFever());
    EXPECT_FLOAT_EQ(shoppers.intervalToGenerateShopper, before - 0.3125F);
    EXPECT_FLOAT_EQ(SaveStore::GetFloat(ShopperManager::IntervalKey, -1.0F), before - 0.3125F);
    EXPECT_EQ(shoppers.FeverEndCallReduceShopperInterval, 0);
    EXPECT_FLOAT_EQ(shoppers.probabilityToPurchase, content_->values.shoppers.probabilityToPurchase);
    EXPECT_FLOAT_EQ(shoppers.shopperMoveSpeed, content_->values.shoppers.shopperMoveSpeed);
    EXPECT_TRUE(Object(std::string(kSale) + "/FeverButton").activeSelf());
    // Outside a fever a reward applies at once, and the next start loads it.
    shoppers.ReduceShopperInterval(0);
    Start();
    EXPECT_FLOAT_EQ(Shoppers().intervalToGenerateShopper, before - 3 * 0.15625F);
  }
}

// The market's music turns into the fever's for as long as the fever lasts, even when asked for again; the
// market's comes back at its end.
TEST_F(ShopperManagerTest, FeverMusicHoldsAgainstTheMarketsAndGivesWayAtTheEnd) {
  Start();
  Heard();
  Shoppers().StartFever();
  SoundManager::Instance()->PlayBgm(1);
  EXPECT_EQ(Heard(), std::vector<std::string>{"music 4"});
  Run(20.1);
  EXPECT_EQ(Heard(), std::vector<std::string>{"music 1"});
}

// Short of fingers the yes offers the finger shop, charges nothing and leaves the question open; with enough, it
// charges once, however often the closing question is pressed again.
TEST_F(ShopperManagerTest, FeverIsRefusedWithoutFingersAndChargedOnce) {
  Start();
  const std::string question = std::string(kDialogs) + "/YesNoDialog";
  const std::string refusal = std::string(kDialogs) + "/GotoGemShopDialog";
  const int price = content_->values.fever.needFingerNum;
  Player().gem.SetValue(price - 1);
  ButtonAt(std::string(kSale) + "/FeverButton").SimulatePress();
  Run(0.5);
  ASSERT_TRUE(Object(question).activeSelf());
  EXPECT_EQ(Object(question + "/Panel/Text").GetComponent<Text>()->text, content_->values.fever.questionText);
  ButtonAt(question + "/Panel/YesButton").SimulatePress();
  Run(0.5);
  EXPECT_TRUE(Object(refusal).activeSelf());
  EXPECT_EQ(Object(refusal + "/Panel/Text").GetComponent<Text>()->text, content_->values.collection.gotoGemShopText);
  EXPECT_TRUE(Object(question).activeSelf());
  EXPECT_EQ(Player().gem.Value(), price - 1);
  EXPECT_FALSE(Shoppers().IsFever());
  ButtonAt(refusal + "/Panel/NoButton").SimulatePress();
  Run(0.5);

  Player().gem.SetValue(2 * price);
  ButtonAt(question + "/Panel/YesButton").SimulatePress();
  ButtonAt(question + "/Panel/YesButton").SimulatePress();
  Run(0.05);
  ButtonAt(question + "/Panel/YesButton").SimulatePress();
  Run(0.5);
  EXPECT_EQ(Player().gem.Value(), price);
  EXPECT_EQ(SaveStore::GetInt("gem", -1), price);
  EXPECT_TRUE(Shoppers().IsFever());
  EXPECT_FALSE(Object(question).activeSelf());
  EXPECT_FALSE(Object(std::string(kSale) + "/FeverButton").activeSelf());
}

// In the tutorial no spawn task runs and no shopper comes; after it, shoppers come on their own.
TEST_F(ShopperManagerTest, NoShopperComesDuringTheTutorial) {
  for (const auto& [tutrialNum, comes] : {std::pair{1, false}, std::pair{4, true}}) {
    SCOPED_TRACE("tutrialNum " + std::to_string(tutrialNum));
    Start(tutrialNum);
    EXPECT_EQ(Shoppers()._shopperTask.Running(), comes);
    Run(3 * content_->values.shoppers.initialIntervalToGenerateShopper);
    EXPECT_EQ(Object(std::string(kSale) + "/Shoppers").children().empty(), !comes);
  }
}

// Time away while the fever panel is up earns nothing; once the fever is over, half of it counts again.
TEST_F(ShopperManagerTest, TimeAwayDuringAFeverCountsForNothing) {
  engine.SetDeviceClock(DeviceClock::Manual(SavedDateTime::FromText("2026/01/01 09:00:00", DateTime())));
  Start();
  BackgroundManager& background = *BackgroundManager::Instance();
  struct Case {
    const char* what;
    bool fever;
    double credited;
  };
  for (const Case& c : {Case{"in a fever", true, 0.0}, Case{"after it", false, 300.0}}) {
    SCOPED_TRACE(c.what);
    if (c.fever) Shoppers().StartFever();
    if (!c.fever) Run(20.5);
    ASSERT_EQ(Shoppers().IsFever(), c.fever);
    engine.Pause();
    engine.deviceClock().Advance(600);
    engine.Resume();
    EXPECT_NEAR(background.elapsedSecond, c.credited, 1.0);
  }
}
