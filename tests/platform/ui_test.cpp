#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/circle_outline.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/pointer_handler.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/toggle.h"
#include "platform/toggle_group.h"

namespace {

struct HoverCounter : PointerHandler {
  bool WantsHover() const override { return true; }
  void OnPointerEnter(const PointerEvent&) override { ++entered; }
  int entered = 0;
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register("Main", [](Scene&) {});
    engine.scenes().LoadSceneNow("Main");
  }
  Scene& scene() { return *engine.scenes().ActiveScene(); }
  GameObject& Panel(GameObject* parent, const std::string& name, Rect world, const std::string& sprite = "ui_panel") {
    GameObject& o = parent != nullptr ? parent->CreateChild(name) : scene().CreateRoot(name);
    o.anchorMin = o.anchorMax = {0.0f, 0.0f};
    o.pivot = {0.0f, 0.0f};
    const Vec2 origin = parent != nullptr ? parent->WorldRect().min() : Vec2{};
    o.localPosition = Vec2{world.x, world.y} - origin;
    o.sizeDelta = {world.width, world.height};
    o.AddComponent<Image>().sprite = sprite;
    return o;
  }
  void Tap(Vec2 world) {
    engine.pointer().QueueDown(world);
    engine.pointer().QueueUp(world);
    engine.Step(1.0 / 60);
  }
  std::vector<std::string> DrawnSprites() {
    DrawList list;
    engine.BuildDrawList(list);
    std::vector<std::string> names;
    for (const auto& c : list.commands) names.push_back(c.kind == DrawKind::Text ? "text:" + std::string(c.text) : std::string(c.sprite));
    return names;
  }
  Engine engine;
};

}  // namespace

TEST_F(UiTest, DrawOrderFollowsLayersOrdersAndHierarchy) {
  GameObject& front = Panel(nullptr, "Front", {0, 0, 100, 100}, "front");
  front.AddComponent<Canvas>().sortingLayer = "Forward";
  GameObject& back = Panel(nullptr, "Back", {0, 0, 100, 100}, "back");
  back.AddComponent<Canvas>().sortingLayer = "Behind";
  GameObject& main = Panel(nullptr, "Main", {0, 0, 100, 100}, "main");
  Panel(&main, "Child", {10, 10, 20, 20}, "main-child");
  GameObject& popup = Panel(&main, "Popup", {0, 0, 50, 50}, "popup");
  auto& popupCanvas = popup.AddComponent<Canvas>();
  popupCanvas.overrideSorting = true;
  popupCanvas.sortingOrder = 5;
  Panel(&main, "After", {0, 0, 10, 10}, "main-after");
  main.AddComponent<Text>().text = "label";
  EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"back", "main", "text:label", "main-child", "main-after",
                                                       "popup", "front"}));
  front.SetActive(false);
  EXPECT_EQ(DrawnSprites().back(), "popup");
}

TEST_F(UiTest, TheTopmostDrawnTargetTakesTheTouch) {
  GameObject& lower = Panel(nullptr, "Lower", {100, 100, 200, 200});
  auto& lowerButton = lower.AddComponent<Button>();
  GameObject& upper = Panel(nullptr, "Upper", {150, 150, 200, 200});
  auto& upperButton = upper.AddComponent<Button>();
  int lowerClicks = 0;
  int upperClicks = 0;
  auto s1 = lowerButton.onClick.Subscribe([&] { ++lowerClicks; });
  auto s2 = upperButton.onClick.Subscribe([&] { ++upperClicks; });
  Tap({200, 200});  // both cover it: the later-drawn one is on top
  Tap({120, 120});  // only the lower one
  EXPECT_EQ(upperClicks, 1);
  EXPECT_EQ(lowerClicks, 1);
  // Put the lower one on a forward canvas: now it is drawn last and takes the shared point.
  lower.AddComponent<Canvas>().sortingLayer = "Forward";
  Tap({200, 200});
  EXPECT_EQ(lowerClicks, 2);
  // A picture that does not take the pointer lets touches through.
  lower.GetComponent<Image>()->raycastTarget = false;
  Tap({200, 200});
  EXPECT_EQ(upperClicks, 2);
  // Neither does a group that blocks no raycasts.
  upper.AddComponent<CanvasGroup>().blocksRaycasts = false;
  Tap({200, 200});
  EXPECT_EQ(upperClicks, 2);
  EXPECT_EQ(lowerClicks, 2);
}

TEST_F(UiTest, PressFiresOnDownClickNeedsUpOnTheSameControl) {
  GameObject& a = Panel(nullptr, "A", {0, 0, 100, 100});
  GameObject& b = Panel(nullptr, "B", {200, 0, 100, 100});
  auto& buttonA = a.AddComponent<Button>();
  int presses = 0;
  int clicks = 0;
  auto s1 = buttonA.onPress.Subscribe([&] { ++presses; });
  auto s2 = buttonA.onClick.Subscribe([&] { ++clicks; });
  b.AddComponent<Button>();
  engine.pointer().QueueDown({50, 50});
  engine.Step(1.0 / 60);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 0);
  engine.pointer().QueueMove({250, 50});
  engine.pointer().QueueUp({250, 50});
  engine.Step(1.0 / 60);
  EXPECT_EQ(clicks, 0);  // released over another control
  buttonA.interactable = false;
  Tap({50, 50});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 0);
}

// Touches that pile up in one frame (a long frame at start-up) act one per frame: a tap that opened a window is
// followed, a frame later, by the next tap landing on that window, not on what lay under it before.
TEST_F(UiTest, ATapQueuedBehindOneThatOpenedAWindowMeetsThatWindowOneFrameLater) {
  GameObject& market = Panel(nullptr, "Market", {0, 0, 400, 400});
  auto& marketButton = market.AddComponent<Button>();
  GameObject& opener = Panel(nullptr, "Opener", {0, 0, 100, 100});
  auto& openButton = opener.AddComponent<Button>();
  GameObject& window = Panel(nullptr, "Window", {200, 200, 100, 100});
  auto& yesButton = window.AddComponent<Button>();
  window.SetActive(false);
  int marketPresses = 0;
  int yesPresses = 0;
  auto s1 = openButton.onPress.Subscribe([&] { window.SetActive(true); });
  auto s2 = marketButton.onPress.Subscribe([&] { ++marketPresses; });
  auto s3 = yesButton.onPress.Subscribe([&] { ++yesPresses; });

  for (const Vec2 point : {Vec2{50, 50}, Vec2{250, 250}}) {
    engine.pointer().QueueDown(point);
    engine.pointer().QueueUp(point);
  }
  engine.Step(1.0 / 60);
  EXPECT_TRUE(window.activeSelf());
  EXPECT_EQ(yesPresses, 0) << "the second tap waits for the window to be drawn";
  engine.Step(1.0 / 60);
  EXPECT_EQ(yesPresses, 1);
  EXPECT_EQ(marketPresses, 0) << "the tap went to what lay under the window before it opened";
  EXPECT_FALSE(engine.pointer().HasQueuedEvents());

  // Taps that reach no control, and hovering, hold nothing up: all go in the frame they came in.
  market.SetActive(false);
  opener.SetActive(false);
  window.SetActive(false);
  auto& hover = Panel(nullptr, "Hovered", {0, 0, 100, 100}).AddComponent<HoverCounter>();
  for (const Vec2 point : {Vec2{50, 50}, Vec2{250, 250}, Vec2{50, 50}}) {
    engine.pointer().QueueMove(point);
    engine.pointer().QueueDown(point);
    engine.pointer().QueueUp(point);
  }
  engine.Step(1.0 / 60);
  EXPECT_FALSE(engine.pointer().HasQueuedEvents());
  EXPECT_EQ(hover.entered, 2);
}

TEST_F(UiTest, DraggingAScrollViewMovesItsContentAndCancelsTheClick) {
  GameObject& view = Panel(nullptr, "View", {0, 0, 300, 300});
  auto& scroll = view.AddComponent<ScrollView>();
  GameObject& content = view.CreateChild("Content");
  content.anchorMin = {0, 1};
  content.anchorMax = {1, 1};
  content.pivot = {0.5f, 1};
  content.sizeDelta = {0, 900};
  scroll.content = &content;
  GameObject& item = Panel(&content, "Item", {0, 200, 300, 100});
  auto& button = item.AddComponent<Button>();
  int clicks = 0;
  int begins = 0;
  int ends = 0;
  auto s1 = button.onClick.Subscribe([&] { ++clicks; });
  auto s2 = scroll.onBeginDrag.Subscribe([&] { ++begins; });
  auto s3 = scroll.onEndDrag.Subscribe([&] { ++ends; });
  engine.pointer().QueueDown({150, 250});
  engine.pointer().QueueMove({150, 300});
  engine.pointer().QueueMove({150, 400});
  engine.pointer().QueueUp({150, 400});
  engine.Step(1.0 / 60);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content.localPosition.y, 150.0f);
  scroll.ScrollBy({0, 5000});
  EXPECT_FLOAT_EQ(content.localPosition.y, 600.0f);  // clamped at the end of the range
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 1.0f);
  // Content scrolled out of the view is clipped away for touches too.
  Tap({150, 250});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
  GameObject& root = scene().CreateRoot("Tabs");
  auto& group = root.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  std::vector<Subscription> subs;
  for (int i = 0; i < 3; ++i) {
    auto& t = root.CreateChild("Tab" + std::to_string(i)).AddComponent<Toggle>();
    t.SetGroup(&group);
    subs.push_back(t.onValueChanged.Subscribe([&changes, i](bool on) {
      changes.push_back(std::to_string(i) + (on ? "on" : "off"));
    }));
    toggles.push_back(&t);
  }
  toggles[0]->SetIsOn(true);
  toggles[2]->SimulateClick();
  toggles[2]->SimulateClick();  // clicking the one that is on leaves it on
  toggles[2]->SetIsOn(false);   // and the group refuses to switch the last one off
  EXPECT_EQ(changes, (std::vector<std::string>{"0on", "0off", "2on"}));
  EXPECT_TRUE(toggles[2]->isOn());
}

// A mirrored picture must stay upright and on the far side of its pivot, whatever its rotation.
TEST_F(UiTest, MirroredPicturesFlipSidewaysNotUpsideDown) {
  struct Case {
    float rotation;
    float expectedScreenRotation;
  };
  for (const Case& c : {Case{0.0f, 0.0f}, Case{30.0f, -30.0f}, Case{-90.0f, 90.0f}}) {
    GameObject& o = Panel(nullptr, "Walker", {200, 300, 100, 50}, "walker");
    o.localScale = {-1.0f, 1.0f};
    o.localRotation = c.rotation;
    DrawList list;
    engine.BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& drawn = list.commands[0];
    EXPECT_TRUE(drawn.flipX) << c.rotation;
    EXPECT_NEAR(drawn.rotationDegrees, c.expectedScreenRotation, 1e-3f) << c.rotation;
    // Pivot at the bottom-left corner: mirrored, the box extends to the left of it.
    EXPECT_NEAR(drawn.rect.x, 100.0f, 1e-3f) << c.rotation;
    EXPECT_NEAR(drawn.rect.width, 100.0f, 1e-3f) << c.rotation;
    o.Destroy();
    engine.Step(0.0);
  }
}

TEST_F(UiTest, TogglesOutliveTheirDestroyedGroupAndWorkAlone) {
  GameObject& root = scene().CreateRoot("Tabs");
  auto& group = root.AddComponent<ToggleGroup>();
  auto& first = root.CreateChild("Tab0").AddComponent<Toggle>();
  auto& second = root.CreateChild("Tab1").AddComponent<Toggle>();
  first.SetGroup(&group);
  second.SetGroup(&group);
  first.SetIsOn(true);
  group.DestroySelf();
  engine.Step(1.0 / 60);
  EXPECT_EQ(first.group, nullptr);
  // Ungrouped, each flips on its own; neither reaches the freed group (the sanitiser would say so).
  second.SimulateClick();
  first.SimulateClick();
  EXPECT_TRUE(second.isOn());
  EXPECT_FALSE(first.isOn());
  first.DestroySelf();
  engine.Step(1.0 / 60);
}

// The finger going down on a toggle is heard at once, and also on a toggle that takes no click (a tab already in
// view); a click that flips the toggle is heard as a press first. A hidden toggle hears nothing.
TEST_F(UiTest, ATogglesPressIsHeardOnThePointerDownEvenWhenItTakesNoClick) {
  GameObject& tab = Panel(nullptr, "Tab", {100, 100, 100, 100});
  auto& toggle = tab.AddComponent<Toggle>();
  std::vector<std::string> heard;
  auto pressed = toggle.onPress.Subscribe([&] { heard.push_back("press"); });
  auto changed = toggle.onValueChanged.Subscribe([&](bool on) { heard.push_back(on ? "on" : "off"); });

  engine.pointer().QueueDown({150, 150});
  engine.Step(1.0 / 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"press"}));
  engine.pointer().QueueUp({150, 150});
  engine.Step(1.0 / 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"press", "on"}));

  heard.clear();
  toggle.interactable = false;
  Tap({150, 150});
  EXPECT_EQ(heard, (std::vector<std::string>{"press"}));

  heard.clear();
  tab.SetActive(false);
  toggle.SimulatePress();
  toggle.SimulateClick();
  EXPECT_TRUE(heard.empty());
}

// A switched-off canvas takes its subtree out of sight and out of reach, while the objects in it go on running.
TEST_F(UiTest, ASwitchedOffCanvasHidesItsSubtreeButLeavesItRunning) {
  struct FrameCounter : Component {
    void OnFrame() override { ++frames; }
    int frames = 0;
  };
  GameObject& screen = Panel(nullptr, "Screen", {0, 0, 200, 200}, "screen");
  auto& layer = screen.AddComponent<Canvas>();
  GameObject& control = Panel(&screen, "Control", {50, 50, 100, 100}, "control");
  auto& button = control.AddComponent<Button>();
  auto& counter = control.AddComponent<FrameCounter>();
  int clicks = 0;
  auto s = button.onClick.Subscribe([&] { ++clicks; });
  engine.Step(1.0 / 60);
  layer.SetEnabled(false);
  EXPECT_EQ(DrawnSprites(), std::vector<std::string>{});
  EXPECT_FALSE(Canvas::Drawn(control));
  EXPECT_TRUE(control.activeInHierarchy());
  const int before = counter.frames;
  Tap({100, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(counter.frames, before + 1);
  layer.SetEnabled(true);
  EXPECT_TRUE(Canvas::Drawn(control));
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

// An outlined picture is drawn as its outline's copies, evenly round a circle and in the outline's colour (faded
// with the picture when asked), and then itself on top; a text likewise.
TEST_F(UiTest, ACircleOutlineDrawsItsCopiesRoundTheGraphicAndTheGraphicLast) {
  GameObject& badge = Panel(nullptr, "Badge", {100, 100, 40, 40}, "badge");
  badge.GetComponent<Image>()->color = Color{1, 1, 1, 0.5f};
  auto& outline = badge.AddComponent<CircleOutline>();
  outline.m_nEffectNumber = 4;
  outline.m_EffectDistance = 3;
  DrawList list;
  engine.BuildDrawList(list);
  ASSERT_EQ(list.commands.size(), 5u);
  const DrawCommand& graphic = list.commands.back();
  EXPECT_EQ(graphic.color, (Color{1, 1, 1, 0.5f}));
  const float dx[] = {3, 0, -3, 0};
  const float dy[] = {0, -3, 0, 3};  // screen y runs downwards
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const DrawCommand& copy = list.commands[static_cast<std::size_t>(i)];
    EXPECT_EQ(copy.sprite, "badge");
    EXPECT_NEAR(copy.rect.x - graphic.rect.x, dx[i], 1e-4);
    EXPECT_NEAR(copy.rect.y - graphic.rect.y, dy[i], 1e-4);
    EXPECT_EQ(copy.color, (Color{0, 0, 0, 0.25f}));
  }
  badge.SetActive(false);
  GameObject& label = scene().CreateRoot("Label");
  label.AddComponent<Text>().text = "済";
  auto& textOutline = label.AddComponent<CircleOutline>();
  textOutline.m_UseGraphicAlpha = false;
  engine.BuildDrawList(list);
  ASSERT_EQ(list.commands.size(), 21u);
  EXPECT_EQ(list.commands.front().color, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(list.commands.front().text, "済");
  EXPECT_EQ(list.commands.back().color, label.GetComponent<Text>()->color);
}
