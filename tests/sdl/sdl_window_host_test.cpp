#include "frontends/sdl/sdl_window_host.h"

#include "frontends/sdl/worker_pool.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "frontends/sdl/font_library.h"
#include "sdl/drawing_suite.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/sprite_catalogue.h"
#include "platform/subscription.h"

namespace {

struct Pixel {
  int r, g, b;
  bool Near(int red, int green, int blue) const {
    return std::abs(r - red) < 12 && std::abs(g - green) < 12 && std::abs(b - blue) < 12;
  }
};

// A real window on SDL's dummy video driver (1000×1000, so the portrait screen sits between bars), drawn by the
// real renderer, with a small red button lying on a large blue one. Presses go in as window events.
class WindowHostFixture : public DrawingSuite {
 protected:
  static void SetUpTestSuite() {
    OpenDrawing(R"({
      "sprites": {
        "lower": {"shape": "panel", "size": [100, 100], "color": "#2050D0", "radius": 0},
        "upper": {"shape": "panel", "size": [100, 100], "color": "#E02020", "radius": 0}
      }})");
  }

  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine_.scenes().Register("Test", [](Scene&) {});
    engine_.scenes().LoadSceneNow("Test");
    Scene& scene = *engine_.scenes().ActiveScene();
    lower_ = &AddButton(scene, "Lower", "lower", {100, 300, 500, 600}, lowerClicks_);
    upper_ = &AddButton(scene, "Upper", "upper", {250, 500, 200, 120}, upperClicks_);
    host_ = std::make_unique<SdlWindowHost>(*catalogue_, *fonts_);
    std::string error;
    WindowSettings settings;
    settings.width = 1000;
    settings.height = 1000;
    settings.vsync = false;
    ASSERT_TRUE(host_->Open(settings, error)) << error;
    engine_.Step(1.0 / 60);
    host_->DrawAndPresent(engine_);
    ReadWindow();
  }
  void TearDown() override {
    host_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  GameObject& AddButton(Scene& scene, const std::string& name, const std::string& sprite, Rect world, int& clicks) {
    GameObject& o = scene.CreateRoot(name);
    o.anchorMin = o.anchorMax = {0.0f, 0.0f};
    o.pivot = {0.0f, 0.0f};
    o.localPosition = {world.x, world.y};
    o.sizeDelta = {world.width, world.height};
    o.AddComponent<Image>().sprite = sprite;
    subscriptions_.Add(o.AddComponent<Button>().onClick.Subscribe([&clicks] { ++clicks; }));
    return o;
  }

  void ReadWindow() {
    SDL_GetRendererOutputSize(host_->renderer(), &width_, &height_);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    ASSERT_EQ(SDL_RenderReadPixels(host_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width_ * 4), 0)
        << SDL_GetError();
  }
  Pixel At(int x, int y) const {
    const std::uint32_t v = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)];
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
  }
  // The middle of the drawn pixels of one colour: where a player would aim.
  SDL_Point CentreOf(int r, int g, int b) const {
    long sumX = 0;
    long sumY = 0;
    long count = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!At(x, y).Near(r, g, b)) continue;
        sumX += x;
        sumY += y;
        ++count;
      }
    }
    if (count == 0) return {-1, -1};
    return {static_cast<int>(sumX / count), static_cast<int>(sumY / count)};
  }

  void ClickWindowPixel(SDL_Point p) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = p.x;
    down.button.y = p.y;
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    host_->HandleEvent(down, engine_);
    host_->HandleEvent(up, engine_);
    engine_.Step(1.0 / 60);
  }

  Engine engine_;
  SubscriptionBag subscriptions_;
  std::unique_ptr<SdlWindowHost> host_;
  GameObject* lower_ = nullptr;
  GameObject* upper_ = nullptr;
  int lowerClicks_ = 0;
  int upperClicks_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};


}  // namespace

TEST_F(WindowHostFixture, APressOnADrawnButtonReachesThatButtonNotTheOneBeneath) {
  ASSERT_EQ(width_, 1000);
  const SDL_Point onUpper = CentreOf(0xE0, 0x20, 0x20);
  ASSERT_GE(onUpper.x, 0) << "the upper button was not drawn";
  ClickWindowPixel(onUpper);
  EXPECT_EQ(upperClicks_, 1);
  EXPECT_EQ(lowerClicks_, 0);

  // A pixel of the lower button's own colour, just left of the upper one, reaches the lower button.
  int leftOfUpper = onUpper.x;
  while (leftOfUpper > 0 && !At(leftOfUpper, onUpper.y).Near(0x20, 0x50, 0xD0)) --leftOfUpper;
  ASSERT_TRUE(At(leftOfUpper - 5, onUpper.y).Near(0x20, 0x50, 0xD0));
  ClickWindowPixel({leftOfUpper - 5, onUpper.y});
  EXPECT_EQ(upperClicks_, 1);
  EXPECT_EQ(lowerClicks_, 1);

  // The bars beside the portrait screen belong to nothing.
  ClickWindowPixel({5, onUpper.y});
  EXPECT_EQ(upperClicks_ + lowerClicks_, 2);
}

TEST_F(WindowHostFixture, ATouchTapCountsOnceThoughSdlAlsoSendsItAsAMouseClick) {
  const SDL_Point onUpper = CentreOf(0xE0, 0x20, 0x20);
  ASSERT_GE(onUpper.x, 0);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = static_cast<float>(onUpper.x) / static_cast<float>(width_);
  finger.tfinger.y = static_cast<float>(onUpper.y) / static_cast<float>(height_);
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = onUpper.x;
  mouse.button.y = onUpper.y;
  // SDL's made-up mouse click of a touch, alone, is not a press: the finger events carry the touch.
  host_->HandleEvent(mouse, engine_);
  mouse.type = SDL_MOUSEBUTTONUP;
  host_->HandleEvent(mouse, engine_);
  engine_.Step(1.0 / 60);
  EXPECT_EQ(upperClicks_, 0);

  // As SDL sends them: each mouse copy just before its finger event.
  mouse.type = SDL_MOUSEBUTTONDOWN;
  host_->HandleEvent(mouse, engine_);
  host_->HandleEvent(finger, engine_);
  finger.type = SDL_FINGERUP;
  mouse.type = SDL_MOUSEBUTTONUP;
  host_->HandleEvent(mouse, engine_);
  host_->HandleEvent(finger, engine_);
  engine_.Step(1.0 / 60);
  EXPECT_EQ(upperClicks_, 1);
  EXPECT_EQ(lowerClicks_, 0);
}

TEST_F(WindowHostFixture, MinimiseRestoreFocusAndCloseReachTheGame) {
  auto windowEvent = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  };
  EXPECT_TRUE(host_->HandleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED), engine_));
  EXPECT_TRUE(engine_.IsPaused());
  EXPECT_TRUE(host_->HandleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED), engine_));
  EXPECT_FALSE(engine_.IsPaused());
  EXPECT_FALSE(host_->HandleEvent(windowEvent(SDL_WINDOWEVENT_CLOSE), engine_));
  EXPECT_TRUE(host_->Closed());
}

// On a high-DPI screen the window counts in points and the renderer in pixels; a click must land where it is drawn.
TEST_F(WindowHostFixture, AFirstFramePreparedBeforeTheWindowOpensLooksTheSame) {
  const std::vector<std::uint32_t> drawnAtOnce = pixels_;
  ASSERT_GT(CentreOf(0xE0, 0x20, 0x20).x, 0);
  host_ = std::make_unique<SdlWindowHost>(*catalogue_, *fonts_);
  WindowSettings settings;
  settings.width = 1000;
  settings.height = 1000;
  settings.vsync = false;
  WorkerPool pool(2);
  host_->PrepareFirstFrame(engine_, SdlWindowHost::ExpectedScale(settings), pool);
  std::string error;
  ASSERT_TRUE(host_->Open(settings, error)) << error;
  EXPECT_EQ(host_->Run(engine_, 1), 1);
  ReadWindow();
  EXPECT_TRUE(pixels_ == drawnAtOnce) << "the frame stepped and prepared ahead differs from one drawn at once";
  // The frames after it are the usual ones, and the buttons answer.
  ClickWindowPixel(CentreOf(0xE0, 0x20, 0x20));
  EXPECT_EQ(upperClicks_, 1);
}

// The dummy driver's present returns at once, as a software renderer's does: the loop must sleep out each frame
// instead of spinning through frames nobody sees.
TEST_F(WindowHostFixture, WherePresentDoesNotWaitTheLoopSleepsToTheRefresh) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(host_->Run(engine_, 7), 7);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(6 * 16))
      << "six waits of a 60 Hz frame between seven frames";
}

TEST(PointerRouter, WindowPointsMapThroughTheDrawableScaleAndTheLetterbox) {
  struct Case {
    Vec2 window;
    Vec2 drawable;
    Vec2 windowPoint;
    Vec2 logical;
  };
  const Case cases[] = {
      {{360, 640}, {720, 1280}, {180, 320}, {360, 640}},    // 2× pixels, no bars
      {{500, 500}, {1000, 1000}, {250, 250}, {360, 640}},   // 2× pixels, bars left and right
      {{1000, 1000}, {1000, 1000}, {218, 0}, {0, 0}},       // the screen's top-left corner beside the bar
  };
  for (const Case& c : cases) {
    PointerRouter router;
    router.SetGeometry(c.window, c.drawable,
                       Letterbox::Fit({720, 1280}, static_cast<int>(c.drawable.x), static_cast<int>(c.drawable.y)));
    const Vec2 logical = router.WindowToLogical(c.windowPoint);
    EXPECT_NEAR(logical.x, c.logical.x, 1.0f) << c.window.x << "x" << c.window.y;
    EXPECT_NEAR(logical.y, c.logical.y, 1.0f) << c.window.x << "x" << c.window.y;
  }
}
