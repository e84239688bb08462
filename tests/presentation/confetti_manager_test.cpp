#include "presentation/confetti_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "market/market_scene_fixture.h"
#include "platform/frame_clock.h"
#include "presentation/kami.h"

namespace {

// The game scene from the shipped data, with the celebration's objects at hand.
class ConfettiManagerTest : public MarketSceneTest {
 protected:
  ConfettiManager& Confetti() { return *ConfettiManager::Instance(); }
  GameObject& Paper() { return Object("Main/Canvas/SafeArea/Effects/Paper"); }
  GameObject& Ribbon() { return Object("Main/Canvas/SafeArea/Effects/Confetti/Ribbon"); }
};

}  // namespace

// 50 pieces, 0.02 s apart: half of them by half a second, all of them by 0.98 s, and not one more after that.
// (The pieces barely move here, so none leaves the view meanwhile.)
TEST_F(ConfettiManagerTest, AShowerDropsFiftyPiecesOverASecondWithTheFanfareAndTheRibbon) {
  Start();
  Confetti().worldUnit = 0.001F;
  Heard();
  Confetti().Confetti();
  const std::vector<std::string> heard = Heard();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "effect 4"), 1);
  EXPECT_TRUE(Ribbon().activeSelf());
  EXPECT_EQ(Paper().ChildCount(), 1u) << "the first piece falls at once";
  Run(0.5);
  EXPECT_GE(Paper().ChildCount(), 25u);
  EXPECT_LE(Paper().ChildCount(), 27u);
  Run(0.5);
  EXPECT_EQ(Paper().ChildCount(), 50u);
  Run(1.5);
  EXPECT_EQ(Paper().ChildCount(), 50u);
  EXPECT_FALSE(Ribbon().activeSelf()) << "the ribbon hides again after its drop";
  EXPECT_EQ(Confetti().ConfettiCount(), 1);
}

// Each piece starts at a whole world x from −4 to 4 at the shower's height, with its tumble and drift drawn from
// their ranges, and moves by its drift once per frame however long the frame; every one is gone once it has
// fallen below the bottom of the view, and two showers at once leave nothing behind either.
TEST_F(ConfettiManagerTest, PiecesDriftPerFrameAndAllLeaveBelowTheView) {
  Start();
  ConfettiManager& confetti = Confetti();
  confetti.Confetti();
  confetti.Confetti();
  ASSERT_EQ(Paper().ChildCount(), 2u);
  const float centre = engine.screen().Size().x * 0.5F;
  for (const auto& child : Paper().children()) {
    const Kami& piece = *child->GetComponent<Kami>();
    const float column = (child->WorldPosition().x - centre) / confetti.worldUnit;
    EXPECT_NEAR(column, std::round(column), 1e-3F);
    EXPECT_LE(std::fabs(column), 4.0F);
    EXPECT_FLOAT_EQ(child->WorldPosition().y, confetti.gameObject().WorldPosition().y);
    for (const std::int32_t turn : {piece.x, piece.y, piece.z}) {
      EXPECT_GE(turn, -10);
      EXPECT_LE(turn, 9);
    }
    EXPECT_GE(piece.rndX, -0.5F);
    EXPECT_LE(piece.rndX, 0.5F);
    EXPECT_GE(piece.rndY, 0.4F);
    EXPECT_LE(piece.rndY, 0.5F);
  }
  GameObject& first = Paper().Child(0);
  const Kami& piece = *first.GetComponent<Kami>();
  const Vec2 step = Vec2{piece.rndX, -piece.rndY} * confetti.worldUnit;
  for (const double frame : {1.0 / 60, 1.0 / 20}) {
    const Vec2 before = first.WorldPosition();
    engine.Step(frame);
    EXPECT_NEAR(first.WorldPosition().x - before.x, step.x, 1e-2F) << frame;
    EXPECT_NEAR(first.WorldPosition().y - before.y, step.y, 1e-2F) << frame;
  }
  // From the shower's height the slowest piece needs under 1280 / (0.4 × worldUnit) frames.
  Run(1.0 + 1280.0 / (0.4 * confetti.worldUnit) * kFrame);
  EXPECT_EQ(Paper().ChildCount(), 0u);
}
