/*
 * Feeds fixed deltas to a frame clock and checks that the time scale affects game time only, and
 * that a new scale waits for the next BeginFrame.
 */
#include "platform/frame_clock.h"

#include <gtest/gtest.h>

TEST(FrameClock, ScalesGameTimeButNotRealTime) {
  FrameClock clock;
  clock.BeginFrame(0.5);
  clock.SetTimeScale(2.0f);  // from the next frame
  EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.5);
  clock.BeginFrame(0.25);
  EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.5);
  EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.25);
  // The first frame adds 0.5 × 1 and the second 0.25 × 2, which makes 1.0.
  EXPECT_DOUBLE_EQ(clock.Time(), 1.0);
  EXPECT_DOUBLE_EQ(clock.RealTime(), 0.75);
  EXPECT_EQ(clock.FrameCount(), 2);
}

TEST(FrameClock, NegativeScaleAndDeltaCountAsZero) {
  FrameClock clock;
  clock.SetTimeScale(-3.0f);
  EXPECT_EQ(clock.TimeScale(), 0.0f);
  clock.BeginFrame(1.0);
  EXPECT_DOUBLE_EQ(clock.Time(), 0.0);
  EXPECT_DOUBLE_EQ(clock.RealTime(), 1.0);
  clock.BeginFrame(-5.0);
  EXPECT_DOUBLE_EQ(clock.RealTime(), 1.0);
  EXPECT_EQ(clock.FrameCount(), 2);
}
