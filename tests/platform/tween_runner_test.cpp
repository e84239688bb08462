/*
 * Checks tweens that move a value to a target over time, and sequences that play several tweens on
 * one timeline. A test builds a tween from a target address, a getter, a setter, an end value and
 * a duration, then drives the runner with Step, whose first argument is elapsed game time and
 * whose second is real time. The address groups tweens for Kill, Complete and Rewind, while
 * reading and writing go through the accessors. Midway values are compared with a tolerance, end
 * values exactly.
 */
#include "platform/tween_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A stand-in for a scene object: one float and one Vec2 property, each with accessors like an adapter's.
struct Prop {
  float value = 0.0f;
  Vec2 position;
  // Counts writes made through SetValue, which shows whether a tween touched the value even if it
  // wrote the same number.
  int sets = 0;

  // The accessors capture this, so a Prop must stay at its address while a tween drives it.
  TweenRunner::FloatGetter GetValue() { return [this] { return value; }; }
  TweenRunner::FloatSetter SetValue() {
    return [this](float v) {
      value = v;
      ++sets;
    };
  }
  TweenRunner::Vec2Getter GetPosition() { return [this] { return position; }; }
  TweenRunner::Vec2Setter SetPosition() { return [this](Vec2 p) { position = p; }; }
};

class TweenRunnerTest : public ::testing::Test {
 protected:
  void Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) runner.Step(dt, dt);
  }
  // The linear ease replaces the default so that tests can work out midway values by plain
  // proportion.
  TweenHandle MoveValue(float to, double duration) {
    return runner.Float(&prop, prop.GetValue(), prop.SetValue(), to, duration).SetEase(Ease::Linear);
  }
  TweenHandle MovePosition(Vec2 to, double duration) {
    return runner.Vec2To(&prop, prop.GetPosition(), prop.SetPosition(), to, duration).SetEase(Ease::Linear);
  }

  TweenRunner runner;
  Prop prop;
  Prop other;
};

TEST_F(TweenRunnerTest, FloatAndVec2ReachTheirTargetsExactlyAndCompleteOnceAfterTheLastSet) {
  prop.value = 0.1f;
  prop.position = {0.1f, -3.3f};
  int floatDone = 0;
  int moveDone = 0;
  float valueSeenByCallback = 0.0f;
  auto f = MoveValue(0.7f, 1.0).OnComplete([&] {
    ++floatDone;
    valueSeenByCallback = prop.value;
  });
  MovePosition({0.3f, 7.7f}, 1.0).OnComplete([&] { ++moveDone; });

  Frames(5, 0.1);
  EXPECT_NEAR(prop.value, 0.4f, 1e-5f);
  EXPECT_NEAR(prop.position.y, 2.2f, 1e-5f);
  EXPECT_EQ(runner.ActiveCount(), 2u);

  Frames(7, 0.1);  // overshoots the end by 0.2 s
  // Exact equality: from + (to - from) can be off by a rounding error, so the last write has to be
  // the given target itself, even when the step overshoots the end.
  EXPECT_EQ(prop.value, 0.7f);
  EXPECT_EQ(prop.position, (Vec2{0.3f, 7.7f}));
  EXPECT_EQ(valueSeenByCallback, 0.7f);
  Frames(5, 0.1);
  EXPECT_EQ(floatDone, 1);
  EXPECT_EQ(moveDone, 1);
  EXPECT_FALSE(f.Active());
  EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, EaseShapesTheMiddleOnly) {
  // OutCubic is 1 - (1 - t)^3, which at t = 0.5 gives 1 - 0.125 = 0.875.
  auto t = runner.Float(&prop, prop.GetValue(), prop.SetValue(), 8.0f, 1.0).SetEase(Ease::OutCubic);
  Frames(1, 0.5);
  EXPECT_NEAR(prop.value, 7.0f, 1e-5f);  // 8 × 0.875
  Frames(1, 0.5);
  EXPECT_EQ(prop.value, 8.0f);
  EXPECT_FALSE(t.Active());
}

TEST_F(TweenRunnerTest, ColourFadeReachesItsColourExactly) {
  Color tint = Color::White();
  runner.ColorTo(&tint, [&] { return tint; }, [&](Color c) { tint = c; }, Color::FromHex(0x336699, 0.0f), 0.4)
      .SetEase(Ease::Linear);
  // Half of the 0.4 s. Alpha goes from 1 to 0 and stands at 0.5; red goes from 1 to 0x33 / 255 =
  // 0.2 and stands at 0.6.
  Frames(1, 0.2);
  EXPECT_NEAR(tint.a, 0.5f, 1e-5f);
  EXPECT_NEAR(tint.r, (1.0f + 0.2f) / 2.0f, 1e-5f);
  Frames(2, 0.2);
  EXPECT_EQ(tint, Color::FromHex(0x336699, 0.0f));
}

TEST_F(TweenRunnerTest, StartValueIsReadWhenTheDelayEnds) {
  MoveValue(10.0f, 1.0).SetDelay(1.0);
  Frames(5, 0.1);
  EXPECT_EQ(prop.sets, 0);
  prop.value = 6.0f;  // changed by someone else during the delay
  Frames(10, 0.1);    // half a second past the delay
  // Half way from 6 to 10 is 8. A start value read when the tween was created would have been 0
  // and would give 5 here.
  EXPECT_NEAR(prop.value, 8.0f, 1e-4f);
}

TEST_F(TweenRunnerTest, GivenFromIsUsedInsteadOfTheGetter) {
  prop.value = 100.0f;
  runner.FloatFromTo(&prop, prop.SetValue(), 2.0f, 4.0f, 1.0).SetEase(Ease::Linear);
  Frames(1, 0.25);
  EXPECT_NEAR(prop.value, 2.5f, 1e-5f);
}

TEST_F(TweenRunnerTest, RealTimeTweensIgnoreAStoppedGameClockAndGameTweensWait) {
  MoveValue(1.0f, 1.0).SetRealTime();
  runner.Vec2To(&other, other.GetPosition(), other.SetPosition(), {4.0f, 0.0f}, 1.0);
  int called = 0;
  runner.DelayedCall(0.5, [&] { ++called; }).SetRealTime();
  // Four steps add up to 1 s of real time and no game time, so the two real-time entries finish
  // and the game tween on the other prop stays at its start.
  for (int i = 0; i < 4; ++i) runner.Step(0.0, 0.25);
  EXPECT_EQ(prop.value, 1.0f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(other.position, (Vec2{}));
  EXPECT_EQ(runner.ActiveCount(), 1u);
}

TEST_F(TweenRunnerTest, DelayedCallFiresOnceAfterItsDelay) {
  std::vector<double> firedAt;
  double now = 0.0;
  runner.DelayedCall(0.3, [&] { firedAt.push_back(now); });
  for (int i = 0; i < 10; ++i) {
    now += 0.1;
    runner.Step(0.1, 0.1);
  }
  ASSERT_EQ(firedAt.size(), 1u);
  // The tolerance allows the call to come one 0.1 s frame early or late, as summed frame times may
  // fall on either side of 0.3.
  EXPECT_NEAR(firedAt[0], 0.3, 0.11);
}

TEST_F(TweenRunnerTest, JumpRisesByItsPowerAtEachHopsMiddleAndLandsExactly) {
  prop.position = {0.0f, 0.0f};
  auto jump = runner.Jump(&prop, prop.GetPosition(), prop.SetPosition(), {10.0f, -20.0f}, 5.0f, 2, 1.0)
                  .SetEase(Ease::Linear);
  // Two hops in 1 s last 0.5 s each. At 0.25 s the straight line is at y = -5 and the hop is at
  // its full height of 5, which gives 0. At 0.625 s the line is at -12.5 and the second hop is a
  // quarter done, so it adds 0.75 * 5 = 3.75.
  Frames(1, 0.25);  // middle of the first hop
  EXPECT_NEAR(prop.position.x, 2.5f, 1e-4f);
  EXPECT_NEAR(prop.position.y, -5.0f + 5.0f, 1e-4f);
  Frames(1, 0.25);  // between hops: back on the line
  EXPECT_NEAR(prop.position.y, -10.0f, 1e-4f);
  Frames(1, 0.125);
  EXPECT_NEAR(prop.position.y, -12.5f + 3.75f, 1e-4f);  // 4u(1-u) at a quarter hop = 0.75
  Frames(3, 0.2);
  EXPECT_EQ(prop.position, (Vec2{10.0f, -20.0f}));
  EXPECT_FALSE(jump.Active());
}

TEST_F(TweenRunnerTest, PunchWithoutVibratoBulgesOutOnceAndReturnsExactlyToBase) {
  prop.position = {1.0f, 1.0f};
  runner.Punch(&prop, prop.GetPosition(), prop.SetPosition(), {0.25f, 0.25f}, 0.5, 0, 0.0f);
  float peak = 0.0f;
  // Twenty steps of 0.025 s make up the 0.5 s duration, so the last one has to finish the tween.
  // The bulge may not dip below the base of 1 and peaks at 1 + 0.25.
  for (int i = 0; i < 20; ++i) {
    runner.Step(0.025, 0.025);
    EXPECT_GE(prop.position.x, 1.0f) << "frame " << i;
    peak = std::max(peak, prop.position.x);
  }
  EXPECT_NEAR(peak, 1.25f, 1e-3f);
  EXPECT_EQ(prop.position, (Vec2{1.0f, 1.0f}));
  EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, ElasticPunchSwingsBothWaysAndEndsOnBase) {
  prop.position = {1.0f, 1.0f};
  runner.Punch(&prop, prop.GetPosition(), prop.SetPosition(), {1.0f, 1.0f}, 1.0, 10, 1.0f);
  float lowest = 1.0f;
  float highest = 1.0f;
  for (int i = 0; i < 110; ++i) {
    runner.Step(0.01, 0.01);
    lowest = std::min(lowest, prop.position.x);
    highest = std::max(highest, prop.position.x);
  }
  // With a strength of 1 around a base of 1, the swing stays at or below 2. A low under 0.5 proves
  // that it also goes more than half the strength to the other side.
  EXPECT_LT(lowest, 0.5f);
  EXPECT_GT(highest, 1.9f);
  EXPECT_LE(highest, 2.0f + 1e-5f);
  EXPECT_EQ(prop.position, (Vec2{1.0f, 1.0f}));
}

TEST_F(TweenRunnerTest, ShakeJoltsWithinItsStrengthAndEndsExactlyOnBase) {
  // Middle of every range: the first jolt points left (180°), each later one turns exactly half a circle.
  runner.SetRandom([](float min, float max) { return (min + max) / 2.0f; });
  prop.position = {50.0f, 20.0f};
  runner.Shake(&prop, prop.GetPosition(), prop.SetPosition(), 0.5, 10.0f, 10, 90.0f, false);
  int leftOfBase = 0;
  int rightOfBase = 0;
  for (int i = 0; i < 60; ++i) {
    runner.Step(0.01, 0.01);
    const Vec2 offset = prop.position - Vec2{50.0f, 20.0f};
    EXPECT_LE(offset.Length(), 10.0f + 1e-3f);
    // Half-circle turns keep the jolts on the x axis, so y must not move. The counts below leave
    // out offsets within 1 of the base, where the prop passes through the middle.
    EXPECT_NEAR(offset.y, 0.0f, 1e-3f);
    if (offset.x < -1.0f) ++leftOfBase;
    if (offset.x > 1.0f) ++rightOfBase;
  }
  EXPECT_GT(leftOfBase, 5);
  EXPECT_GT(rightOfBase, 5);
  EXPECT_EQ(prop.position, (Vec2{50.0f, 20.0f}));
}

TEST(ShakeCurve, FadingJoltsShrinkAndRandomnessTurnsThem) {
  const RandomRange middle = [](float min, float max) { return (min + max) / 2.0f; };
  const ShakeCurve fading(10.0f, 4, 90.0f, true, middle);
  ASSERT_EQ(fading.Jolts().size(), 4u);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_LT(fading.Jolts()[i].Length(), fading.Jolts()[i - 1].Length());

  const RandomRange highest = [](float, float max) { return max; };  // every turn is 180° + 90°
  const ShakeCurve turning(10.0f, 2, 90.0f, false, highest);
  const Vec2 a = turning.Jolts()[0].Normalized();
  const Vec2 b = turning.Jolts()[1].Normalized();
  // A turn of 270° leaves the two unit vectors at right angles, so their dot product is 0; plain
  // 180° turns would give -1.
  EXPECT_NEAR(a.x * b.x + a.y * b.y, 0.0f, 1e-4f);  // perpendicular
}

TEST_F(TweenRunnerTest, YoyoLoopsComeBackToStartAndEndlessLoopsCompleteOnTheEnd) {
  prop.value = 1.0f;
  MoveValue(3.0f, 0.5).SetLoops(2, true);
  // Each loop lasts 0.5 s, so 0.75 s is half way through the second one, which runs back from 3 to
  // 1 and stands at 2.
  Frames(1, 0.75);
  EXPECT_NEAR(prop.value, 2.0f, 1e-5f);
  Frames(1, 0.5);
  EXPECT_EQ(prop.value, 1.0f);
  EXPECT_EQ(runner.ActiveCount(), 0u);

  auto endless = runner.Vec2To(&other, other.GetPosition(), other.SetPosition(), {2.0f, 2.0f}, 0.5).SetLoops(-1);
  Frames(100, 0.1);
  EXPECT_TRUE(endless.Active());
  // An endless tween has no last loop to wait for, so completing it jumps to the end value of a
  // loop.
  endless.Complete();
  EXPECT_EQ(other.position, (Vec2{2.0f, 2.0f}));
}

TEST_F(TweenRunnerTest, PausedTweensHoldStill) {
  auto t = MoveValue(1.0f, 1.0);
  Frames(1, 0.5);
  t.Pause();
  Frames(10, 0.5);
  EXPECT_NEAR(prop.value, 0.5f, 1e-5f);
  EXPECT_TRUE(t.Active());
  t.Play();
  // The 5 s spent paused do not count: 0.5 s had run before the pause and this step adds the other
  // half.
  Frames(1, 0.5);
  EXPECT_EQ(prop.value, 1.0f);
}

class TweenSequenceTest : public TweenRunnerTest {
 protected:
  std::vector<std::string> events;
  // Moved on by Run before each step, so a callback is stamped with the end of its frame. Calling
  // runner.Step directly leaves it unchanged.
  double now = 0.0;
  // Events stamped with the time in hundredths of a second.
  void Record(const std::string& what) {
    // Adding 0.5 before the cast rounds to the nearest hundredth; truncation alone could turn a
    // sum just under 0.3 into 29.
    events.push_back(what + "@" + std::to_string(static_cast<int>(now * 100 + 0.5)));
  }
  void Run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
      now += dt;
      runner.Step(dt, dt);
    }
  }
};

TEST_F(TweenSequenceTest, AppendJoinIntervalAndCallbackRunInOrderOverTheTotalDuration) {
  auto seq = runner.Sequence();
  seq.Append(MovePosition({10.0f, 0.0f}, 1.0).OnComplete([&] { Record("move"); }))
      .Join(runner.Float(&other, other.GetValue(), other.SetValue(), 1.0f, 0.5).OnComplete([&] { Record("fade"); }))
      .AppendInterval(0.5)
      .AppendCallback([&] { Record("call"); })
      .Append(MovePosition({10.0f, 30.0f}, 1.0).OnComplete([&] { Record("rise"); }))
      .OnComplete([&] { Record("sequence"); });
  // 1.0 for the move, 0.5 for the interval and 1.0 for the rise. The joined fade runs beside the
  // move and is shorter, so it adds nothing.
  EXPECT_DOUBLE_EQ(seq.Duration(), 2.5);
  EXPECT_EQ(runner.ActiveCount(), 1u);  // the children move only with their sequence

  Run(4, 0.125);
  EXPECT_NEAR(prop.position.x, 5.0f, 1e-4f);  // driven once per step, not twice
  Run(20, 0.125);
  const std::vector<std::string> expected = {"fade@50", "move@100", "call@150", "rise@250", "sequence@250"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(prop.position, (Vec2{10.0f, 30.0f}));
  EXPECT_FALSE(seq.Active());
}

TEST_F(TweenSequenceTest, OneLongStepStillRunsEveryChildInOrderFromTheEndOfTheLast) {
  auto seq = runner.Sequence();
  // The second move starts where the first one ended, read when it begins.
  seq.Append(MovePosition({4.0f, 0.0f}, 0.3).OnComplete([&] { Record("a"); }))
      .AppendCallback([&] { Record("b"); })
      .Append(runner.Jump(&prop, prop.GetPosition(), prop.SetPosition(), {4.0f, 0.0f}, 12.0f, 1, 0.3)
                  .OnComplete([&] { Record("c"); }));
  seq.Insert(0.1, runner.DelayedCall(0.0, [&] { Record("inserted"); }));
  runner.Step(10.0, 10.0);
  // The order follows the timeline within one step: inserted at 0.1, a and b at 0.3, c at 0.6. The
  // stamps are 0 because the runner was stepped directly.
  const std::vector<std::string> expected = {"inserted@0", "a@0", "b@0", "c@0"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(prop.position, (Vec2{4.0f, 0.0f}));
  EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, InstantMoveThenJumpBackOntoTheSpot) {
  // The speaker's jump: snap to the recorded spot, then one hop that lands on it again.
  prop.position = {7.0f, 3.0f};
  const Vec2 spot{0.0f, 0.0f};
  auto seq = runner.Sequence(&prop);
  seq.Append(runner.Vec2To(&prop, prop.GetPosition(), prop.SetPosition(), spot, 0.0))
      .Append(runner.Jump(&prop, prop.GetPosition(), prop.SetPosition(), spot, 12.0f, 1, 0.3).SetEase(Ease::Linear));
  Run(1, 0.15);
  // The jump read its start after the zero-length move had been applied; starting from the old x
  // of 7 would give 3.5 here. Half way through the single hop, y is at its full height of 12.
  EXPECT_NEAR(prop.position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(prop.position.y, 12.0f, 1e-3f);
  Run(2, 0.15);
  EXPECT_EQ(prop.position, spot);
}

TEST_F(TweenSequenceTest, KillingASequenceStopsItsChildrenAndCompletingItFinishesThemInOrder) {
  auto first = runner.Sequence();
  auto child = MovePosition({1.0f, 1.0f}, 1.0).OnComplete([&] { Record("child"); });
  first.Append(child).OnComplete([&] { Record("first"); });
  Run(1, 0.5);
  first.Kill();
  // The child ends with its sequence and keeps the value it had reached; no completion callback
  // runs for either.
  EXPECT_FALSE(child.Active());
  Run(10, 0.5);
  EXPECT_TRUE(events.empty());
  EXPECT_NEAR(prop.position.x, 0.5f, 1e-5f);

  auto second = runner.Sequence();
  second.Append(runner.Float(&other, other.GetValue(), other.SetValue(), 2.0f, 1.0).OnComplete([&] { Record("x"); }))
      .AppendCallback([&] { Record("y"); })
      .OnComplete([&] { Record("second"); });
  second.Complete();
  // Complete runs the callbacks within the call, with no step in between, so the stamps show the
  // 11 * 0.5 = 5.5 s already run.
  const std::vector<std::string> expected = {"x@550", "y@550", "second@550"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(other.value, 2.0f);
}

TEST_F(TweenSequenceTest, KillingOneChildsTargetLetsTheRestOfTheSequenceRun) {
  auto seq = runner.Sequence();
  seq.Append(MovePosition({1.0f, 0.0f}, 0.5))
      .Join(runner.Float(&other, other.GetValue(), other.SetValue(), 2.0f, 1.0).SetEase(Ease::Linear))
      .OnComplete([&] { Record("sequence"); });
  Run(1, 0.25);
  // The sequence was made without a target, so this matches just the one child. The joined tween
  // still needs its full second, and the sequence completes at 1.0 s.
  EXPECT_EQ(runner.Kill(&prop), 1);
  Run(4, 0.25);
  EXPECT_NEAR(prop.position.x, 0.5f, 1e-5f);
  EXPECT_EQ(other.value, 2.0f);
  const std::vector<std::string> expected = {"sequence@100"};
  EXPECT_EQ(events, expected);
}

TEST_F(TweenSequenceTest, RefusesTweensThatCannotBeDrivenByIt) {
  auto seq = runner.Sequence();
  auto running = MoveValue(1.0f, 1.0);
  Run(1, 0.1);
  // All three are refused without breaking the call chain: a tween that has already begun, an
  // empty handle and the sequence itself. The duration therefore stays 0.
  seq.Append(running).Append(TweenHandle{}).Append(seq);
  EXPECT_DOUBLE_EQ(seq.Duration(), 0.0);
  auto owned = MovePosition({1.0f, 0.0f}, 0.5);
  seq.Append(owned);
  runner.Sequence().Append(owned);  // already in the first one
  EXPECT_DOUBLE_EQ(seq.Duration(), 0.5);
}

TEST_F(TweenRunnerTest, KillAndCompleteByTarget) {
  int done = 0;
  MoveValue(1.0f, 1.0).OnComplete([&] { ++done; });
  MovePosition({2.0f, 2.0f}, 1.0).OnComplete([&] { ++done; });
  auto untouched = runner.Float(&other, other.GetValue(), other.SetValue(), 1.0f, 1.0);
  Frames(1, 0.5);
  EXPECT_EQ(runner.Kill(&prop), 2);
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(prop.value, 0.5f, 1e-4f);
  EXPECT_TRUE(untouched.Active());
  EXPECT_EQ(runner.Kill(&prop), 0);

  MoveValue(9.0f, 1.0).OnComplete([&] { ++done; });
  MovePosition({3.0f, 3.0f}, 1.0).SetDelay(5.0).OnComplete([&] { ++done; });  // not yet begun
  // The delayed tween counts too: completing it skips the 5 s delay, writes its end value and runs
  // its callback.
  EXPECT_EQ(runner.Complete(&prop), 2);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(prop.value, 9.0f);
  EXPECT_EQ(prop.position, (Vec2{3.0f, 3.0f}));
  EXPECT_EQ(runner.ActiveCount(), 1u);
  EXPECT_EQ(runner.Kill(nullptr), 0);
}

TEST_F(TweenRunnerTest, RewindPutsTheTargetBackAtItsOldestStartAndNewPunchStartsFromRest) {
  prop.position = {1.0f, 1.0f};
  int done = 0;
  runner.Punch(&prop, prop.GetPosition(), prop.SetPosition(), {0.25f, 0.25f}, 0.5, 0, 0.0f).OnComplete([&] { ++done; });
  Frames(1, 0.2);
  MovePosition({5.0f, 5.0f}, 1.0);  // begins from the bounced value
  Frames(1, 0.1);
  ASSERT_NE(prop.position, (Vec2{1.0f, 1.0f}));
  // The move began from the punch's displaced value, so its start must not be the one that
  // remains; the older punch supplies the base of (1, 1). Rewinding does not run the completion
  // callback.
  EXPECT_EQ(runner.Rewind(&prop), 2);
  EXPECT_EQ(prop.position, (Vec2{1.0f, 1.0f}));
  EXPECT_EQ(done, 0);

  // Rewinding a delayed tween that has not begun leaves the value alone.
  MoveValue(4.0f, 1.0).SetDelay(1.0);
  prop.value = 3.0f;
  // The count of 1 shows that the two tweens rewound above are gone, and that a tween which has
  // not begun is counted although it has no start value to restore.
  EXPECT_EQ(runner.Rewind(&prop), 1);
  EXPECT_EQ(prop.value, 3.0f);
}

TEST_F(TweenSequenceTest, RewindingASequenceUndoesFinishedChildrenToo) {
  prop.position = {0.0f, 0.0f};
  auto seq = runner.Sequence(&prop);
  seq.Append(MovePosition({1.0f, 0.0f}, 0.2)).Append(MovePosition({1.0f, 5.0f}, 1.0));
  Run(5, 0.1);
  ASSERT_GT(prop.position.y, 0.0f);
  // The second move started at (1, 0), so undoing it alone would stop there; getting back to (0,
  // 0) takes the start of the finished first move as well.
  EXPECT_GE(runner.Rewind(&prop), 1);
  EXPECT_EQ(prop.position, (Vec2{0.0f, 0.0f}));
  EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, CallbacksAndSettersMayKillAndCreateTweens) {
  int secondDone = 0;
  int thirdDone = 0;
  int chained = 0;
  auto second = runner.Float(&other, other.GetValue(), other.SetValue(), 1.0f, 1.0).OnComplete([&] { ++secondDone; });
  MoveValue(1.0f, 0.1).OnComplete([&] {
    second.Kill();
    runner.Kill(&prop, true);  // itself: already completed, must not fire again
    runner.DelayedCall(0.0, [&] { ++chained; });
  });
  // A setter that completes its own tween from inside.
  TweenHandle self;
  self = runner.Vec2To(&other, other.GetPosition(), [&](Vec2 p) {
                              other.position = p;
                              // The end value can reach the position only through this setter, so
                              // Complete calls it again from inside itself. That nested call
                              // completes once more and must neither recurse without end nor run
                              // the callback twice.
                              self.Complete();
                            },
                            {3.0f, 3.0f}, 1.0)
             .OnComplete([&] { ++thirdDone; });
  Frames(1, 0.2);
  EXPECT_FALSE(second.Active());
  EXPECT_EQ(secondDone, 0);
  EXPECT_EQ(thirdDone, 1);
  EXPECT_EQ(other.position, (Vec2{3.0f, 3.0f}));
  EXPECT_EQ(chained, 0);  // created during the step: first moves on the next one
  Frames(1, 0.1);
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, KillAllFromACallbackStopsEverythingIncludingTheRestOfTheStep) {
  int later = 0;
  // Made first, so it fires before the other call that is due in the same step; that one must then
  // be skipped although its time has come.
  runner.DelayedCall(0.1, [&] { runner.KillAll(); });
  runner.DelayedCall(0.1, [&] { ++later; });
  auto move = MoveValue(1.0f, 1.0);
  Frames(3, 0.1);
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(move.Active());
  EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(TweenHandle, OutlivesItsRunnerAndReadsAsEnded) {
  TweenHandle kept;
  float value = 0.0f;
  {
    TweenRunner runner;
    kept = runner.Float(&value, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0);
  }
  EXPECT_FALSE(kept.Active());
  // Asks to finish the tween before ending it, but its runner is gone, so the setter must not be
  // called and the value stays 0.
  kept.Kill(true);
  EXPECT_EQ(value, 0.0f);
  TweenHandle empty;
  empty.Kill(true);
  EXPECT_FALSE(empty.SetDelay(1.0).Active());
}

}  // namespace
