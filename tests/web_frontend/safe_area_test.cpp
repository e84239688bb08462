#include "frontends/web/safe_area.h"

#include <gtest/gtest.h>

namespace {

constexpr float kTurned = 1170.0f / 1280.0f;  // the turned phone's scale

TEST(SafeAreaTest, InsetsCoverOnlyWhatTheyReachOfTheLetterboxedScreen) {
  struct Case {
    const char* phone;
    int width, height;
    SafeInsets insets;
    Rect safe;  // logical units, origin bottom-left
  };
  const Case cases[] = {
      {"no insets", 1080, 1920, {}, {0, 0, 720, 1280}},
      // The screen fills the canvas (scale 1.5): a 90-pixel notch bar takes 60 units off the top, a 30-pixel home
      // bar 20 off the bottom.
      {"exact shape", 1080, 1920, {0, 90, 0, 30}, {0, 20, 720, 1200}},
      // A tall phone (scale 1.625, bars of 226 pixels above and below): its notch and home bar lie in the bars.
      {"tall phone", 1170, 2532, {0, 141, 0, 102}, {0, 0, 720, 1280}},
      // The same phone turned (scale 0.914): bars of 937 pixels left and right hold the notch; the 63 at the
      // bottom reach 63 pixels in (no bar there).
      {"turned", 2532, 1170, {141, 0, 141, 63}, {0, 63 / kTurned, 720, 1280 - 63 / kTurned}},
      // A notch deeper than the bar: only what is past the bar counts (scale 1, bar of 40).
      {"deep notch", 720, 1360, {0, 100, 0, 0}, {0, 0, 720, 1220}},
  };
  for (const Case& c : cases) {
    const Letterbox box = Letterbox::Fit({720, 1280}, c.width, c.height);
    const Rect safe = SafeAreaOf(box, static_cast<float>(c.width), static_cast<float>(c.height), c.insets);
    EXPECT_NEAR(safe.x, c.safe.x, 0.01f) << c.phone;
    EXPECT_NEAR(safe.y, c.safe.y, 0.01f) << c.phone;
    EXPECT_NEAR(safe.width, c.safe.width, 0.01f) << c.phone;
    EXPECT_NEAR(safe.height, c.safe.height, 0.01f) << c.phone;
  }
}

}  // namespace
