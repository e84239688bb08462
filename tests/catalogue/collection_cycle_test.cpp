#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/get_item_box.h"
#include "catalogue/goto_gem_shop_dialog.h"
#include "catalogue/skip_collect_dialog.h"
#include "catalogue/toritate_anim.h"
#include "item_scene_fixture.h"
#include "platform/animator.h"
#include "platform/bindings.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/device_clock.h"
#include "platform/image.h"
#include "platform/recording_audio.h"
#include "platform/text.h"
#include "platform/toggle.h"
#include "platform/toggle_group.h"
#include "presentation/dialog_motion.h"
#include "presentation/sound_manager.h"
#include "state/saved_date_time.h"
#include "story/story_manager.h"
#include "tutorial/tab_panel_manager.h"

namespace {

constexpr double kDt = 1.0 / 60;
// Entry 4 of the effects list that BuildCollection sets up, 20 + 4.
const char* const kFanfare = "effect 24";

// Dereferences the parse result, so the text has to be a valid display time.
DateTime At(const char* text) { return *DateTime::ParseDisplayText(text); }

// Builds a closed dialog with a text, two buttons and a closing motion of 0.2 seconds. Kind has to
// offer animator, dialogText, buttons and Inactivate().
template <class Kind>
Kind& BuildDialog(Scene& scene, const std::string& name) {
  GameObject& window = scene.CreateRoot(name);
  window.AnchorAt({0, 0}, {720, 1280}, {360, 640});
  window.AddComponent<Image>();
  auto& group = window.AddComponent<CanvasGroup>();
  auto& animator = window.AddComponent<Animator>();
  GameObject& panel = window.CreateChild("Panel");
  auto& motion = window.AddComponent<DialogMotion>();
  motion.animator = &animator;
  motion.window = &panel;
  motion.group = &group;
  motion.closeSeconds = 0.2f;
  auto& dialog = window.AddComponent<Kind>();
  dialog.animator = &animator;
  dialog.dialogText = &panel.CreateChild("Text").AddComponent<Text>();
  for (int i = 0; i < 2; ++i) dialog.buttons.push_back(&panel.CreateChild("Button" + std::to_string(i)).AddComponent<Button>());
  // Closing has two stages: the motion plays, and its end event hides the window through
  // Inactivate. The subscription goes into a Bindings component on the same window, because the
  // lambda refers to the dialog there.
  window.AddComponent<Bindings>().Add(motion.onCloseEnd.Subscribe([&dialog] { dialog.Inactivate(); }));
  window.SetActive(false);
  return dialog;
}

// The goods scene with the timed collection's screen: four tabs (the collection tab in view unless told), the
// sound manager (effect n is clip 20 + n, music n clip 10 + n), three result boxes, the take and skip buttons and
// their two dialogs, and the district list. 新宿 has goods of every rarity from 1 to 6 ("r1" … "r6") after the
// fixture's own two of rarity 1; 渋谷 only the watch.
class CollectionCycleTest : public ItemSceneTest {
 protected:
  void SetUp() override {
    ItemSceneTest::SetUp();
    // Begins at 2, because the fixture's own goods already cover rarity 1.
    for (int rarity = 2; rarity <= 6; ++rarity) {
      Item item;
      item.assetName = "r" + std::to_string(rarity);
      item.itemName = item.assetName;
      item.itemSprite = "item_" + item.assetName;
      item.areaName = AreaName::新宿;
      item.rarity = rarity;
      item.value = 5;
      item.salesGoal = 3;
      rare.push_back(items.Add(item));
    }
    // A manual clock stands still while frames are stepped, so the tests decide how much device
    // time passes.
    engine.SetDeviceClock(DeviceClock::Manual(At("2026/01/01 09:00:00")));
    SaveStore::SetInt("wholeStoryNum", 1);
    extraBuild = [this](Scene& scene, GameObject& system) { BuildCollection(scene, system); };
  }

  void BuildCollection(Scene& scene, GameObject& system) {
    auto& sound = system.AddComponent<SoundManager>();
    sound.SetExecutionOrder(-95);
    sound.bgm = {10, 11, 12, 13, 14};
    sound.se = {20, 21, 22, 23, 24, 25, 26};
    // The story's progress decides the lottery's first draws; the fixture's player is past the first episode.
    system.AddComponent<StoryManager>().SetExecutionOrder(-65);
    auto& tabs = system.AddComponent<TabPanelManager>();
    GameObject& bar = scene.CreateRoot("Tabs");
    auto& group = bar.AddComponent<ToggleGroup>();
    for (int i = 0; i < 4; ++i) {
      auto& toggle = bar.CreateChild("Tab" + std::to_string(i)).AddComponent<Toggle>();
      toggle.SetGroup(&group);
      // Set without a notification, so that building the scene does not count as a tab change,
      // which would take a waiting result and switch the music.
      toggle.SetIsOnWithoutNotify(i == firstTab);
      tabs.toggle.push_back(&toggle);
    }
    ItemManager& manager = *system.GetComponent<ItemManager>();
    manager.itemBoxMode = mode;
    // One good a second in the bag, which the counts in the bag test rely on.
    manager.generateItemInterval = 1.0f;
    manager.skipGemCost = 2;
    GameObject& screen = scene.CreateRoot("Collection");
    for (int i = 0; i < 3; ++i) {
      GameObject& box = screen.CreateChild("Box" + std::to_string(i));
      auto& result = box.AddComponent<GetItemBox>();
      result.numOfItemText = &box.CreateChild("Count").AddComponent<Text>();
      result.inBoxItemImage = &box.CreateChild("Picture").AddComponent<Image>();
      manager.getItemBox.push_back(&result);
    }
    manager.remainingTimeText = &screen.CreateChild("Time").AddComponent<Text>();
    manager.remainingTimeGauge = &screen.CreateChild("Gauge").AddComponent<Image>();
    manager.getItemButton = &screen.CreateChild("Take").AddComponent<Button>();
    manager.skipButton = &screen.CreateChild("Skip").AddComponent<Button>();
    manager.inProgressObjects.push_back(&screen.CreateChild("InProgress"));
    manager.completedObjects.push_back(&screen.CreateChild("Completed"));
    manager.badge = &screen.CreateChild("Badge");
    manager.skipDialog = &BuildDialog<SkipCollectDialog>(scene, "Skip");
    manager.gotoGemShopDialog = &BuildDialog<GotoGemShopDialog>(scene, "GemShop");
    system.GetComponent<AreaManager>()->huntingPlaceView = &screen.CreateChild("Districts");
    GameObject& street = screen.CreateChild("Street");
    auto& anim = street.AddComponent<ToritateAnim>();
    anim.anim = &street.AddComponent<Animator>();
    for (int i = 0; i < 3; ++i) anim.collecters.push_back(&street.CreateChild("Collecter" + std::to_string(i)));
    manager.toritateAnim = &anim;
  }

  // Steps whole frames and leaves the device clock alone. Adding 0.5 rounds to the nearest count:
  // 2.5 seconds are 150 frames, even if the division comes out slightly below 150.
  void Seconds(double seconds) {
    for (int frames = static_cast<int>(seconds / kDt + 0.5); frames > 0; --frames) engine.Step(kDt);
  }
  // Returns the recorded sounds and empties the record. A call whose result is dropped therefore
  // clears away what was heard before the part under test.
  std::vector<std::string> Heard() { return dynamic_cast<RecordingAudio&>(engine.audio()).TakeLines(); }
  int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  TabPanelManager& Tabs() { return *engine.scenes().Find<TabPanelManager>(); }
  // Switches through the toggle as a player would, then steps one frame so that what follows the
  // tab can react.
  void SwitchTab(int tab) {
    Tabs().toggle[static_cast<std::size_t>(tab)]->SetIsOn(true);
    engine.Step(kDt);
  }
  // The player chooses a district: the question's confirmation switches to the collecting music, and the
  // countdown starts from the device clock's now.
  void Choose(AreaName name) {
    engine.scenes().Find<SoundManager>()->PlayBgm(2);
    Areas().SetCurrentPlace(name);
    engine.Step(kDt);
  }
  // Every district's weights.
  void Weights(std::vector<float> weights) {
    for (Area& area : areas.areaList) area.itemProvability = weights;
  }
  // The current district, without starting anything.
  void Current(AreaName name) {
    Areas().currentAreaName = name;
    Areas().currentArea = areas.FindArea(name);
  }
  // The fallback "none" tells a key that was never stored from one stored with empty lists.
  std::string Stored(const char* key) { return SaveStore::GetString(key, "none"); }
  // getItemDict is a sequence of pairs, so the good is searched for by its pointer. 0 means that
  // it is not in the result.
  std::int32_t Units(const Item* item) {
    const auto& result = Items().getItemDict;
    auto found = std::find_if(result.begin(), result.end(), [item](const auto& e) { return e.first == item; });
    return found == result.end() ? 0 : found->second;
  }

  std::vector<const Item*> rare;
  // BuildCollection reads this and mode while it builds the scene, so a test has to change them
  // before Start.
  int firstTab = TabPanelManager::kHuntingTab;
  ItemManager::ItemBoxMode mode = ItemManager::ItemBoxMode::Yamikin;
};

// The countdown always comes from the stored start and the device clock: whatever happened meanwhile (the game
// closed, the clock moved either way), the first step after a resume shows the right time or completes.
TEST_F(CollectionCycleTest, TheCountdownComesFromTheStoredStartAndTheDeviceClock) {
  struct Case {
    AreaName district;
    double secondsAway;  // device-clock seconds from the start to the resume
    std::int32_t remaining;
    const char* text;
  };
  const Case cases[] = {
      {AreaName::新宿, 10.5, 20, "残り 0分20秒"},  // 19.5 rounds to the even 20
      {AreaName::新宿, 11.5, 18, "残り 0分18秒"},  // 18.5 rounds to the even 18
      {AreaName::渋谷, 0.0, 60, "残り 1分0秒"},
      // The clock was put back: the collection starts over from now, never longer than its full length (it once
      // showed 2分5秒 here, and 130 years back overflowed the count).
      {AreaName::渋谷, -65.0, 60, "残り 1分0秒"},
      {AreaName::渋谷, -130 * 365.25 * 86400, 60, "残り 1分0秒"},
      {AreaName::原宿, 30.0, 60, "残り 1分0秒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AreaNameText(c.district)) + " after " + std::to_string(c.secondsAway));
    engine.SetDeviceClock(DeviceClock::Manual(At("2026/01/01 09:00:00")));
    Start();
    Choose(c.district);
    Restart();
    engine.deviceClock().Advance(c.secondsAway);
    // What the start's restore does.
    Areas().LoadCurrentPlace();
    Items().ResumeCountDown();
    engine.Step(kDt);
    EXPECT_EQ(Items().remainingTime, c.remaining);
    EXPECT_EQ(Items().remainingTimeText->text, c.text);
    EXPECT_FALSE(Items().Completed());
  }
}

TEST_F(CollectionCycleTest, AResumeLongAfterTheEndCompletesAtOnceWithOneLottery) {
  // All the weight lies on the last entry, rarity 1, so in 新宿 each draw gives the T-shirt and the
  // result is certain.
  Weights({0, 0, 0, 0, 0, 1});
  Start();
  Player().numOfCollector.SetValue(2);
  Choose(AreaName::新宿);
  Restart();
  // 600 seconds are twenty times the 30 that 新宿 takes, yet only one lottery may follow from them.
  engine.deviceClock().Advance(600);
  Areas().LoadCurrentPlace();
  Items().ResumeCountDown();
  engine.Step(kDt);
  EXPECT_TRUE(Items().Completed());
  // −1 means finished. 0 is still part of the countdown, being shown for its last second.
  EXPECT_EQ(Items().remainingTime, -1);
  // Two collectors draw once each, with one unit a draw.
  EXPECT_EQ(Units(tshirt), 2);
  EXPECT_EQ(Items().getItemBox[0]->numOfItemText->text, "2");
  // Another resume before taking shows the same result, with no new draws.
  Restart();
  Areas().LoadCurrentPlace();
  Items().ResumeCountDown();
  engine.Step(kDt);
  ASSERT_EQ(Items().getItemDict.size(), 1u);
  EXPECT_EQ(Units(tshirt), 2);
  EXPECT_EQ(Items().getItemBox[0]->numOfItemText->text, "2");
}

TEST_F(CollectionCycleTest, TheCountdownShowsZeroForASecondThenCompletes) {
  Start();
  Choose(AreaName::新宿);
  EXPECT_EQ(Items().remainingTimeText->text, "残り 0分30秒");
  EXPECT_FLOAT_EQ(Items().remainingTimeGauge->fillAmount, 0.0f);
  Seconds(15);
  EXPECT_EQ(Items().remainingTimeText->text, "残り 0分15秒");
  // 15 of the 30 seconds are over. The gauge fills up from 0 as time passes.
  EXPECT_FLOAT_EQ(Items().remainingTimeGauge->fillAmount, 0.5f);
  Seconds(15);
  EXPECT_EQ(Items().remainingTimeText->text, "残り 0分0秒");
  EXPECT_TRUE(Items().inProgressObjects[0]->activeSelf());
  // Zero stays in view for a second before the completion, so a countdown of 30 seconds ends after
  // 31. This is why other tests wait 32 seconds for 新宿 and 62 for 渋谷.
  Seconds(1);
  EXPECT_TRUE(Items().Completed());
  EXPECT_FALSE(Items().inProgressObjects[0]->activeSelf());
  EXPECT_TRUE(Items().completedObjects[0]->activeSelf());
  EXPECT_TRUE(Items().badge->activeSelf());
  EXPECT_FALSE(Items().collectionTask.Running());
}

// Each weight table puts the draw in one entry; entry e gives rarity 6 − e. Until the first story episode is cleared
// every draw is of rarity 1, whatever the weights.
TEST_F(CollectionCycleTest, TheLotteryDrawsTheRarityOfTheWeightedEntry) {
  struct Case {
    std::vector<float> weights;
    int storyCleared;
    int rarity;
  };
  // The last two cases repeat the weights of the first two with no episode cleared, which turns
  // their rarities 6 and 4 into 1.
  const Case cases[] = {
      {{1, 0, 0, 0, 0, 0}, 1, 6},
      {{0, 0, 1, 0, 0, 0}, 1, 4},
      {{0, 0, 0, 0, 0, 1}, 1, 1},
      {{1, 0, 0, 0, 0, 0}, 0, 1},
      {{0, 0, 1, 0, 0, 0}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rarity) + " with episodes cleared: " + std::to_string(c.storyCleared));
    Weights(c.weights);
    SaveStore::SetInt("wholeStoryNum", c.storyCleared);
    Start();
    // Sets the district without choosing it, so no countdown runs and the direct call below is the
    // only lottery.
    Current(AreaName::新宿);
    Player().numOfCollector.SetValue(4);
    // Emptied first, so that what it holds afterwards comes from this one call.
    Items().getItemDict.clear();
    Items().RoteryItems();
    ASSERT_EQ(Items().getItemDict.size(), 1u);
    EXPECT_EQ(Items().getItemDict[0].first->Rarity(), c.rarity);
    // Four collectors make four equal draws, which end up as one entry of 4 units and not as four
    // entries.
    EXPECT_EQ(Items().getItemDict[0].second, 4);
  }
}

TEST_F(CollectionCycleTest, TheWeightsShareTheDrawsAndTheLuckyCharmFavoursTheRareEntries) {
  Weights({1, 1, 1, 1, 1, 95});
  Start();
  Current(AreaName::新宿);
  Items().SetProverbility();
  EXPECT_EQ(Items().proverbility, (std::vector<float>{1, 1, 1, 1, 1, 95}));
  Player().hasLuckyItem.SetValue(true);
  Items().SetProverbility();
  // The charm lifts the two rarest entries from 1 to 5 and the third from 1 to 2, and leaves the
  // rest alone. The first three entries together go from 3 in 100 to 12 in 109.
  EXPECT_EQ(Items().proverbility, (std::vector<float>{5, 5, 2, 1, 1, 95}));

  // Seeded: 400 draws at (1, 1, 1, 1, 1, 95) give mostly the common goods, and every draw counts.
  Player().hasLuckyItem.SetValue(false);
  Player().numOfCollector.SetValue(400);
  // A fixed seed makes the draws the same on each run.
  engine.random().Seed(7);
  Items().getItemDict.clear();
  Items().RoteryItems();
  std::int32_t total = 0;
  for (const auto& [item, units] : Items().getItemDict) total += units;
  EXPECT_EQ(total, 400);
  // About 95 in 100 draws should be common, 380 of 400. The bounds leave room around that, and the
  // upper one demands at least one rarer good.
  EXPECT_GE(Units(tshirt), 360);
  EXPECT_LT(Units(tshirt), 400);
}

TEST_F(CollectionCycleTest, OneDrawPerCollectorEachWorthTheYieldAndEqualDrawsShareABox) {
  Weights({0, 0, 0, 0, 0, 1});
  Start();
  Player().numOfCollector.SetValue(3);
  Player().getItemYield.SetValue(2);
  Choose(AreaName::新宿);
  Seconds(32);
  ASSERT_EQ(Items().getItemDict.size(), 1u);
  // 3 collectors × a yield of 2 = 6 units, in one box.
  EXPECT_EQ(Units(tshirt), 6);
  EXPECT_EQ(Items().getItemBox[0]->numOfItemText->text, "6");
  EXPECT_TRUE(Items().getItemBox[0]->inBoxItemImage->gameObject().activeSelf());
  EXPECT_EQ(Items().getItemBox[0]->inBoxItemImage->sprite, "item_tshirt1");
  // The result is stored as two lists of equal length, with goods under their asset names. A
  // restart brings a waiting result back without another lottery.
  EXPECT_EQ(Stored("getItemDictionary"), R"({"keys":["tshirt1"],"values":[6]})");
}

TEST_F(CollectionCycleTest, ADistrictWithoutTheDrawnRarityFallsBackToItsFirstCommonGoods) {
  // Asks for rarity 6, while 渋谷 has only the watch, of rarity 1. The draw still yields a good, and
  // the log says that the wanted one was not found.
  Weights({1, 0, 0, 0, 0, 0});
  Start();
  Choose(AreaName::渋谷);
  Seconds(62);
  EXPECT_EQ(Units(watch), 1);
  EXPECT_TRUE(log.Contains("設定アイテムが見つかりません"));
}

TEST_F(CollectionCycleTest, TakingMovesTheResultIntoTheBelongingsAndTheLibrary) {
  Weights({0, 0, 0, 0, 0, 1});
  Start();
  Choose(AreaName::新宿);
  Seconds(32);
  Heard();
  Items().getItemButton->SimulatePress();
  engine.Step(kDt);
  EXPECT_EQ(Items().NumOfItems(tshirt), 1);
  EXPECT_TRUE(Items().libraryItemDictionary.Contains(items.ItemId(tshirt)));
  EXPECT_TRUE(Items().getItemDict.empty());
  // Taking writes empty lists over the stored result, so a restart cannot hand out the same goods
  // again.
  EXPECT_EQ(Stored("getItemDictionary"), R"({"keys":[],"values":[]})");
  EXPECT_EQ(Items().getItemBox[0]->numOfItemText->text, "");
  EXPECT_FALSE(Items().getItemBox[0]->inBoxItemImage->gameObject().activeSelf());
  EXPECT_TRUE(Areas().huntingPlaceView->activeSelf());
  EXPECT_FALSE(Items().badge->activeSelf());
  EXPECT_EQ(SaveStore::GetInt("isWaitingSelectPlace", 0), 1);
  const std::vector<std::string> heard = Heard();
  // Effect 20 is entry 0 of the effects and music 11 entry 1 of the music. Each has to be heard
  // exactly once for one press.
  EXPECT_EQ(Count(heard, "effect 20"), 1);
  EXPECT_EQ(Count(heard, "music 11"), 1);
  // A second press has nothing left to take.
  Items().getItemButton->SimulatePress();
  EXPECT_EQ(Items().NumOfItems(tshirt), 1);
}

TEST_F(CollectionCycleTest, AnyTabChangeTakesAWaitingResult) {
  Weights({0, 0, 0, 0, 0, 1});
  Start();
  Choose(AreaName::新宿);
  Seconds(32);
  SwitchTab(TabPanelManager::kSaleTab);
  // Leaving the tab has the same effect as the take button, so the result is not lost and not
  // given twice.
  EXPECT_EQ(Items().NumOfItems(tshirt), 1);
  EXPECT_TRUE(Items().getItemDict.empty());
}

// A tab change during the countdown takes nothing and leaves one countdown running; the music follows the tab.
TEST_F(CollectionCycleTest, ATabChangeDuringTheCountdownLeavesItRunningOnce) {
  Start();
  Choose(AreaName::新宿);
  Seconds(5);
  Heard();
  SwitchTab(TabPanelManager::kSaleTab);
  EXPECT_EQ(Count(Heard(), "music 11"), 1);
  SwitchTab(TabPanelManager::kHuntingTab);
  EXPECT_EQ(Count(Heard(), "music 12"), 1);
  // Compared as a difference, because the tab switches step frames of their own. Two countdowns at
  // once would take off 6 instead of 3.
  const std::int32_t before = Items().remainingTime;
  Seconds(3);
  EXPECT_EQ(Items().remainingTime, before - 3);
  EXPECT_TRUE(Items().getItemDict.empty());
}

TEST_F(CollectionCycleTest, ChoosingAnotherDistrictRestartsFromNowAndTheSameOneKeepsCounting) {
  Start();
  Choose(AreaName::新宿);
  Seconds(10);
  Choose(AreaName::新宿);
  // 30 − 10: choosing the running district again does not set the time back to 30.
  EXPECT_EQ(Items().remainingTime, 20);
  engine.deviceClock().Advance(10);
  Choose(AreaName::渋谷);
  EXPECT_EQ(Items().remainingTime, 60);
  // Only the 10 seconds from Advance are in the stored start. The 10 seconds of frames stepped
  // before did not move the device clock.
  EXPECT_EQ(Stored("startCountdownTime"), "2026/01/01 09:00:10");
  Seconds(4);
  EXPECT_EQ(Items().remainingTime, 56);
}

TEST_F(CollectionCycleTest, SkipChargesOnceAndCompletes) {
  Weights({0, 0, 0, 0, 0, 1});
  Start();
  // Exactly the price of one skip, skipGemCost = 2.
  Player().gem.SetValue(2);
  Choose(AreaName::新宿);
  Items().skipButton->SimulatePress();
  engine.Step(kDt);
  auto& skip = *Items().skipDialog;
  ASSERT_TRUE(skip.gameObject().activeSelf());
  Heard();
  skip.buttons[0]->SimulatePress();
  // A second tap while the window shrinks.
  skip.buttons[0]->SimulatePress();
  Seconds(1);
  EXPECT_EQ(Player().gem.Value(), 0);
  EXPECT_TRUE(Items().Completed());
  EXPECT_EQ(Units(tshirt), 1);
  EXPECT_FALSE(skip.gameObject().activeSelf());
  const std::vector<std::string> heard = Heard();
  EXPECT_EQ(Count(heard, "effect 22"), 1);
  EXPECT_EQ(Count(heard, kFanfare), 1);
}

TEST_F(CollectionCycleTest, TooFewFingersOpenTheFingerShopNoticeAndChargeNothing) {
  Start();
  // One less than the skip costs, so the press opens the notice in place of the skip dialog.
  Player().gem.SetValue(1);
  Choose(AreaName::新宿);
  Items().skipButton->SimulatePress();
  engine.Step(kDt);
  EXPECT_FALSE(Items().skipDialog->gameObject().activeSelf());
  ASSERT_TRUE(Items().gotoGemShopDialog->gameObject().activeSelf());
  Items().gotoGemShopDialog->buttons[1]->SimulatePress();
  Seconds(1);
  EXPECT_EQ(Player().gem.Value(), 1);
  EXPECT_FALSE(Items().Completed());
}

TEST_F(CollectionCycleTest, TheFanfarePlaysOnceForAResultCompletedOnTheCollectionTab) {
  Start();
  Choose(AreaName::新宿);
  Heard();
  // Well past the completion after 31 seconds, so a fanfare that repeated itself would be counted.
  Seconds(40);
  EXPECT_EQ(Count(Heard(), kFanfare), 1);
  // The flag is true while a fanfare is still to come: playing it clears the flag, and taking the
  // result sets it again for the next one.
  EXPECT_FALSE(Tabs().fanfaleFlg);
  Items().GetItem();
  EXPECT_TRUE(Tabs().fanfaleFlg);
  // The next result has its own fanfare.
  Choose(AreaName::新宿);
  Seconds(40);
  EXPECT_EQ(Count(Heard(), kFanfare), 1);
}

TEST_F(CollectionCycleTest, AResultCompletedOnAnotherTabPlaysNoFanfare) {
  firstTab = TabPanelManager::kSaleTab;
  Start();
  Choose(AreaName::新宿);
  Heard();
  Seconds(40);
  EXPECT_EQ(Count(Heard(), kFanfare), 0);
  // Still set, because the fanfare was not played while another tab was in view.
  EXPECT_TRUE(Items().fanfaleFlg());
}

TEST_F(CollectionCycleTest, TheBagFillsUpToItsCapacityAndNoFurtherAndAnewForTheNextDistrict) {
  // In this mode goods are generated one by one into a bag while the countdown runs.
  mode = ItemManager::ItemBoxMode::TreasureHunt;
  Start();
  Choose(AreaName::新宿);
  EXPECT_FALSE(Areas().huntingPlaceView->activeSelf());
  Seconds(2.5);
  // With a good each second, 2.5 seconds give those of the first and the second.
  EXPECT_EQ(Items().ExistingItemCount(), 2);
  Seconds(20);
  // Twenty more seconds would bring far more than 5 goods, so the bag's capacity has to stop them.
  EXPECT_EQ(Items().ExistingItemCount(), 5);
  // The next district empties the bag and only one generator fills it again.
  Choose(AreaName::渋谷);
  EXPECT_EQ(Items().ExistingItemCount(), 0);
  Seconds(2.5);
  // If the first district's generator were still running as well, there would be 4 goods after 2.5
  // seconds.
  EXPECT_EQ(Items().ExistingItemCount(), 2);
}

// The figures: one per collector, walking while the countdown runs and the collection tab is in view.
TEST_F(CollectionCycleTest, TheCollectorsWalkWhileTheCountdownRunsAndTheirTabIsInView) {
  Start();
  ToritateAnim& anim = *Items().toritateAnim;
  auto shown = [&anim] {
    int count = 0;
    for (GameObject* figure : anim.collecters) count += figure->activeSelf() ? 1 : 0;
    return count;
  };
  Choose(AreaName::新宿);
  EXPECT_EQ(shown(), 1);
  EXPECT_FALSE(anim.anim->GetBool("idle"));
  EXPECT_TRUE(anim.anim->ConsumeTrigger("toritate"));
  Player().numOfCollector.SetValue(2);
  // No frame is stepped in between, so the figures have to follow the number of collectors at
  // once.
  EXPECT_EQ(shown(), 2);
  SwitchTab(TabPanelManager::kSaleTab);
  // Away from the tab the animator is halted through its speed, so the figures can go on where
  // they stopped. The idle flag belongs to the end of the countdown, checked last.
  EXPECT_EQ(anim.anim->speed, 0.0f);
  SwitchTab(TabPanelManager::kHuntingTab);
  EXPECT_EQ(anim.anim->speed, 1.0f);
  Seconds(32);
  EXPECT_TRUE(anim.anim->GetBool("idle"));
}

}  // namespace
