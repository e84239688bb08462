/*
 * Checks one-shot and repeating callbacks that fall due in scaled game time or in real time. A
 * test registers callbacks, begins a clock frame and then calls Step, which is where due callbacks
 * run; registering one does not run it, even with a zero delay. Callbacks capture test locals by
 * reference, so a timer must have fired, been cancelled or been left unstepped by the time those
 * locals go away.
 */
#include "platform/timers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"

namespace {

class TimersTest : public ::testing::Test {
 protected:
  void Frame(double realSeconds) {
    clock.BeginFrame(realSeconds);
    timers.Step();
  }
  // Runs frames of `dt` until `done` or the limit; returns how many frames it took.
  template <class Done>
  int FramesUntil(double dt, Done done, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame(dt);
      if (done()) return frame;
    }
    return -1;
  }

  FrameClock clock;
  Timers timers{clock};
  std::vector<std::string> fired;
};

}  // namespace

TEST_F(TimersTest, GameTimersFollowTheTimeScaleAndRealOnesDoNot) {
  struct Case {
    float scale;
    TimeBase base;
    int expectedFrames;  // frames of 0.1 s real time until a 1-second timer fires
  };
  // A game timer takes 1 / (0.1 * scale) frames, so scale 0.5 needs 1 / 0.05 = 20. Real timers
  // take 10 at any scale, including 0.
  const Case cases[] = {{1.0f, TimeBase::Game, 10}, {2.0f, TimeBase::Game, 5}, {0.5f, TimeBase::Game, 20},
                        {2.0f, TimeBase::Real, 10}, {0.0f, TimeBase::Real, 10}};
  for (const Case& c : cases) {
    Timers fresh(clock);
    clock.SetTimeScale(c.scale);
    bool done = false;
    fresh.After(1.0, [&] { done = true; }, c.base);
    int frames = -1;
    for (int frame = 1; frame <= 100 && frames < 0; ++frame) {
      clock.BeginFrame(0.1);
      fresh.Step();
      if (done) frames = frame;
    }
    EXPECT_EQ(frames, c.expectedFrames) << "scale " << c.scale;
  }
}

TEST_F(TimersTest, ZeroSecondTimerFiresAtTheNextStepEvenWhenGameTimeStandsStill) {
  clock.SetTimeScale(0.0f);
  bool done = false;
  timers.After(0.0, [&] { done = true; });
  EXPECT_FALSE(done);
  // Game time gains 0 here, so the timer has to count as due once nothing remains, without waiting
  // for time to advance.
  Frame(0.016);
  EXPECT_TRUE(done);
  EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST_F(TimersTest, DueTimersFireInTheOrderTheyFellDueWithinTheFrame) {
  clock.SetTimeScale(2.0f);
  // In one 1-second frame: game 0.6 is reached at real 0.3, real 0.4 at 0.4, game 1.0 at 0.5, real 0.2 at 0.2.
  timers.After(1.0, [&] { fired.push_back("game1.0"); });
  // The timers are registered in an order that differs from their due times, so firing in
  // registration order would fail the check.
  timers.After(0.4, [&] { fired.push_back("real0.4"); }, TimeBase::Real);
  timers.After(0.6, [&] { fired.push_back("game0.6"); });
  timers.After(0.2, [&] { fired.push_back("real0.2"); }, TimeBase::Real);
  Frame(1.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"real0.2", "game0.6", "real0.4", "game1.0"}));
}

TEST_F(TimersTest, RepeatingTimerCatchesUpEveryElapsedInterval) {
  int calls = 0;
  TimerHandle every = timers.Every(1.0, [&] { ++calls; });
  Frame(0.999);
  EXPECT_EQ(calls, 0);
  Frame(2.5);  // now at 3.499: intervals at 1, 2, 3
  EXPECT_EQ(calls, 3);
  Frame(0.5);  // 3.999
  EXPECT_EQ(calls, 3);
  // Reaches 4.000. Intervals count from the timer's creation, not from the step that caught up at
  // 3.499, or the fourth call would come later.
  Frame(0.001);
  EXPECT_EQ(calls, 4);
  EXPECT_TRUE(every.Pending());
  every.Cancel();
  Frame(5.0);
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(every.Pending());
}

TEST_F(TimersTest, SixtyFramesOfASixtiethMakeOneSecond) {
  bool done = false;
  timers.After(1.0, [&] { done = true; });
  // 1/60 has no exact binary form, so sixty additions can miss 1.0 by a rounding error; that must
  // not cost a 61st frame.
  EXPECT_EQ(FramesUntil(1.0 / 60.0, [&] { return done; }), 60);
}

TEST_F(TimersTest, CallbackMayCancelItselfAndOthers) {
  TimerHandle self, other;
  int selfCalls = 0;
  // The callback uses both handles by reference. They are assigned after this lambda is made but
  // before the first step can run it, so both cancels reach their timers.
  self = timers.Every(0.1, [&] {
    ++selfCalls;
    self.Cancel();
    other.Cancel();
  });
  other = timers.After(0.15, [&] { fired.push_back("other"); });
  Frame(1.0);  // would catch up ten times and fire `other` without the cancels
  EXPECT_EQ(selfCalls, 1);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST_F(TimersTest, TimersMadeInACallbackWaitForALaterStep) {
  timers.After(0.1, [&] {
    fired.push_back("outer");
    timers.After(0.0, [&] { fired.push_back("inner"); });
  });
  Frame(1.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"outer"}));
  // The inner timer was already due when it was made, yet had to wait for a new step; a frame of
  // zero length is enough.
  Frame(0.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimersTest, CancelByOwnerLeavesOthers) {
  int owner = 0, stranger = 0;
  timers.After(1.0, [&] { fired.push_back("owned"); }, TimeBase::Game, &owner);
  timers.Every(1.0, [&] { fired.push_back("owned-repeat"); }, TimeBase::Real, &owner);
  timers.After(1.0, [&] { fired.push_back("stranger"); }, TimeBase::Game, &stranger);
  timers.After(1.0, [&] { fired.push_back("nobody"); });
  timers.CancelOwnedBy(nullptr);  // cancels nothing
  EXPECT_EQ(timers.PendingCount(), 4u);
  timers.CancelOwnedBy(&owner);
  EXPECT_EQ(timers.PendingCount(), 2u);
  Frame(1.0);
  // Both fall due at the same moment, so they fire in the order they were made.
  EXPECT_EQ(fired, (std::vector<std::string>{"stranger", "nobody"}));
  timers.After(1.0, [&] { fired.push_back("late"); });
  timers.CancelAll();
  Frame(2.0);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimersTest, NothingMovesAcrossFramesWithoutAStep) {
  bool game = false, real = false;
  timers.After(1.0, [&] { game = true; });
  timers.After(1.0, [&] { real = true; }, TimeBase::Real);
  Frame(0.6);
  for (int i = 0; i < 100; ++i) clock.BeginFrame(1.0);  // the app is paused: the loop does not step timers
  // Stepped time is now 0.6 + 0.3 = 0.9 s; the 100 s of unstepped frames do not count for either
  // time base.
  Frame(0.3);
  EXPECT_FALSE(game || real);
  Frame(0.1);
  EXPECT_TRUE(game && real);
}

TEST_F(TimersTest, ThrowingCallbackIsLoggedAndOthersStillFire) {
  RecordingLogSink sink;
  ScopedLogSink scoped(sink);
  // Falls due before the other timer in the same step, so the exception must not break off the
  // rest of that step.
  timers.After(0.1, [] { throw std::runtime_error("boom"); });
  timers.After(0.2, [&] { fired.push_back("after"); });
  Frame(1.0);
  EXPECT_TRUE(sink.Contains("boom"));
  EXPECT_EQ(fired, (std::vector<std::string>{"after"}));
}

TEST_F(TimersTest, HandleOfFiredOrDestroyedTimersIsHarmless) {
  TimerHandle once;
  {
    Timers local(clock);
    once = local.After(0.0, [] {});
    EXPECT_TRUE(once.Pending());
  }
  // The timer went away unfired with its owner, and the handle has to notice that without reaching
  // into the destroyed object.
  EXPECT_FALSE(once.Pending());
  once.Cancel();
  TimerHandle fires = timers.After(0.0, [] {});
  Frame(0.0);
  EXPECT_FALSE(fires.Pending());
}
