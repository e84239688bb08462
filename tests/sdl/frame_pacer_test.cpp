/*
 * Checks the timing rules of FramePacer: the period it derives from a refresh rate, the wake time
 * it works out after each present, and the real sleep built on that. The pacer carries its count
 * from one frame to the next, so the steps of a test depend on their order.
 */
#include "frontends/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

TEST(FramePacer, TheFrameFollowsTheDisplaysRefreshAndSixtyHertzWhenItIsUnknown) {
  const struct {
    int hz;
    // A period is 1000 / hz, so 120 Hz gives 8.333 ms; 0, -1 and 5000 are not believable rates and
    // get the 60 Hz period.
    double milliseconds;
  } cases[] = {{60, 16.667}, {120, 8.333}, {144, 6.944}, {0, 16.667}, {-1, 16.667}, {5000, 16.667}};
  for (const auto& c : cases) {
    const double got = std::chrono::duration<double, std::milli>(FramePacer::PeriodFor(c.hz)).count();
    EXPECT_NEAR(got, c.milliseconds, 0.001) << c.hz << " Hz";
  }
}

// Presents at given times (ms since a start), each with the time the present itself took, and when the loop wakes.
TEST(FramePacer, SleepsOnlyForWhatIsLeftOfTheFrameWhenPresentReturnsEarly) {
  const Clock::time_point start = Clock::now();
  const auto at = [start](int ms) { return start + milliseconds(ms); };
  FramePacer pacer(milliseconds(16));
  const struct {
    int ended;
    int presentTook;
    int wake;
    const char* what;
  } steps[] = {
      {2, 0, 18, "the first frame: a period from its present"},
      {21, 0, 34, "then a period after the last wake, however long the frame's work took"},
      {35, 1, 50, "a short frame sleeps long"},
      {70, 0, 70, "late by more than a frame: no sleep, and no rush to catch up"},
      {72, 0, 86, "counted from the late frame"},
      {101, 14, 101, "present waited for the display: no sleep on top"},
      {104, 0, 117, "the display's wait is the new count"},
  };
  for (const auto& s : steps) {
    // The next wake is the last one plus 16 while that is still ahead: 18 + 16 = 34, then 34 + 16
    // = 50. At 70 the due time of 66 has passed, so the wake is 70 itself and the next is 86.
    const Clock::time_point wake = pacer.WakeAfterPresent(at(s.ended - s.presentTook), at(s.ended));
    EXPECT_EQ(std::chrono::duration_cast<milliseconds>(wake - start).count(), s.wake) << s.what;
  }
  // Without the restart, 1000 would count as a late frame and wake at once.
  pacer.Restart();
  EXPECT_EQ(pacer.WakeAfterPresent(at(1000), at(1000)), at(1016)) << "after a restart the old count is gone";
}

TEST(FramePacer, ALoopOfPacedFramesTakesTheirPeriodsInsteadOfSpinning) {
  FramePacer pacer(milliseconds(5));
  const Clock::time_point start = Clock::now();
  for (int frame = 0; frame < 10; ++frame) {
    const Clock::time_point presented = Clock::now();
    pacer.SleepAfterPresent(presented, presented);
  }
  // Only the lower bound is checked, since a sleep may overrun: ten periods of 5 ms make 50.
  EXPECT_GE(Clock::now() - start, milliseconds(50));
}

}  // namespace
