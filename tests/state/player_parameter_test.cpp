/*
 * Checks the player's counters from the stored keys through the game to the labels. Each test
 * first stores "tutrialNum", which the start step depends on, then calls Start and works on the
 * component it returns; a later change must reach the store and the display without another frame.
 * Two stores are in play: SaveStore holds the counters and the "reviewed" mark, SaveFile the queue
 * of review requests. Both are reached through static calls, so the fixture points them at a
 * scratch folder and lets go of them afterwards.
 */
#include "state/player_parameter.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/area_data_base.h"
#include "catalogue/item_data_base.h"
#include "goals/dialog_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"
#include "tutorial/tutrial_manager.h"

namespace {

// A game scene with only what the counters touch: the tutorial's flag, the announcement queue, the labels and the
// figures. Designer values: 100 万円 and 10 fingers to start, mats 1 × 10, bag 10 + 5 per level up to 30, yield 2,
// review at 1000 万円.
class PlayerParameterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
    SaveFile::Configure(folder / "data", "Zem", "yamikin");
    areas.areaList.resize(16);
    engine.SetDataFolder(folder.Path());
    engine.scenes().Register("Main", [this](Scene& scene) { Build(scene); });
  }
  // SaveStore was handed the bare pointer of store, so it must drop it before the fixture's
  // members are destroyed.
  void TearDown() override {
    SaveFile::Release();
    SaveStore::Use(nullptr);
  }

  void Build(Scene& scene) {
    GameObject& system = scene.CreateRoot("System");
    system.AddComponent<TutrialManager>();
    system.AddComponent<DialogManager>().itemDataBase = &items;
    auto& p = system.AddComponent<PlayerParameter>();
    p.initialMoney = 100;
    p.initialGem = 10;
    p.initialSaleBoxNum = 1;
    p.initialSaleBoxCapacity = 10;
    p.initialCapacityOfItemBox = 10;
    p.addCapacityNum = 5;
    p.maxCapacityOfItemBox = 30;
    p.getItemYield.SetValue(2);
    p.reviewGoal = 1000;
    p.areaDataBase = &areas;
    p.moneyText = &system.CreateChild("Money").AddComponent<Text>();
    p.gemTexts = {&system.CreateChild("Gem").AddComponent<Text>(), &system.CreateChild("ShopGem").AddComponent<Text>()};
    p.debugText = &system.CreateChild("Debug").AddComponent<Text>();
    p.normalSabu = &system.CreateChild("NormalSabu");
    p.goldSabu = &system.CreateChild("GoldSabu");
    p.goldSabu->SetActive(false);
    p.omamori = &system.CreateChild("Omamori");
    p.omamori->SetActive(false);
  }

  // Loads the scene (again) and runs its first frame: the counters' start step.
  PlayerParameter& Start() {
    // The reference returned below belongs to the scene just built, so after a second Start the
    // one from the first must not be used again.
    engine.scenes().LoadSceneNow("Main");
    engine.Step(1.0 / 60);
    return *engine.scenes().Find<PlayerParameter>();
  }
  DialogManager& Dialogs() { return *engine.scenes().Find<DialogManager>(); }
  // -12345 stands for a missing key, so an unwritten key cannot pass for a stored 0 or 1.
  static std::int32_t Stored(const std::string& key) { return SaveStore::GetInt(key, -12345); }

  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  ItemDataBase items;
  AreaDataBase areas;
  RecordingLogSink log;
  ScopedLogSink logScope{log};
  // Declared last and so destroyed first, while the databases its scene points to and the log sink
  // still exist.
  Engine engine;
};

// The table rows and Read fill this by position; a field moved here must move in both, or numbers
// land under the wrong names.
struct Counters {
  std::int32_t saleBoxNum, saleBoxCapacity, money, gem, openedPlaceNum, capacityLevel, getItemYield, numOfCollector,
      multiplySalesValue;
  bool hasLuckyItem;
};

Counters Read(const PlayerParameter& p) {
  return {p.saleBoxNum.Value(),     p.saleBoxCapacity.Value(), p.money.Value(),          p.gem.Value(),
          p.openedPlaceNum.Value(), p.capacityLevel,           p.getItemYield.Value(),   p.numOfCollector.Value(),
          p.multiplySalesValue.Value(), p.hasLuckyItem.Value()};
}

}  // namespace

// With tutrialNum 4 the stored values are taken, and with 3 and an empty store the initial ones
// apply. With 2 the tutorial is still running, so stored progress such as money 12345 gives way to
// the initial 100, and that 100 overwrites it in the store.
TEST_F(PlayerParameterTest, StartLoadsTheStoredCountersOrBeginsAfreshInTheTutorialAndStoresThemAtOnce) {
  struct Case {
    const char* name;
    int tutrialNum;
    bool played;  // a player's counters are in the store
    Counters expected;
    std::int32_t storedCapacityLevel;  // -12345: absent
    // Money counts in units of 万円, and 10000 of them make one 億, so 12345 reads 1億2345万円.
    const char* moneyText;
    bool golden;
  };
  const Case cases[] = {
      {"normal start, played", 4, true, {3, 14, 12345, 7, 5, 4, 6, 2, 2, true}, 4, "1億2345万円", true},
      // Only the stored values that are absent fall back: the scene's yield of 2, 1 for the rest.
      {"normal start, nothing stored", 3, false, {1, 10, 100, 10, 1, 1, 2, 1, 1, false}, -12345, "100万円", false},
      // The yield survives the tutorial's reset; the level is reset in memory but stays stored as it was.
      {"tutorial start, played", 2, true, {1, 10, 100, 10, 1, 1, 6, 1, 1, false}, 4, "100万円", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStore::DeleteAll();
    SaveStore::SetInt("tutrialNum", c.tutrialNum);
    if (c.played) {
      // The 5 under hasLuckyItem checks that a number other than 1 reads as true; the start writes
      // it back as 1.
      const std::map<std::string, std::int32_t> played = {
          {"saleBoxNum", 3},   {"maxNumOfItemsInSaleBox", 14}, {"money", 12345},        {"gem", 7},
          {"openedPlace", 5},  {"capacityLevel", 4},           {"getItemYield", 6},     {"numOfCollector", 2},
          {"multiplySalesValue", 2}, {"hasLuckyItem", 5}};
      for (const auto& [key, value] : played) SaveStore::SetInt(key, value);
    }
    PlayerParameter& p = Start();
    const Counters got = Read(p);
    const Counters& want = c.expected;
    EXPECT_EQ(got.saleBoxNum, want.saleBoxNum);
    EXPECT_EQ(got.saleBoxCapacity, want.saleBoxCapacity);
    EXPECT_EQ(got.money, want.money);
    EXPECT_EQ(got.gem, want.gem);
    EXPECT_EQ(got.openedPlaceNum, want.openedPlaceNum);
    EXPECT_EQ(got.capacityLevel, want.capacityLevel);
    EXPECT_EQ(got.getItemYield, want.getItemYield);
    EXPECT_EQ(got.numOfCollector, want.numOfCollector);
    EXPECT_EQ(got.multiplySalesValue, want.multiplySalesValue);
    EXPECT_EQ(got.hasLuckyItem, want.hasLuckyItem);
    // Every observed counter is in the store right after the start, with the value in play.
    const std::map<std::string, std::int32_t> stored = {
        {"saleBoxNum", want.saleBoxNum}, {"maxNumOfItemsInSaleBox", want.saleBoxCapacity},
        {"money", want.money},           {"gem", want.gem},
        {"openedPlace", want.openedPlaceNum}, {"getItemYield", want.getItemYield},
        {"numOfCollector", want.numOfCollector}, {"multiplySalesValue", want.multiplySalesValue},
        {"hasLuckyItem", want.hasLuckyItem ? 1 : 0}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
    // The start does not write the level: with an empty store its key stays absent, and in the
    // tutorial the stored 4 remains beside a level of 1.
    EXPECT_EQ(Stored("capacityLevel"), c.storedCapacityLevel);
    EXPECT_EQ(p.moneyText->text, c.moneyText);
    for (const Text* label : p.gemTexts) EXPECT_EQ(label->text, std::to_string(want.gem));
    EXPECT_EQ(p.debugText->text, "アイテムボックス数:" + std::to_string(want.saleBoxNum) + "\nアイテムボックスの容量:" +
                                     std::to_string(want.saleBoxCapacity) + "\n開放済み地域数:" +
                                     std::to_string(want.openedPlaceNum));
    EXPECT_EQ(p.goldSabu->activeSelf(), c.golden);
    EXPECT_EQ(p.normalSabu->activeSelf(), !c.golden);
    EXPECT_EQ(p.omamori->activeSelf(), want.hasLuckyItem);
  }
}

// The rows share one player, so each builds on those above: money goes 100 + 7 = 107, + 7 × 2 =
// 121, + 14 = 135, - 35 = 100. AddMoneySaleDialog leaves the factor out, so its 14 is not doubled.
// Direct SetValue calls must store and refresh just as the Add methods do.
TEST_F(PlayerParameterTest, EveryOperationStoresItsCounterAndRefreshesItsDisplayTheMomentItChanges) {
  SaveStore::SetInt("tutrialNum", 4);
  PlayerParameter& p = Start();
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* key;
    std::int32_t stored;
  };
  // Starting from the initial values; the rows run in order, so the money rows see the factor set above them.
  const std::vector<Case> cases = {
      {"AddMoney", [&] { p.AddMoney(7); }, "money", 107},
      {"factor set directly", [&] { p.multiplySalesValue.SetValue(2); }, "multiplySalesValue", 2},
      {"AddMoney doubled", [&] { p.AddMoney(7); }, "money", 121},
      {"AddMoneySaleDialog keeps the total", [&] { p.AddMoneySaleDialog(14); }, "money", 135},
      {"money spent directly", [&] { p.money.SetValue(p.money.Value() - 35); }, "money", 100},
      {"AddGem", [&] { p.AddGem(3); }, "gem", 13},
      {"fingers spent directly", [&] { p.gem.SetValue(p.gem.Value() - 2); }, "gem", 11},
      {"AddSaleBoxCapacity", [&] { p.AddSaleBoxCapacity(4); }, "maxNumOfItemsInSaleBox", 14},
      {"AddCapacityLevel", [&] { p.AddCapacityLevel(1); }, "capacityLevel", 2},
      {"AddGetItemYield", [&] { p.AddGetItemYield(); }, "getItemYield", 3},
      {"AddNumOfCollector", [&] { p.AddNumOfCollector(); }, "numOfCollector", 2},
      {"GetLuckyItem", [&] { p.GetLuckyItem(); }, "hasLuckyItem", 1},
      {"a mat bought", [&] { p.saleBoxNum.SetValue(2); }, "saleBoxNum", 2},
      {"a district opened", [&] { p.openedPlaceNum.SetValue(3); }, "openedPlace", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(Stored(c.key), c.stored);
  }
  EXPECT_EQ(p.moneyText->text, "100万円");
  for (const Text* label : p.gemTexts) EXPECT_EQ(label->text, "11");
  EXPECT_EQ(p.debugText->text, "アイテムボックス数:2\nアイテムボックスの容量:14\n開放済み地域数:3");
  EXPECT_TRUE(p.goldSabu->activeSelf());
  EXPECT_FALSE(p.normalSabu->activeSelf());
  EXPECT_TRUE(p.omamori->activeSelf());

  // Back to the factor 1 and no charm: the decorations stay as they are.
  p.multiplySalesValue.SetValue(1);
  p.hasLuckyItem.SetValue(false);
  EXPECT_TRUE(p.goldSabu->activeSelf());
  EXPECT_TRUE(p.omamori->activeSelf());
  EXPECT_EQ(Stored("hasLuckyItem"), 0);

  // Setting a counter to the value it has is no change: nothing is stored.
  SaveStore::DeleteAll();
  // The store was just emptied, so only a new write could bring a key back. Money stays at 100 and
  // AddGem(0) leaves the gems at 11.
  p.money.SetValue(100);
  p.AddGem(0);
  EXPECT_FALSE(SaveStore::HasKey("money"));
  EXPECT_FALSE(SaveStore::HasKey("gem"));
}

// Neither the doubling nor the sum may wrap, or a large gain would turn the money negative. From
// 2147483637, a sale of 6 × 2 passes 2147483647 and stops there, while 5 × 2 meets it exactly; at
// the other end -2147483647 - 2 stops at -2147483648.
TEST_F(PlayerParameterTest, AdditionsStopAtTheEndsOfTheRangeAndTheMaximumIsShown) {
  SaveStore::SetInt("tutrialNum", 4);
  PlayerParameter& p = Start();
  struct Case {
    const char* name;
    std::int32_t money;
    std::int32_t factor;
    std::function<void()> add;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {"a sale at the maximum", INT_MAX, 1, [&] { p.AddMoney(5); }, INT_MAX},
      {"a doubled sale past the maximum", INT_MAX - 10, 2, [&] { p.AddMoney(6); }, INT_MAX},
      {"a sale whose doubling alone overflows", 0, 2, [&] { p.AddMoney(INT_MAX); }, INT_MAX},
      {"an offline total past the maximum", INT_MAX - 1, 1, [&] { p.AddMoneySaleDialog(2); }, INT_MAX},
      {"a sale that reaches the maximum exactly", INT_MAX - 10, 2, [&] { p.AddMoney(5); }, INT_MAX},
      {"a large refund below the minimum", INT_MIN + 1, 1, [&] { p.AddMoneySaleDialog(-2); }, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.money.SetValue(c.money);
    p.multiplySalesValue.SetValue(c.factor);
    c.add();
    EXPECT_EQ(p.money.Value(), c.expected);
    EXPECT_EQ(Stored("money"), c.expected);
  }
  p.money.SetValue(INT_MAX - 3);
  p.AddMoneySaleDialog(100);
  // The capped 2147483647 splits into 21 × 100000000, 4748 × 10000 and 3647, one group for each
  // unit.
  EXPECT_EQ(p.moneyText->text, "21兆4748億3647万円");

  p.gem.SetValue(INT_MAX - 1);
  p.AddGem(10);
  EXPECT_EQ(p.gem.Value(), INT_MAX);
  EXPECT_EQ(p.gemTexts[0]->text, "2147483647");
  p.saleBoxCapacity.SetValue(INT_MAX);
  p.AddSaleBoxCapacity(1);
  EXPECT_EQ(p.saleBoxCapacity.Value(), INT_MAX);
  p.capacityLevel = INT_MAX;
  p.AddCapacityLevel(1);
  EXPECT_EQ(p.capacityLevel, INT_MAX);
  // Five more per level would leave the 32-bit range at this level, so the limit of 30 has to hold
  // without a wrap.
  EXPECT_EQ(p.CapacityOfItemBox(), 30);
}

// Capacity is 10 + 5 × (level - 1), capped at 30: level 3 gives 20, level 5 reaches 30 exactly,
// and level 6 would give 35 but stays at 30.
TEST_F(PlayerParameterTest, BagCapacityGrowsPerLevelUpToItsMaximumAndTheDebugMaximumIsNotKept) {
  SaveStore::SetInt("tutrialNum", 4);
  PlayerParameter& p = Start();
  const std::pair<std::int32_t, std::int32_t> levels[] = {{1, 10}, {2, 15}, {3, 20}, {5, 30}, {6, 30}, {1000, 30}};
  for (const auto& [level, capacity] : levels) {
    p.capacityLevel = level;
    EXPECT_EQ(p.CapacityOfItemBox(), capacity) << "level " << level;
  }
  p.capacityLevel = 1;
  p.AddCapacityLevel(1);
  // The debug maximum acts on the running game alone. The store keeps the 2 written by
  // AddCapacityLevel, so the next start gives 10 + 5 = 15.
  p.MaximizeCapacityLevel();
  EXPECT_EQ(p.CapacityOfItemBox(), 30);
  EXPECT_EQ(Stored("capacityLevel"), 2);
  EXPECT_EQ(Start().CapacityOfItemBox(), 15);
}

// The request goes out when the money becomes greater than reviewGoal, and "reviewed" is stored
// with it. That mark stops later requests: it outlasts the drop to 10, the rise to 5000 and the
// restart with 5000 stored.
TEST_F(PlayerParameterTest, TheReviewIsRequestedOnceTheFirstTimeTheMoneyPassesItsGoal) {
  SaveStore::SetInt("tutrialNum", 4);
  PlayerParameter& p = Start();
  p.money.SetValue(1000);  // the goal itself is not above the goal
  EXPECT_TRUE(Dialogs().reviewQueue.empty());
  EXPECT_FALSE(SaveStore::HasKey("reviewed"));

  p.money.SetValue(1001);
  ASSERT_EQ(Dialogs().reviewQueue.size(), 1u);
  EXPECT_EQ(Dialogs().reviewQueue.front().DialogType, DialogType::Review);
  // For a review request gemNum carries the money goal, not a number of gems.
  EXPECT_EQ(Dialogs().reviewQueue.front().gemNum, 1000);
  EXPECT_EQ(Stored("reviewed"), 1);
  EXPECT_TRUE(log.Contains("EnqueueReview:1000"));

  // Down and up again in the same run, then a restart above the goal: never asked again.
  p.money.SetValue(10);
  p.money.SetValue(5000);
  EXPECT_EQ(Dialogs().reviewQueue.size(), 1u);
  Start();
  EXPECT_TRUE(Dialogs().reviewQueue.empty());
}

// The money loaded at the start is held against the goal too, so a player who already has 2000 is
// asked without earning more, unless the mark is there.
TEST_F(PlayerParameterTest, StoredMoneyAlreadyAboveTheGoalRequestsTheReviewAtTheFirstStartUnlessReviewed) {
  const std::pair<bool, std::size_t> cases[] = {{false, 1}, {true, 0}};
  for (const auto& [reviewed, requests] : cases) {
    SCOPED_TRACE(reviewed ? "reviewed" : "not reviewed");
    SaveStore::DeleteAll();
    SaveStore::SetInt("tutrialNum", 4);
    SaveStore::SetInt("money", 2000);
    if (reviewed) SaveStore::SetInt("reviewed", 1);
    Start();
    EXPECT_EQ(Dialogs().reviewQueue.size(), requests);
    EXPECT_EQ(Stored("reviewed"), 1);
    // The request is in the save file the moment it is queued.
    EXPECT_EQ(SaveFile::ContainsKey("reviewQueue"), requests == 1);
    // DeleteAll clears SaveStore but not the save file, so the first case's queue must be removed
    // before the second expects none.
    SaveFile::Remove("reviewQueue");
  }
}

// Both values grow by the number of districts, here the 16 from SetUp: the mat size goes from 10
// to 26, the yield from 2 to 18. The reset returns the mat size to 10 but sets the yield to 0, not
// to the scene's 2.
TEST_F(PlayerParameterTest, DebugRewardsRaiseAndResetTheMatSizeAndYieldByTheDistrictCount) {
  SaveStore::SetInt("tutrialNum", 4);
  PlayerParameter& p = Start();
  p.MaximizeRewardParameter();
  EXPECT_EQ(p.saleBoxCapacity.Value(), 10 + 16);
  EXPECT_EQ(p.getItemYield.Value(), 2 + 16);
  EXPECT_EQ(Stored("getItemYield"), 18);
  p.ResetRewardParameter();
  EXPECT_EQ(p.saleBoxCapacity.Value(), 10);
  EXPECT_EQ(p.getItemYield.Value(), 0);
  EXPECT_EQ(Stored("maxNumOfItemsInSaleBox"), 10);
}
