/*
 * Exercises the manager that keeps the player's goods: counts owned, sales tallies, library,
 * rewarded list and the bag of cells. The tests drive it through its own calls or a cell's pointer
 * events, then compare its lists with the exact text left in the stores, so key order and record
 * shape are part of what is checked. Restart() shows what survives a reload. Stored input has to
 * be in place before Start(), and frames are stepped where a test looks at scene objects after a
 * change.
 */
#include "catalogue/item_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/item_controller.h"
#include "catalogue/item_scene_fixture.h"
#include "platform/image.h"
#include "platform/toggle.h"
#include "presentation/effect_manager.h"
#include "tutorial/tab_panel_manager.h"

namespace {

using ItemManagerTest = ItemSceneTest;

// Reads the manager's own list of cells, to be held against ChildNames, which reads the scene; the
// two must agree in order.
std::vector<std::string> BagNames(const ItemManager& manager) {
  std::vector<std::string> names;
  for (const ItemController* cell : manager.currentInBoxItemControllerList) names.push_back(cell->gameObject().name());
  return names;
}

// The cells standing in the bag's container once the frame has ended, in child order.
std::vector<std::string> ChildNames(const GameObject& box) {
  std::vector<std::string> names;
  for (const auto& child : box.children()) names.push_back(child->name());
  return names;
}

}  // namespace

TEST_F(ItemManagerTest, TheSaleThatReachesTheGoalQueuesOneRewardAndTheGoalStaysFulfilled) {
  Start();
  ItemManager& m = Items();
  struct Step {
    bool salesGoal, fulfilled;
    std::size_t rewardsQueued;
  };
  // Goal 3: only the third sale is "at the goal"; from then on it stays fulfilled, and no second reward comes.
  const Step steps[] = {{false, false, 0}, {false, false, 0}, {true, true, 1}, {false, true, 1}, {false, true, 1}};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("sale " + std::to_string(i + 1));
    m.AddSales(tshirt);
    EXPECT_EQ(m.SalesGoal(tshirt), steps[i].salesGoal);
    EXPECT_EQ(m.FulfillSalesGoal(tshirt), steps[i].fulfilled);
    // An assertion that stops the test, because front() below must not be called on an empty
    // queue.
    ASSERT_EQ(Dialogs().rewardQueue.size(), steps[i].rewardsQueued);
  }
  EXPECT_EQ(Dialogs().rewardQueue.front().item, tshirt);
  // The tally goes on past the goal, to 5 after five sales. Keys are catalogue ids, and goods
  // never sold are stored with 0.
  EXPECT_EQ(SaveStore::GetString("salesDictionary"), R"({"keys":[0,1,2],"values":[5,0,0]})");
  EXPECT_FALSE(m.FulfillSalesGoal(liquor));
}

TEST_F(ItemManagerTest, CountsStoreInTheirShapesAndReloadAfterARestart) {
  Start();
  ItemManager& m = Items();
  // Liquor is counted before the shirt, yet the stored keys keep catalogue order, since the map
  // already holds a zero for each of the goods. The library starts empty, so its ids stay in the
  // order they were added: 2, then 0.
  m.AddNumOfItems(liquor, 4);
  m.SetNumOfItems(tshirt, 2);
  m.AddLibraryItem(2);
  m.AddLibraryItem(0);
  m.AddSales(watch);
  m.AddRewardedItemList(watch);
  // A repeat is ignored: the stored list holds id 2 once.
  m.AddRewardedItemList(watch);
  EXPECT_EQ(SaveStore::GetString("DictSaveKey"), R"({"keys":["tshirt1","liquor1","watch1"],"values":[2,4,0]})");
  EXPECT_EQ(SaveStore::GetString("libraryItemDictionary"), R"({"keys":[2,0],"values":[true,true]})");
  EXPECT_EQ(SaveStore::GetString("salesDictionary"), R"({"keys":[0,1,2],"values":[0,0,1]})");
  EXPECT_EQ(SaveStore::GetString("rewardedItemList"), R"({"list":[2]})");

  Restart();
  ItemManager& again = Items();
  EXPECT_EQ(again.NumOfItems(tshirt), 2);
  EXPECT_EQ(again.NumOfItems(liquor), 4);
  ASSERT_EQ(again.libraryItemDictionary.Count(), 2u);
  EXPECT_EQ(again.libraryItemDictionary.begin()->first, 2);
  EXPECT_EQ(*again.salesDictionary.TryGet(2), 1);
  EXPECT_EQ(again.rewardedItemList, std::vector<std::int32_t>{2});

  // A tutorial start loads none of it.
  SaveStore::SetInt("tutrialNum", 1);
  Restart();
  EXPECT_EQ(Items().NumOfItems(liquor), 0);
  EXPECT_TRUE(Items().libraryItemDictionary.Empty());
  // The entry exists with 0 even when nothing was loaded, so the result of TryGet can be
  // dereferenced.
  EXPECT_EQ(*Items().salesDictionary.TryGet(2), 0);
}

TEST_F(ItemManagerTest, ANewBelongingsEntryIsStoredOnlyWithTheNextChangedCount) {
  SaveStore::SetString("DictSaveKey", R"({"keys":["tshirt1"],"values":[1]})");
  Start();
  ItemManager& m = Items();
  ASSERT_EQ(m.numOfItemDictionary.Count(), 1u);  // a stored map is not topped up with the rest of the catalogue
  // Watch has no entry yet, so this call creates one with 7 in memory and leaves the store as it
  // was. The next call changes an existing count, 1 to 2, and writes the whole map, which carries
  // the watch along.
  m.AddNumOfItems(watch, 7);
  EXPECT_EQ(m.NumOfItems(watch), 7);
  EXPECT_EQ(SaveStore::GetString("DictSaveKey"), R"({"keys":["tshirt1"],"values":[1]})");
  m.AddNumOfItems(tshirt, 1);
  EXPECT_EQ(SaveStore::GetString("DictSaveKey"), R"({"keys":["tshirt1","watch1"],"values":[2,7]})");
}

TEST_F(ItemManagerTest, BrokenStoredEntriesAreSkippedOneByOneAndTheRestLoads) {
  struct Case {
    const char* key;
    const char* stored;
    const char* loadedBack;  // what the owner writes when it next stores the record
  };
  // Each loadedBack is the loaded remainder plus one change made below. In the first, tshirt1
  // loads as 4 and becomes 5, watch1 stays 6, and liquor1 is dropped because its value is missing.
  // In the second, id 2 keeps its first value, 3, the later 8 is ignored, and one sale makes it 4.
  const Case cases[] = {
      // An asset the catalogue lost, a number as goods, a missing value: each costs only its own entry.
      {"DictSaveKey", R"({"keys":["tshirt1","gone9",3,"watch1","liquor1"],"values":[4,9,9,6]})",
       R"({"keys":["tshirt1","watch1"],"values":[5,6]})"},
      // Ids outside the catalogue, a text value, a repeated id; the missing ids come back with 0.
      {"salesDictionary", R"({"keys":[2,7,-1,0,2],"values":[3,1,1,"x",8]})",
       R"({"keys":[2,0,1],"values":[4,0,0]})"},
      {"libraryItemDictionary", R"({"keys":[1,99,0],"values":[true,true,1]})", R"({"keys":[1,0],"values":[true,true]})"},
      {"rewardedItemList", R"({"list":[1,"2",40,0]})", R"({"list":[1,0]})"},
      // Not a record at all: nothing of it, and the zeros of the catalogue.
      {"DictSaveKey", R"({"list":[1]})", R"({"keys":["tshirt1","liquor1","watch1"],"values":[1,0,0]})"},
      {"salesDictionary", "not json", R"({"keys":[0,1,2],"values":[0,0,1]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    SaveStore::DeleteAll();
    // DeleteAll has wiped this number too. A value of 1 would be a tutorial start, which loads
    // none of the records, so another one is set before Start().
    SaveStore::SetInt("tutrialNum", 4);
    SaveStore::SetString(c.key, c.stored);
    // Emptied before Start() so that a matching entry can only come from this case.
    log.Clear();
    Start();
    ItemManager& m = Items();
    const std::string key = c.key;
    // Makes one change to the record under test, so that its owner writes it out again. Adding
    // tshirt to the rewarded list repeats id 0, so that list stays [1,0].
    if (key == "DictSaveKey") m.AddNumOfItems(tshirt, 1);
    if (key == "salesDictionary") m.AddSales(watch);
    if (key == "libraryItemDictionary") m.AddLibraryItem(0);
    if (key == "rewardedItemList") m.AddRewardedItemList(tshirt);
    EXPECT_EQ(SaveStore::GetString(c.key), c.loadedBack);
    EXPECT_TRUE(log.Contains("\"" + key + "\"")) << "the skipped entries are logged under their key";
  }
}

TEST_F(ItemManagerTest, AFullBagTakesNothingAndAPickedUpCellIsRefilledInPlace) {
  Start();
  ItemManager& m = Items();
  const Item* const goods[] = {tshirt, liquor, watch, tshirt, liquor};
  for (const Item* item : goods) m.GenerateItem(item, true);
  // The bag holds five; a sixth is dropped without an error and leaves the lists as they were.
  m.GenerateItem(watch, true);
  EXPECT_EQ(m.ExistingItemCount(), 5);
  EXPECT_EQ(m.MarginNumOfItemBox(), 0);
  ASSERT_EQ(m.currentInBoxItemList.size(), 5u);

  // A finger that is up picks nothing; a finger down over the fifth cell takes its goods.
  ItemController* fifth = m.currentInBoxItemControllerList[4];
  fifth->OnPointerEnter(PointerEvent{});
  EXPECT_EQ(m.ExistingItemCount(), 5);
  Input().OnButtonDown();
  fifth->OnPointerEnter(PointerEvent{});
  Input().OnButtonUp();
  // The slot is not removed: the placeholder takes its index, so the other cells keep their places
  // while the count falls to 4. The goods move to the belongings and enter the library under id 1.
  EXPECT_EQ(m.currentInBoxItemList[4], items.Empty());
  EXPECT_EQ(m.ExistingItemCount(), 4);
  EXPECT_EQ(m.NumOfItems(liquor), 1);
  EXPECT_TRUE(m.libraryItemDictionary.Contains(1));

  // Goods of the current district (新宿) fill the placeholder where it stands.
  m.GenerateItem(nullptr, true);
  // The frame has to end before the container's children are compared with the manager's list.
  engine.Step(1.0 / 60);
  ASSERT_EQ(m.currentInBoxItemList.size(), 5u);
  const Item* refill = m.currentInBoxItemList[4];
  // The choice among the district's goods may fall on either of these, so both are accepted; watch
  // is not among them.
  EXPECT_TRUE(refill == tshirt || refill == liquor);
  EXPECT_EQ(ChildNames(*m.itemBox), BagNames(m));
  EXPECT_EQ(m.ExistingItemCount(), 5);
}

// A picked-up cell's picture hops off to the market tab; the copy is gone once it has landed there, while the
// bag keeps its placeholder.
TEST_F(ItemManagerTest, APickedUpCellsPictureHopsToTheMarketTab) {
  extraBuild = [](Scene& scene, GameObject& system) {
    auto& tabs = system.AddComponent<TabPanelManager>();
    GameObject& bar = scene.CreateRoot("Tabs");
    for (const char* name : {"Hunting", "Sale"}) tabs.toggle.push_back(&bar.CreateChild(name).AddComponent<Toggle>());
    auto& effects = system.AddComponent<EffectManager>();
    effects.EffectCanvasTransform = &scene.CreateRoot("Flying");
    // Jump and fall together last 0.4 seconds, about 24 frames at 60 a second. The 40 frames
    // stepped at the end therefore leave room for the landing and for the copy to be removed.
    effects.jumpItemDuration = 0.2F;
    effects.fallItemDuration = 0.2F;
  };
  Start();
  ItemManager& m = Items();
  m.GenerateItem(tshirt, true);
  engine.Step(1.0 / 60);
  ItemController* cell = m.currentInBoxItemControllerList[0];
  ASSERT_NE(cell->itemImage, nullptr);
  // Copied before the pick-up, which turns the slot into a placeholder, so the flying copy can be
  // compared with what the cell showed.
  const std::string picture = cell->itemImage->sprite;
  ASSERT_FALSE(picture.empty());
  Input().OnButtonDown();
  cell->OnPointerEnter(PointerEvent{});
  Input().OnButtonUp();
  engine.Step(1.0 / 60);
  const GameObject& flying = *engine.scenes().FindObject("Main/Flying");
  // Must hold before Child(0) is taken.
  ASSERT_EQ(flying.ChildCount(), 1u);
  const GameObject& copy = flying.Child(0);
  EXPECT_EQ(copy.name(), tshirt->ItemName());
  std::vector<Image*> pictures;
  copy.GetComponentsInChildren<Image>(pictures);
  EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [&](const Image* p) { return p->sprite == picture; }))
      << picture;
  EXPECT_EQ(m.currentInBoxItemList[0], items.Empty());
  for (int frame = 0; frame < 40; ++frame) engine.Step(1.0 / 60);
  EXPECT_EQ(flying.ChildCount(), 0u);
}

TEST_F(ItemManagerTest, PlaceholdersDoNotCountAndTheBagReloadsWithThemInOrder) {
  Start();
  ItemManager& m = Items();
  m.GenerateItem(tshirt, false);
  m.GenerateEmptyItem();
  m.GenerateItem(watch, false);
  m.GenerateEmptyItem();
  m.GenerateItem(liquor, false);
  EXPECT_EQ(m.ExistingItemCount(), 3);
  // Placeholders take up no room: capacity 5 less 3 goods leaves 2, although the list already has
  // five entries.
  EXPECT_EQ(m.MarginNumOfItemBox(), 2);
  // A placeholder is not saved by itself; the next goods save the whole list.
  const std::string* bag = SaveFile::Store().Find("currentInBoxItemList");
  ASSERT_NE(bag, nullptr);
  // A placeholder is written as "#empty" in its own position, which is how the reload can restore
  // the gaps.
  EXPECT_EQ(*bag, R"({"target":["tshirt1","#empty","watch1","#empty","liquor1"]})");

  Restart();
  ItemManager& again = Items();
  again.LoadInBoxItemList();
  EXPECT_EQ(again.currentInBoxItemList,
            (std::vector<const Item*>{tshirt, items.Empty(), watch, items.Empty(), liquor}));
  // Drops the cells and also stores the empty list, so the old bag would not come back with a
  // later load.
  again.ResetItem();
  EXPECT_TRUE(again.currentInBoxItemControllerList.empty());
  EXPECT_EQ(*SaveFile::Store().Find("currentInBoxItemList"), R"({"target":[]})");
}

TEST_F(ItemManagerTest, BagCellsFollowTheCapacityAndTheDebugGiftGivesFiftyOfEverything) {
  Start();
  ItemManager& m = Items();
  ASSERT_EQ(m.itemBoxCell.size(), 5u);
  for (const GameObject* cell : m.itemBoxCell) EXPECT_TRUE(cell->activeSelf());
  Player().capacityLevel = 1;
  Player().maxCapacityOfItemBox = 5;
  Player().initialCapacityOfItemBox = 3;
  // Adding 0 levels leaves the level at 1 but makes the capacity be worked out again from the
  // numbers just set. At level 1 that is the initial 3, so the third cell stays on and the fourth
  // goes off.
  Player().AddCapacityLevel(0);
  EXPECT_TRUE(m.itemBoxCell[2]->activeSelf());
  EXPECT_FALSE(m.itemBoxCell[3]->activeSelf());

  // Called twice to show that the gift adds to the count instead of setting it: 50 and 50 give
  // 100.
  m.AddItemDebug();
  m.AddItemDebug();
  for (const Item* item : items.ItemLists()) EXPECT_EQ(m.NumOfItems(item), 100);
  EXPECT_EQ(SaveStore::GetString("DictSaveKey"), R"({"keys":["tshirt1","liquor1","watch1"],"values":[100,100,100]})");
}

TEST_F(ItemManagerTest, DebugGoalsCompleteEveryTallyAndResetThemToZero) {
  Start();
  ItemManager& m = Items();
  // Each tally is set to exactly its own goal, 3, 3 and 5. SalesGoal is true just at the goal and
  // not beyond it, so an overshoot would fail the loop below.
  m.SalesGoalCompleteDebug();
  EXPECT_EQ(SaveStore::GetString("salesDictionary"), R"({"keys":[0,1,2],"values":[3,3,5]})");
  EXPECT_EQ(SaveStore::GetString("libraryItemDictionary"), R"({"keys":[0,1,2],"values":[true,true,true]})");
  for (const Item* item : items.ItemLists()) EXPECT_TRUE(m.SalesGoal(item));
  // The two records are reset differently: the tallies keep their keys with 0, while the library
  // loses its keys altogether.
  m.SalesGoalResetDebug();
  EXPECT_EQ(SaveStore::GetString("salesDictionary"), R"({"keys":[0,1,2],"values":[0,0,0]})");
  EXPECT_EQ(SaveStore::GetString("libraryItemDictionary"), R"({"keys":[],"values":[]})");
  EXPECT_EQ(Player().getItemYield.Value(), 0);

  // The debug fill takes the bag to its capacity with goods of the current district.
  m.MaximizeItemBox();
  // Placeholders are not counted, so 5 means that real goods fill the whole capacity.
  EXPECT_EQ(m.ExistingItemCount(), 5);
  for (const Item* item : m.currentInBoxItemList) EXPECT_EQ(item->AreaName(), AreaName::新宿);
}
