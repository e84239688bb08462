/*
 * Checks how goods move between the player's bag and the sale mats through the belongings panel,
 * and how the panel shows and hides itself. A case sets capacity and owned mats, lays out mat
 * records, fills the bag, then triggers auto-select or taps an entry. Results are read back from
 * the mats, the bag, the entries on the panel and, for a tap, the stored text. Goods are compared
 * by their catalogue pointers, so the catalogue has to outlive the case tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <algorithm>

#include "catalogue/item.h"
#include "catalogue/item_controller.h"
#include "market/belongings_fixture.h"
#include "platform/text.h"

namespace {

// Goods of their own value next to the fixture's three (value 5 each).
class BelongingViewTest : public BelongingsSceneTest {
 protected:
  void SetUp() override {
    BelongingsSceneTest::SetUp();
    // Added in this order behind the fixture's three goods, so bond gets id 3 and ring id 4; the
    // mat records in the cases name goods by these ids.
    bond = AddValued("bond1", "債券", 20);
    ring = AddValued("ring1", "指輪", 10);
  }
  const Item* AddValued(const std::string& asset, const std::string& name, std::int32_t value) {
    Item item;
    item.assetName = asset;
    item.itemName = name;
    item.itemSprite = "item_" + asset;
    item.areaName = AreaName::新宿;
    item.value = value;
    item.salesGoal = 10;
    return items.Add(item);
  }
  // Goods and count of every mat, in row order (nothing, 0 for an empty mat).
  std::vector<std::pair<const Item*, std::int32_t>> MatContents() {
    std::vector<std::pair<const Item*, std::int32_t>> contents;
    for (SaleBox* mat : Mats().saleBoxList) contents.emplace_back(mat->ItemOnSale(), mat->numOfItemsInSaleBox.Value());
    return contents;
  }
  // Returns null when the goods have no entry. Look the entry up again after the list is rebuilt,
  // because a pointer from before belongs to a replaced entry.
  BelongingItemButton* Entry(const Item* item) {
    for (BelongingItemButton* entry : View().belongingItemButtons) {
      if (entry->item == item) return entry;
    }
    return nullptr;
  }
  // Each case starts from a player with nothing stored but a finished tutorial.
  static void FreshPlayer() {
    // Deleting comes first, or it would take the tutorial number with it.
    SaveStore::DeleteAll();
    SaveStore::SetInt("tutrialNum", 4);
  }
  static std::string StoredMats() {
    const std::string* text = SaveFile::Store().Find("saleBoxItemDatas");
    return text != nullptr ? *text : "";
  }

  const Item* bond = nullptr;
  const Item* ring = nullptr;
};

using Stack = std::pair<const Item*, std::int32_t>;

}  // namespace

// A stack's worth is its value times the count that fits on one mat, not the whole count. In the
// first case 25 tshirts at 5 would be worth 125, but a mat holds 10, which makes 50, so 3 bonds at
// 20 go first with 60. The tshirts then fill two mats with 10 each and 5 stay in the bag.
TEST_F(BelongingViewTest, AutoSelectFillsTheOwnedMatsInTurnWithTheStackThatEarnsTheMost) {
  struct Case {
    const char* what;
    std::int32_t capacity, owned;
    // Counts in the bag before auto-select. In the tie case, 2 rings at 10 and 1 bond at 20 are
    // both worth 20, so the bond, id 3, goes before the ring, id 4.
    std::vector<Stack> held;
    // Goods on owned mats join the ranking: 2 tshirts laid out and 3 held become one stack of 5.
    // Mats beyond the owned number are left out: with 2 owned, the 6 rings on mat 3 stay there,
    // although their worth of 60 would beat the 50 of 10 liquors.
    std::vector<SaleBoxItemData> before;  // the mats' records before auto-select
    std::vector<Stack> mats;             // mats 0..5 afterwards
    std::vector<Stack> left;             // the belongings afterwards
  };
  const Stack none{nullptr, 0};
  // Catalogue ids: tshirt 0, liquor 1, watch 2, bond 3 (value 20), ring 4 (value 10); the others are worth 5.
  const std::vector<Case> cases = {
      {"a stack larger than a mat fills several mats after the one worth more", 10, 3,
       {{tshirt, 25}, {bond, 3}}, {},
       {{bond, 3}, {tshirt, 10}, {tshirt, 10}, none, none, none}, {{tshirt, 5}, {bond, 0}}},
      {"equal worth: the goods earlier in the catalogue first", 10, 2,
       {{ring, 2}, {bond, 1}}, {},
       {{bond, 1}, {ring, 2}, none, none, none, none}, {{ring, 0}, {bond, 0}}},
      {"goods on the mats go back to the bag first and are ranked with the rest", 10, 2,
       {{tshirt, 3}}, {{3, 4}, {0, 2}},
       {{bond, 4}, {tshirt, 5}, none, none, none, none}, {{tshirt, 0}, {bond, 0}}},
      {"the bag runs out before the mats do", 10, 3,
       {{watch, 4}}, {},
       {{watch, 4}, none, none, none, none, none}, {{watch, 0}}},
      {"a hidden mat keeps its goods", 10, 2,
       {{liquor, 12}}, {{-1, 0}, {-1, 0}, {-1, 0}, {4, 6}},
       {{liquor, 10}, {liquor, 2}, none, {ring, 6}, none, none}, {{liquor, 0}, {ring, 0}}},
      {"nothing held and nothing laid out changes nothing", 10, 3,
       {}, {},
       {none, none, none, none, none, none}, {{tshirt, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshPlayer();
    Start();
    Player().saleBoxCapacity.SetValue(c.capacity);
    Player().saleBoxNum.SetValue(c.owned);
    // Cases list only the leading mats; the copy is padded with default records, which stand for
    // empty mats, to give all six one.
    std::vector<SaleBoxItemData> before = c.before;
    before.resize(6);
    Lay(before);
    for (const auto& [item, count] : c.held) Items().SetNumOfItems(item, count);
    View().AutoSelectItemToSaleBox();
    EXPECT_EQ(MatContents(), c.mats);
    for (const auto& [item, count] : c.left) EXPECT_EQ(Items().NumOfItems(item), count) << item->AssetName();
    // Auto-select rebuilds the entries, and the replaced ones leave the panel only with the frame,
    // so the children are counted after it.
    Frame();
    // Every entry standing after the frame is one of the rebuilt ones; a sold-out kind has none.
    std::size_t standing = 0;
    for (const auto& child : View().belongingItemView->children()) {
      const auto* entry = child->GetComponent<BelongingItemButton>();
      ASSERT_NE(entry, nullptr);
      EXPECT_GT(entry->numOfBelongingItems.Value(), 0);
      ++standing;
    }
    EXPECT_EQ(standing, View().belongingItemButtons.size());
  }
}

// What already lies on the mat counts towards its capacity of 5 when the goods are the same: 3
// tshirts on it and 4 held make 7, so 5 lie there and 2 remain. Other goods return to the bag
// first, as the 3 watches do, and all 4 tshirts fit.
TEST_F(BelongingViewTest, TappingAnEntryLaysUpToAMatsWorthOnTheSelectedMatAndSavesBoth) {
  struct Case {
    const char* what;
    SaleBoxItemData before;  // mat 1
    Stack tapped;            // held before the tap
    Stack onMat;             // mat 1 afterwards
    std::vector<Stack> left;
    const char* storedMat1;
  };
  const std::vector<Case> cases = {
      {"an empty mat takes a mat's worth", {-1, 0}, {liquor, 7}, {liquor, 5}, {{liquor, 2}},
       R"({"itemId":1,"itemNum":5})"},
      {"the same goods on the mat are counted in first", {0, 3}, {tshirt, 4}, {tshirt, 5}, {{tshirt, 2}},
       R"({"itemId":0,"itemNum":5})"},
      {"other goods on the mat go back to the bag", {2, 3}, {tshirt, 4}, {tshirt, 4}, {{tshirt, 0}, {watch, 3}},
       R"({"itemId":0,"itemNum":4})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshPlayer();
    Start();
    Player().saleBoxCapacity.SetValue(5);
    Lay({{-1, 0}, c.before, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
    Items().SetNumOfItems(c.tapped.first, c.tapped.second);
    View().selectingSaleBox = &Mat(1);
    // Opened first, so that the panel found hidden at the end of the case was closed by the tap.
    View().OpenBelongingView();
    BelongingItemButton* entry = Entry(c.tapped.first);
    ASSERT_NE(entry, nullptr);
    entry->okButton->onClick.Invoke();
    EXPECT_EQ(MatContents()[1], c.onMat);
    EXPECT_EQ(Mat(1).numOfItemText->text, std::to_string(c.onMat.second));
    ASSERT_NE(Mat(1).inBoxItemObject, nullptr);
    EXPECT_EQ(Mat(1).gameObject().children().front().get(), &Mat(1).inBoxItemObject->gameObject())
        << "the picture lies beneath the count";
    for (const auto& [item, count] : c.left) EXPECT_EQ(Items().NumOfItems(item), count) << item->AssetName();
    EXPECT_NE(StoredMats().find(c.storedMat1), std::string::npos) << StoredMats();
    // The bag as stored lists the remainder.
    const auto stored = nlohmann::json::parse(SaveStore::GetString("DictSaveKey"));
    // The stored bag is two parallel arrays, so a count is found at the index of its asset name.
    // Goods used up keep their key with a count of 0.
    const auto& keys = stored["keys"];
    for (const auto& [item, count] : c.left) {
      const auto at = std::find(keys.begin(), keys.end(), item->AssetName());
      ASSERT_NE(at, keys.end());
      EXPECT_EQ(stored["values"][static_cast<std::size_t>(at - keys.begin())], count);
    }
    // The tap closed the panel: it slides away and is hidden when it is out of sight.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(View().belongingView->activeSelf());
  }
}

// The labels combine several sources: the price is the value of 5 times the sales factor of 2,
// giving 10, and the goal shows sales against the target until it is reached, then CLEAR!.
TEST_F(BelongingViewTest, EntriesShowTheGoodsHeldNewestKindFirstAndFollowEveryChangeOfTheBag) {
  Start();
  Player().multiplySalesValue.SetValue(2);
  for (int i = 0; i < 3; ++i) Items().AddSales(liquor);  // liquor's goal of 3 reached
  Items().AddSales(tshirt);
  Items().SetNumOfItems(tshirt, 12);
  Items().SetNumOfItems(liquor, 1);
  Frame();
  const auto& children = View().belongingItemView->children();
  ASSERT_EQ(children.size(), 2u);
  // The bag's map is in catalogue order; the panel lists it the other way round.
  EXPECT_EQ(children[0]->name(), "liquor1");
  EXPECT_EQ(children[1]->name(), "tshirt1");
  struct Shown {
    const char* path;
    const char* text;
  };
  const Shown shown[] = {{"tshirt1/Name", "Tシャツ"}, {"tshirt1/Price", "10万円"}, {"tshirt1/Goal", "1/3"},
                         {"tshirt1/Count", "12コ"},   {"liquor1/Goal", "CLEAR!"},  {"liquor1/Count", "1コ"}};
  for (const Shown& s : shown) {
    const GameObject* label = View().belongingItemView->Find(s.path);
    ASSERT_NE(label, nullptr) << s.path;
    EXPECT_EQ(label->GetComponent<Text>()->text, s.text) << s.path;
  }
  // An entry whose count drops to 0 is hidden.
  BelongingItemButton* entry = Entry(liquor);
  // Set on the entry itself, with no frame run before the check, so hiding has to follow the count
  // change directly.
  entry->numOfBelongingItems.SetValue(0);
  EXPECT_FALSE(entry->gameObject().activeSelf());
}

// The panel slides between y -640 and 0 in 0.2 s, which is 12 frames. After 6 frames it is half
// way, near -320; 8 more make 14, past the end, so the final position is compared exactly.
TEST_F(BelongingViewTest, AnEmptyMatsTapOpensThePanelSlidingUpAndAFilledMatsOnlySelectsIt) {
  Start();
  Lay({{-1, 0}, {0, 3}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
  GameObject& panel = *View().belongingView;
  Mat(1).button->onPress.Invoke();
  EXPECT_EQ(View().selectingSaleBox, &Mat(1));
  EXPECT_FALSE(panel.activeSelf()) << "the goods' details are another window's";

  Mat(0).button->onPress.Invoke();
  EXPECT_EQ(View().selectingSaleBox, &Mat(0));
  ASSERT_TRUE(panel.activeSelf());
  EXPECT_FLOAT_EQ(panel.WorldPosition().y, -640.0f) << "half a screen below the bottom edge";
  for (int i = 0; i < 6; ++i) Frame();  // 0.1 s of the 0.2 s slide, linear
  EXPECT_NEAR(panel.WorldPosition().y, -320.0f, 1.0f);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_FLOAT_EQ(panel.WorldPosition().y, 0.0f);
  Mat(0).button->onPress.Invoke();  // opening a shown panel does nothing
  EXPECT_FLOAT_EQ(panel.WorldPosition().y, 0.0f);

  // Closing runs the slide backwards. The panel must stay active while it is moving and be hidden
  // only once it is back at -640.
  View().closeButton->onPress.Invoke();
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_NEAR(panel.WorldPosition().y, -320.0f, 1.0f);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FLOAT_EQ(panel.WorldPosition().y, -640.0f);
}
