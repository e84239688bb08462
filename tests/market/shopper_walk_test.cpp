#include "market/shopper_dolly_cart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "catalogue/item.h"
#include "catalogue/item_manager.h"
#include "market/market_scene_fixture.h"
#include "market/shopper_path_manager.h"
#include "platform/canvas.h"
#include "platform/object_handle.h"
#include "platform/task_scheduler.h"
#include "platform/toggle.h"
#include "platform/tween_runner.h"
#include "tutorial/tab_panel_manager.h"
#include "tutorial/tutrial_manager.h"

namespace {

class ShopperWalkTest : public MarketSceneTest {
 protected:
  // One shopper who heads for a mat and buys for certain, set up by its first frame.
  GameObject& OneShopper(float probabilityToShopping = 1.0F) {
    Shoppers().StopShopperTask();
    Shoppers().probabilityToShopping = probabilityToShopping;
    Shoppers().probabilityToPurchase = 1.0F;
    Shoppers().GenerateShopper();
    GameObject& shopper = *Shoppers()._currentShopperList.back();
    engine.Step(kFrame);
    return shopper;
  }
  static ShopperDollyCart& Cart(GameObject& shopper) { return *shopper.GetComponent<ShopperDollyCart>(); }
  std::int32_t Sold(std::int32_t itemId) {
    const std::int32_t* sold = ItemManager::Instance()->salesDictionary.TryGet(itemId);
    return sold != nullptr ? *sold : 0;
  }
  std::string SavedMats() {
    const std::string* text = SaveFile::Store().Find("saleBoxItemDatas");
    return text != nullptr ? *text : "";
  }
};

}  // namespace

// A purchase takes one unit off the mat, counts the sale, saves the mats and credits value × the sales factor,
// saturating at the money's maximum: in view once the coin has landed, out of view at once.
TEST_F(ShopperWalkTest, APurchaseTakesOneUnitCountsTheSaleAndCreditsValueTimesFactor) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* name;
    bool inView;
    std::int32_t factor;
    std::int32_t money;
  };
  const Case cases[] = {
      {"in view", true, 1, 100},
      {"in view, golden factor", true, 2, 100},
      {"out of view", false, 1, 100},
      {"near the maximum", true, 2, kMax - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(4, 1, {{2, 3}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
    Player().multiplySalesValue.SetValue(c.factor);
    Player().money.SetValue(c.money);
    const std::int32_t value = Mat(0).ItemOnSale()->value;
    const std::int32_t soldBefore = Sold(2);
    ShopperDollyCart& cart = Cart(OneShopper());
    ASSERT_TRUE(cart.buyFlag);
    // The player looks at another screen by the time the shopper's stop ends.
    if (!c.inView) TabPanelManager::Instance()->toggle[TabPanelManager::kHuntingTab]->SetIsOn(true);
    Heard();
    cart.BuyItem();
    // In view the coin flies with the money sound; out of view the money comes silently, with no coin.
    const std::vector<std::string> heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "effect 1"), c.inView ? 1 : 0);
    EXPECT_EQ(Object("Main/Canvas/SafeArea/Effects/Coins").ChildCount(), c.inView ? 1u : 0u);
    EXPECT_EQ(Mat(0).numOfItemsInSaleBox.Value(), 2);
    EXPECT_EQ(Sold(2), soldBefore + 1);
    EXPECT_NE(SavedMats().find(R"({"itemId":2,"itemNum":2})"), std::string::npos) << SavedMats();
    const std::int64_t credited = std::min<std::int64_t>(kMax, std::int64_t{c.money} + std::int64_t{value} * c.factor);
    if (c.inView) {
      EXPECT_EQ(Player().money.Value(), c.money) << "the money waits for the coin";
      Run(content_->values.effects.jumpMoneyDuration - 0.1);
      EXPECT_EQ(Player().money.Value(), c.money);
      Run(0.2);
    }
    EXPECT_EQ(Player().money.Value(), credited);
    // A purchase stands at one mat only: the shopper walks on with nothing pending.
    EXPECT_FALSE(cart.buyFlag);
    EXPECT_FALSE(cart.isBuying);
  }
}

// The market goes on while the player looks at another screen: shoppers come, buy and walk off (none are left
// standing to crowd the market on the way back), and the money comes in at once, with no coin, since the market is
// out of sight. Its screen draws nothing meanwhile.
TEST_F(ShopperWalkTest, TheMarketSellsOnWhileAnotherTabIsInView) {
  Start(4, 6, {{0, 30}, {1, 30}, {2, 30}, {3, 30}, {4, 30}, {5, 30}});
  Shoppers().probabilityToShopping = 1.0F;
  Shoppers().probabilityToPurchase = 1.0F;
  Player().money.SetValue(0);
  TabPanelManager::Instance()->toggle[TabPanelManager::kHuntingTab]->SetIsOn(true);
  ASSERT_FALSE(Canvas::Drawn(Object(kSale)));
  std::int32_t onMats = 0;
  std::size_t mostShoppers = 0;
  for (int second = 0; second < 300; ++second) {
    Run(1.0);
    mostShoppers = std::max(mostShoppers, Shoppers()._currentShopperList.size());
    EXPECT_EQ(Object("Main/Canvas/SafeArea/Effects/Coins").ChildCount(), 0u);
  }
  for (std::size_t i = 0; i < 6; ++i) onMats += Mat(i).numOfItemsInSaleBox.Value();
  EXPECT_LT(onMats, 6 * 30) << "nothing was sold";
  EXPECT_GT(Player().money.Value(), 0);
  EXPECT_LE(mostShoppers, 20u) << "shoppers piled up behind the other screen";
}

// The whole walk: the stop lies 80 below the chosen mat; the shopper stops there, stands initialBuyTime, buys one
// unit and leaves the market at the path's end. With no filled mat it walks through without stopping.
TEST_F(ShopperWalkTest, AShopperStopsBelowItsMatBuysOnceAndLeavesAtThePathsEnd) {
  for (const bool filled : {true, false}) {
    SCOPED_TRACE(filled ? "a filled mat" : "no filled mat");
    Start(4, 1, {{filled ? 0 : -1, filled ? 5 : 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
    GameObject& shopper = OneShopper();
    ShopperDollyCart& cart = Cart(shopper);
    const ObjectHandle<ShopperDollyCart> alive = GameObject::HandleOf(&cart);
    const PathTrack path = shopper.GetComponent<ShopperPathManager>()->path;
    const float unitLength = cart.unitLength;
    if (filled) {
      const Vec2 mat = shopper.parent()->LocalToWorld().Inverse().Apply(Mat(0).gameObject().WorldPosition());
      EXPECT_NEAR(path.Waypoint(2).x, mat.x, 0.01);
      EXPECT_NEAR(path.Waypoint(2).y, mat.y - 80.0F, 0.01);
    }
    EXPECT_EQ(cart.buyFlag, filled);
    bool stood = false;
    float stoodAt = 0;
    for (int frame = 0; frame < 60 * 60 && alive.Get() != nullptr; ++frame) {
      engine.Step(kFrame);
      if (alive.Get() != nullptr && alive.Get()->isBuying && !stood) {
        stood = true;
        stoodAt = alive.Get()->m_Position;
      }
    }
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_TRUE(Shoppers()._currentShopperList.empty());
    EXPECT_EQ(stood, filled);
    if (filled) {
      EXPECT_NEAR(path.PositionAtDistance(stoodAt * unitLength).x, path.Waypoint(2).x,
                  ShopperDollyCart::StopWindow * unitLength);
      EXPECT_EQ(Mat(0).numOfItemsInSaleBox.Value(), 4);
    }
  }
}

// The end of every stop tells the tutorial a shopper has stood at a mat, whether it bought or found the mat emptied
// meanwhile; before any stop the tutorial has heard nothing.
TEST_F(ShopperWalkTest, EveryStopAtAMatTellsTheTutorialSaleOrNot) {
  for (const bool emptied : {false, true}) {
    SCOPED_TRACE(emptied ? "the mat emptied meanwhile" : "a sale");
    Start(4, 1, {{2, 3}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
    const TutrialManager& tutorial = *TutrialManager::Instance();
    ShopperDollyCart& cart = Cart(OneShopper());
    ASSERT_TRUE(cart.buyFlag);
    if (emptied) Mat(0).numOfItemsInSaleBox.SetValue(0);
    EXPECT_FALSE(tutorial.isSold);
    cart.BuyItem();
    EXPECT_TRUE(tutorial.isSold);
    EXPECT_EQ(Mat(0).numOfItemsInSaleBox.Value(), emptied ? 0 : 2);
  }
}

// A shopper removed while it stands at a mat buys nothing later, is gone from the live list and leaves no task or
// tween running.
TEST_F(ShopperWalkTest, AShopperRemovedMidWalkLeavesNothingBehind) {
  Start(4, 1, {{0, 5}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
  Shoppers().StopShopperTask();
  Run(1.0);
  const std::size_t tasks = engine.tasks().RunningCount();
  const std::size_t tweens = engine.tweens().ActiveCount();
  GameObject& shopper = OneShopper();
  Cart(shopper).StopToBuy();
  const float standing = Cart(shopper).initialBuyTime;
  engine.Step(kFrame);
  Shoppers().ResetShopper();
  Run(standing + 1.0);
  EXPECT_TRUE(Shoppers()._currentShopperList.empty());
  EXPECT_TRUE(Object(std::string(kSale) + "/Shoppers").children().empty());
  EXPECT_EQ(Mat(0).numOfItemsInSaleBox.Value(), 5);
  EXPECT_EQ(engine.tasks().RunningCount(), tasks);
  EXPECT_EQ(engine.tweens().ActiveCount(), tweens);
}

// Closing the scene with a crowd in the market (a restart, the way back to the title) removes every shopper
// quietly: none of them looks for a manager that is already gone.
TEST_F(ShopperWalkTest, ClosingTheSceneWithShoppersWalkingLogsNothing) {
  Start(4, 1, {{0, 5}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
  for (int i = 0; i < 5; ++i) Shoppers().GenerateShopper();
  Run(0.5);
  ASSERT_EQ(Shoppers()._currentShopperList.size(), 5u);
  log_.Clear();
  Start();
  EXPECT_FALSE(log_.Contains("ShopperManager")) << (log_.Lines().empty() ? "" : log_.Lines().front().text);
}
