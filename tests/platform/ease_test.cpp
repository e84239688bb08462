/*
 * Compares each listed easing curve with known values at a quarter and at half of its progress,
 * and checks both ends and progress outside 0 to 1. One table drives both tests, so a curve added
 * to it gets all the checks.
 */
#include "platform/ease.h"

#include <gtest/gtest.h>

namespace {
struct EaseCase {
  Ease ease;
  const char* name;
  float atQuarter;
  float atHalf;
};

// Values worked out by hand from each curve's closed form.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InExpo, "InExpo", 0.0055242717f, 0.03125f},         // 2^-7.5, 2^-5
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::OutBack, "OutBack", 0.81740969f, 1.0876975f},
    {Ease::InOutSine, "InOutSine", 0.14644661f, 0.5f},
    {Ease::OutExpo, "OutExpo", 0.82322330f, 0.96875f},
};
}  // namespace

TEST(Ease, MatchesClosedFormsAndHitsEndpointsExactly) {
  for (const EaseCase& c : kCases) {
    // The ends are compared exactly, so a finished tween lands on its target; the inner points
    // allow for float rounding.
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f) << c.name;
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f) << c.name;
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.atQuarter, 1e-6f) << c.name;
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-6f) << c.name;
  }
}

TEST(Ease, ClampsProgressOutsideTheUnitRange) {
  for (const EaseCase& c : kCases) {
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << c.name;
    // Progress is clamped, not the result: unclamped, InQuad at 1.5 would give 2.25, yet OutBack
    // at 0.5 may rise to about 1.088.
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f) << c.name;
  }
}
