/*
 * Drives long-press buttons, the pointer-down flag and the safe-area panel through a real Engine,
 * stepped by hand so that hold times are known to about a frame. Queued pointer events take effect
 * in a later Step, so a frame must run before their result is checked. The fixture's button logs
 * the real time of its long-press events, and the hold tests read counts and gaps from that log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/image.h"
#include "presentation/input_manager.h"
#include "presentation/long_press_button.h"
#include "presentation/long_press_scroll.h"
#include "presentation/safe_area.h"

namespace {

class InputHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("Input").AddComponent<InputManager>(); });
    engine.scenes().LoadSceneNow("Main");
    GameObject& object = engine.scenes().ActiveScene()->CreateRoot("Hold");
    object.AnchorAt({0, 0}, {100, 100}, {50, 50});
    object.AddComponent<Image>();
    button = &object.AddComponent<LongPressButton>();
    subscription = button->onLongPress.Subscribe([this] { fired.push_back(engine.clock().RealTime()); });
    Frame();
  }
  void Frame() { engine.Step(Dt); }
  void Frames(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses none:
    // 0.3 s is 30 frames.
    for (int i = 0; i < static_cast<int>(seconds / Dt + 0.5); ++i) Frame();
  }
  static constexpr double Dt = 1.0 / 100;
  Engine engine;
  LongPressButton* button = nullptr;
  std::vector<double> fired;
  // Declared last and so destroyed first, before the log its handler writes to and before the
  // engine.
  Subscription subscription;
};

}  // namespace

// A 0.3 s hold ends before the first repeat is due at about 0.6 s. The second after release would
// expose a repeat left running.
TEST_F(InputHelpersTest, ShortTapFiresNothingOrOnceWithFirstPress) {
  engine.pointer().QueueDown({50, 50});
  Frames(0.3);
  engine.pointer().QueueUp({50, 50});
  Frames(1.0);
  EXPECT_TRUE(fired.empty());
  button->callEventFirstPress = true;
  engine.pointer().QueueDown({50, 50});
  Frames(0.3);
  engine.pointer().QueueUp({50, 50});
  Frames(1.0);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(InputHelpersTest, HoldingRepeatsEveryIntervalAfterTheInitialDelay) {
  const double start = engine.clock().RealTime();
  engine.pointer().QueueDown({50, 50});
  Frames(1.0);
  engine.pointer().QueueUp({50, 50});
  Frames(0.5);
  // Events fall near 0.6, 0.7, 0.8 and 0.9 s; one at 1.0 s may land on either side of the release.
  ASSERT_GE(fired.size(), 4u);
  ASSERT_LE(fired.size(), 5u);
  EXPECT_NEAR(fired.front() - start, 0.6, 0.03);
  EXPECT_NEAR(fired[1] - fired[0], 0.1, 0.015);
  EXPECT_FALSE(button->isPressed);
}

TEST_F(InputHelpersTest, ALongFrameStillFiresOnlyOnce) {
  engine.pointer().QueueDown({50, 50});
  Frames(0.7);
  // The hold is already past the initial delay here. The next frame spans about five 0.1 s
  // intervals, yet missed repeats are not made up.
  const std::size_t before = fired.size();
  engine.Step(0.5);
  EXPECT_EQ(fired.size(), before + 1);
}

TEST_F(InputHelpersTest, ButtonDownFlagFollowsThePrimaryPointer) {
  auto* input = InputManager::Instance();
  ASSERT_NE(input, nullptr);
  engine.pointer().QueueDown({500, 500});
  Frame();
  EXPECT_TRUE(input->isButtonDown);
  Frame();
  EXPECT_TRUE(input->isButtonDown);
  engine.pointer().QueueUp({500, 500});
  Frame();
  EXPECT_FALSE(input->isButtonDown);
}

TEST_F(InputHelpersTest, ReleasingDuringADragKeepsRepeatingUntilTheDragEnds) {
  GameObject& list = engine.scenes().ActiveScene()->CreateRoot("List");
  list.AnchorAt({0, 0}, {400, 400}, {200, 600});
  list.AddComponent<Image>();
  auto& scroll = list.AddComponent<LongPressScroll>();
  GameObject& content = list.CreateChild("Content");
  content.StretchToParent();
  scroll.content = &content;
  GameObject& inner = content.CreateChild("Inner");
  inner.AddComponent<Image>();
  auto& innerButton = inner.AddComponent<LongPressButton>();
  // The button has its scroll only after this frame; the test never assigns it.
  Frame();
  EXPECT_EQ(innerButton.scroll, &scroll);
  innerButton.isPressed = true;  // repeats already running
  scroll.OnBeginDrag({});
  // The handlers are called directly, so their order is fixed: a release inside the drag is held
  // back until OnEndDrag clears the press.
  innerButton.OnPointerUp({});
  EXPECT_TRUE(innerButton.isPressed);
  scroll.OnEndDrag({});
  EXPECT_FALSE(innerButton.isPressed);
}

TEST(SafeAreaTest, PanelAnchorsCoverTheSafeArea) {
  Engine engine;
  engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("Panel").AddComponent<SafeArea>(); });
  engine.scenes().LoadSceneNow("Main");
  // The anchors are fractions of the screen: the bottom is 72 / 1280 and the top (72 + 1160) /
  // 1280.
  engine.screen().SetSafeArea({0, 72, 720, 1160});
  engine.Step(1.0 / 60);
  GameObject* panel = engine.scenes().ActiveScene()->Find("Panel");
  EXPECT_FLOAT_EQ(panel->anchorMin.y, 72.0f / 1280.0f);
  EXPECT_FLOAT_EQ(panel->anchorMax.y, 1232.0f / 1280.0f);
  EXPECT_FLOAT_EQ(panel->anchorMax.x, 1.0f);
}
