#include "presentation/effect_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "market/market_scene_fixture.h"
#include "platform/button.h"
#include "platform/frame_clock.h"
#include "platform/image.h"
#include "presentation/punch_effect.h"
#include "presentation/smoke_effect.h"

namespace {

// The game scene from the shipped data, market tab in view, with the flights' layers at hand.
class EffectManagerTest : public MarketSceneTest {
 protected:
  EffectManager& Effects() { return *EffectManager::Instance(); }
  GameObject& Counter() { return *EffectManager::MoneyCounter(); }
  GameObject& Layer(const std::string& name) { return Object(std::string(kEffects) + "/" + name); }
  std::size_t Flying(const std::string& layer) { return Layer(layer).ChildCount(); }
  double MoneySeconds() { return Effects().jumpMoneyDuration; }
  long Heard(const std::string& line) {
    const std::vector<std::string> lines = MarketSceneTest::Heard();
    return std::count(lines.begin(), lines.end(), line);
  }

  static constexpr const char* kEffects = "Main/Canvas/SafeArea/Effects";
};

}  // namespace

// The coin's money comes once, by its own timer on real time: whatever the game speed, nothing before the flight's
// length, exactly one credit after it, the coin gone and the counter back at its resting size.
TEST_F(EffectManagerTest, ASalesCoinCreditsOnceWhenItLandsAtAnyGameSpeed) {
  for (const float timeScale : {1.0F, 4.0F, 0.25F}) {
    SCOPED_TRACE(timeScale);
    Start();
    engine.clock().SetTimeScale(timeScale);
    MarketSceneTest::Heard();
    int credits = 0;
    Effects().GetMoneyEffect(Mat(0).gameObject(), [&credits] { ++credits; });
    EXPECT_EQ(Heard("effect 1"), 1) << "the money sound plays once, at the take-off";
    engine.Step(kFrame);
    ASSERT_EQ(Flying("Coins"), 1u);
    Run(MoneySeconds() - 0.05);
    EXPECT_EQ(credits, 0);
    EXPECT_EQ(Flying("Coins"), 1u) << "the coin is still in the air";
    Run(0.1);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(Flying("Coins"), 0u) << "the coin is gone once it has landed";
    EXPECT_GT(Counter().localScale.x, 1.0F) << "the counter bounces as the coin lands";
    Run(1.0);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(Counter().localScale, Vec2(1.0F, 1.0F));
    engine.clock().SetTimeScale(1.0F);
  }
}

// A coin that lands while the counter still bounces from the one before starts its bounce from the resting size:
// the counter never swells beyond one bounce and comes back to exactly its size.
TEST_F(EffectManagerTest, ACoinLandingDuringABounceRestartsItFromTheRestingSize) {
  Start();
  Effects().GetMoneyEffect(Mat(0).gameObject(), {});
  Run(0.2);
  Effects().GetMoneyEffect(Mat(0).gameObject(), {});
  float largest = 1.0F;
  for (double t = 0.0; t < MoneySeconds() + 1.0; t += kFrame) {
    engine.Step(kFrame);
    largest = std::max(largest, Counter().localScale.x);
  }
  EXPECT_LE(largest, 1.25F + 1e-3F);
  EXPECT_EQ(Counter().localScale, Vec2(1.0F, 1.0F));
}

// The game scene closing while coins fly (a restart) takes the flights and their pending money with it.
TEST_F(EffectManagerTest, ClosingTheSceneMidFlightCreditsNothing) {
  engine.scenes().Register("Empty", [](Scene&) {});
  Start();
  int credits = 0;
  Effects().GetMoneyEffect(Mat(0).gameObject(), [&credits] { ++credits; });
  Effects().GetMoneyEffectSaleDialog(Mat(1).gameObject(), [&credits] { ++credits; });
  const double flight = MoneySeconds();
  Run(0.1);
  engine.scenes().LoadSceneNow("Empty");
  Run(flight + 1.0);
  EXPECT_EQ(credits, 0);
}

// The offline payout: the money sound twice at once (its own and the burst's), five coins 0.1 s apart, and the
// money once, after the flight's length.
TEST_F(EffectManagerTest, ThePayoutsBurstFliesFiveCoinsAndPaysOnce) {
  Start();
  MarketSceneTest::Heard();
  int credits = 0;
  Effects().GetMoneyEffectSaleDialog(Mat(0).gameObject(), [&credits] { ++credits; });
  EXPECT_EQ(Heard("effect 1"), 2);
  Run(0.25);
  EXPECT_EQ(Flying("Coins"), 3u);
  Run(0.25);
  EXPECT_EQ(Flying("Coins"), 5u);
  EXPECT_EQ(credits, 0);
  Run(MoneySeconds() - 0.4);
  EXPECT_EQ(credits, 1);
  Run(1.0);
  EXPECT_EQ(credits, 1);
  EXPECT_EQ(Flying("Coins"), 0u);
  EXPECT_EQ(Counter().localScale, Vec2(1.0F, 1.0F));
}

// Goods hop as a picture of themselves: up to the top point, down into the market tab, which bounces, with a puff
// of smoke at the tab; then the copy and the puff are gone and the tab is back at its size.
TEST_F(EffectManagerTest, GoodsHopIntoTheMarketTabWithABounceAndAPuff) {
  Start();
  GameObject& tab = *EffectManager::MarketTab();
  GameObject& goods = Mat(0).gameObject();
  Effects().Jump(goods, tab, &goods, true, true);
  engine.Step(kFrame);
  ASSERT_EQ(Flying("Items"), 1u);
  const Image* picture = Layer("Items").Child(0).GetComponent<Image>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite, goods.GetComponent<Image>()->sprite);
  EXPECT_FALSE(picture->raycastTarget);
  EXPECT_EQ(Flying("Smoke"), 0u);

  Run(Effects().jumpItemDuration + Effects().fallItemDuration);
  EXPECT_EQ(Flying("Items"), 0u);
  EXPECT_GT(Flying("Smoke"), 0u);
  const Vec2 puff = Layer("Smoke").WorldPosition();
  EXPECT_NEAR(puff.x, tab.WorldPosition().x, 0.5F);
  EXPECT_NEAR(puff.y, tab.WorldPosition().y, 0.5F);
  EXPECT_NE(tab.localScale, Vec2(1.0F, 1.0F)) << "the tab bounces";
  Run(1.0);
  EXPECT_EQ(Flying("Smoke"), 0u);
  EXPECT_EQ(tab.localScale, Vec2(1.0F, 1.0F));
}

// A punched button bulges on every press and always springs back to its own size, taps in quick succession too.
TEST_F(EffectManagerTest, APunchedButtonSpringsBackToItsSize) {
  Start();
  GameObject& holder = Layer("Items").CreateChild("PunchedButton");
  auto& button = holder.AddComponent<Button>();
  holder.AddComponent<PunchEffect>().punchScale = 0.1F;
  engine.Step(kFrame);
  button.SimulatePress();
  Run(0.1);
  EXPECT_GT(holder.localScale.x, 1.0F);
  button.SimulatePress();
  Run(0.1);
  button.SimulatePress();
  float largest = 1.0F;
  for (double t = 0.0; t < 0.5; t += kFrame) {
    engine.Step(kFrame);
    largest = std::max(largest, holder.localScale.x);
  }
  EXPECT_LE(largest, 1.1F + 1e-3F);
  EXPECT_EQ(holder.localScale, Vec2(1.0F, 1.0F));
}
