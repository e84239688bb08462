/*
 * Checks what the two goods dialogs show for one catalogue entry: name, price, progress to the
 * goal, picture and rarity. SetUp adds the goods and hands extraBuild a function that builds both
 * windows, and a test then sets sales, price multiplier or library state and calls Initialize to
 * fill the labels. The dialog pointers are null until that function has run, so Start() comes
 * before they are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/item_box_dialog.h"
#include "catalogue/item_dialog.h"
#include "item_scene_fixture.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text.h"

namespace {

// The goods scene with both goods dialogs, each with its labels, picture, gauge and completion message; the card
// has six rarity marks. "bag1" is worth 3 and sells 10 to its goal.
class GoodsDialogsTest : public ItemSceneTest {
 protected:
  void SetUp() override {
    ItemSceneTest::SetUp();
    Item item;
    item.assetName = "bag1";
    item.itemName = "ブランド\nバッグ";
    item.itemSprite = "item_bag1";
    item.areaName = AreaName::新宿;
    item.value = 3;
    item.rarity = 4;
    item.salesGoal = 10;
    item.rewardType = RewardType::ござに置ける数;
    item.rewardValue = 2;
    bag = items.Add(item);
    extraBuild = [this](Scene& scene, GameObject&) {
      matDialog = &Fill<ItemBoxDialog>(scene, "ItemBoxDialog");
      card = &Fill<ItemDialog>(scene, "ItemDialog");
      for (int i = 0; i < 6; ++i) card->rarityImage.push_back(&card->gameObject().CreateChild("Mark" + std::to_string(i)));
      card->salesReward = &card->gameObject().CreateChild("Reward").AddComponent<Text>();
    };
  }

  // One body serves both dialog types because it touches only fields that they name alike; what
  // the card has beyond that is added by the caller. The window is left inactive, so a test can
  // see Initialize open it.
  template <class Dialog>
  Dialog& Fill(Scene& scene, const std::string& name) {
    GameObject& window = scene.CreateRoot(name);
    auto& dialog = window.AddComponent<Dialog>();
    dialog.animator = &window.AddComponent<Animator>();
    dialog.itemName = &window.CreateChild("Name").AddComponent<Text>();
    dialog.salesValue = &window.CreateChild("Value").AddComponent<Text>();
    dialog.salesGoal = &window.CreateChild("Goal").AddComponent<Text>();
    dialog.itemImage = &window.CreateChild("Picture").AddComponent<Image>();
    dialog.salesGauge = &window.CreateChild("Gauge").AddComponent<Image>();
    dialog.completeMessage = &window.CreateChild("Complete");
    dialog.itemDataBase = &items;
    window.SetActive(false);
    return dialog;
  }
  // Sets the tally outright instead of counting single sales, so a case can begin at 7 or at 12.
  void Sold(std::int32_t count) { Items().salesDictionary.Set(items.ItemId(bag), count); }

  const Item* bag = nullptr;
  ItemBoxDialog* matDialog = nullptr;
  ItemDialog* card = nullptr;
};

TEST_F(GoodsDialogsTest, TheSalesLineCountsTowardsTheGoalThenShowsItMet) {
  struct Case {
    std::int32_t sold;
    const char* goal;
    float fill;
    bool met;
  };
  // The gauge is sold divided by goal and is not capped: 12 of 10 gives 1.2. Reaching the goal
  // exactly already counts as met, which swaps the count line for the completion message.
  const Case cases[] = {{7, "7/10", 0.7f, false}, {10, "10/10", 1.0f, true}, {12, "12/10", 1.2f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sold);
    Start();
    Sold(c.sold);
    matDialog->Initialize(bag);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(matDialog->gameObject().activeSelf());
    EXPECT_EQ(matDialog->salesNum, c.sold);
    EXPECT_EQ(matDialog->salesGoal->text, c.goal);
    EXPECT_FLOAT_EQ(matDialog->salesGauge->fillAmount, c.fill);
    EXPECT_EQ(matDialog->salesGoal->gameObject().activeSelf(), !c.met);
    EXPECT_EQ(matDialog->completeMessage->activeSelf(), c.met);
  }
}

TEST_F(GoodsDialogsTest, TheMatsDialogShowsTheOneLineNameAndThePriceAsSoldNow) {
  Start();
  // Set before Initialize, which works out the price: value 3 times 2 gives "6万円".
  Player().multiplySalesValue.SetValue(2);
  matDialog->Initialize(bag);
  EXPECT_EQ(matDialog->itemName->text, "ブランドバッグ");
  EXPECT_EQ(matDialog->salesValue->text, "6万円");
  EXPECT_EQ(matDialog->itemImage->sprite, "item_bag1");
}

TEST_F(GoodsDialogsTest, TheLibraryCardHidesTheNameOfGoodsNeverOwnedButNotTheRest) {
  Start();
  // Nothing has put the goods in the library yet, so name and picture are masked while price, goal
  // and reward stay readable.
  card->Initialize(bag);
  EXPECT_EQ(card->itemName->text, "??????");
  EXPECT_EQ(card->itemImage->color, Color::Black());
  EXPECT_EQ(card->salesValue->text, "3万円");
  EXPECT_EQ(card->salesGoal->text, "0/10");
  EXPECT_EQ(card->salesReward->text, "ござに置ける数 +2");
  // Rarity 4 lights the first four of the six marks and turns the last two off.
  std::vector<bool> shown;
  for (GameObject* mark : card->rarityImage) shown.push_back(mark->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false}));

  Items().AddLibraryItem(items.ItemId(bag));
  // The same card is filled a second time, so Initialize has to undo the mask, setting the colour
  // back to white as well as the name.
  card->Initialize(bag);
  EXPECT_EQ(card->itemName->text, "ブランドバッグ");
  EXPECT_EQ(card->itemImage->color, Color::White());
}

}  // namespace
