/*
 * Checks how coroutine tasks start, wait, resume, nest, fail and stop under a scheduler that takes
 * its time from a frame clock. A task runs to its first wait inside Start; after that a test
 * begins a clock frame, calls Step and compares the strings the task pushed into a trace. The
 * clock has to move before the step, because duration waits count the frame just begun. Tasks hold
 * references to the test's traces, flags and events, so these must stay alive for as long as the
 * task may use them.
 */
#include "platform/timed_task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/log.h"

namespace {

using Trace = std::vector<std::string>;

// Sets a flag when the task frame holding it is destroyed.
struct FrameGuard {
  // The bool has to outlive the coroutine frame, since the destructor writes through this pointer
  // however the task ends.
  bool* destroyed;
  ~FrameGuard() { *destroyed = true; }
};

class TaskTest : public ::testing::Test {
 protected:
  void Frame(double realSeconds = 0.1) {
    clock.BeginFrame(realSeconds);
    scheduler.Step();
  }
  void Frames(int count, double realSeconds = 0.1) {
    for (int i = 0; i < count; ++i) Frame(realSeconds);
  }

  FrameClock clock;
  TaskScheduler scheduler{clock};
  Trace trace;
};

TimedTask WaitSeconds(Trace& trace, double seconds, bool real) {
  trace.push_back("start");
  if (real) {
    co_await Wait::RealSeconds(seconds);
  } else {
    co_await Wait::Seconds(seconds);
  }
  trace.push_back("done");
}

// The name is taken by value so that the coroutine frame owns it; a reference to the temporary
// made from "a" would dangle after the first wait. A count of n takes n steps to finish, the last
// of which only leaves the loop.
TimedTask Steps(Trace& trace, std::string name, int count) {
  for (int i = 0; i < count; ++i) {
    trace.push_back(name + std::to_string(i));
    co_await Wait::NextFrame();
  }
}

}  // namespace

TEST_F(TaskTest, StartRunsAtOnceUpToTheFirstWait) {
  TaskHandle handle = scheduler.Start(Steps(trace, "a", 2));
  EXPECT_EQ(trace, (Trace{"a0"}));
  EXPECT_TRUE(handle.Running());
  Frame();
  Frame();
  EXPECT_EQ(trace, (Trace{"a0", "a1"}));
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(TaskTest, DurationWaitsCountScaledOrRealTime) {
  struct Case {
    float scale;
    bool real;
    double seconds;
    int expectedFrames;  // 0.1-second frames until the wait is over
  };
  // Game waits take seconds / (0.1 * scale) frames, so 0.5 s at scale 0.25 takes 0.5 / 0.025 = 20;
  // real waits leave the scale out. Zero and negative waits still suspend once and end at the next
  // step, even at scale 0. Ten additions of 0.1 in double come to just under 1.0, so expecting 10
  // also demands that rounding costs no extra frame.
  const Case cases[] = {{1.0f, false, 1.0, 10}, {2.0f, false, 1.0, 5},  {0.25f, false, 0.5, 20},
                        {2.0f, true, 1.0, 10},  {0.0f, true, 0.3, 3},   {1.0f, false, 0.0, 1},
                        {0.0f, false, 0.0, 1},  {1.0f, false, -2.0, 1}, {1.0f, true, 0.05, 1}};
  for (const Case& c : cases) {
    TaskScheduler tasks(clock);
    Trace local;
    clock.SetTimeScale(c.scale);
    TaskHandle handle = tasks.Start(WaitSeconds(local, c.seconds, c.real));
    int frames = 0;
    // The limit turns a wait that never ends into a wrong count instead of a hang.
    while (handle.Running() && frames < 100) {
      clock.BeginFrame(0.1);
      tasks.Step();
      ++frames;
    }
    EXPECT_EQ(frames, c.expectedFrames) << "scale " << c.scale << (c.real ? " real " : " game ") << c.seconds;
    EXPECT_EQ(local, (Trace{"start", "done"}));
  }
}

TEST_F(TaskTest, TasksResumeInStartOrderAndNewcomersWaitForTheNextStep) {
  // A static function gets what it needs as parameters, which the coroutine frame keeps. The
  // captures of a lambda coroutine would stay in the closure object, which may be gone when it
  // resumes.
  struct Spawner {
    static TimedTask Run(TaskScheduler& scheduler, Trace& trace) {
      trace.push_back("spawner");
      co_await Wait::NextFrame();
      trace.push_back("spawner resumed");
      scheduler.Start(Steps(trace, "child", 2));
    }
  };
  scheduler.Start(Steps(trace, "a", 3));
  scheduler.Start(Spawner::Run(scheduler, trace));
  scheduler.Start(Steps(trace, "b", 3));
  trace.clear();
  Frame();
  // The spawned task runs at once (child0) but is not stepped again in this Step.
  EXPECT_EQ(trace, (Trace{"a1", "spawner resumed", "child0", "b1"}));
  trace.clear();
  Frame();
  // The child was added behind b, so it comes last; the spawner has finished and adds nothing.
  EXPECT_EQ(trace, (Trace{"a2", "b2", "child1"}));
}

TEST_F(TaskTest, UntilAndWhileAreCheckedAtOnceThenEveryStep) {
  struct Conditions {
    static TimedTask Run(Trace& trace, const bool& flag) {
      co_await Wait::Until([] { return true; });  // already true: no suspension
      trace.push_back("passed");
      co_await Wait::Until([&flag] { return flag; });
      trace.push_back("until");
      co_await Wait::While([&flag] { return flag; });
      trace.push_back("while");
    }
  };
  bool flag = false;
  TaskHandle handle = scheduler.Start(Conditions::Run(trace, flag));
  EXPECT_EQ(trace, (Trace{"passed"}));
  Frames(3);
  EXPECT_EQ(trace.size(), 1u);
  // Changing the flag resumes nothing by itself; the task moves when the next step evaluates its
  // predicate.
  flag = true;
  Frame();
  EXPECT_EQ(trace, (Trace{"passed", "until"}));
  Frames(2);
  flag = false;
  Frame();
  EXPECT_EQ(trace, (Trace{"passed", "until", "while"}));
  EXPECT_FALSE(handle.Running());
}

TEST_F(TaskTest, EventWaitCountsOnlyLaterFiringsAndResumesAtTheNextStep) {
  struct Clicker {
    static TimedTask Run(Trace& trace, Event<>& onClick) {
      co_await Wait::Next(onClick);
      trace.push_back("clicked");
    }
  };
  Event<> onClick;
  onClick.Invoke();  // before the wait: does not count
  scheduler.Start(Clicker::Run(trace, onClick));
  Frame();
  EXPECT_TRUE(trace.empty());
  // Firing only marks the wait as met. Resuming is left to Step, so the task's code does not run
  // in the middle of the invoking code.
  onClick.Invoke();
  EXPECT_TRUE(trace.empty());  // never inside the Invoke
  Frame();
  EXPECT_EQ(trace, (Trace{"clicked"}));
  EXPECT_EQ(onClick.ListenerCount(), 0u);
}

TEST_F(TaskTest, FirstOfResultNamesTheEventThatFiredFirst) {
  struct Chooser {
    static TimedTask Run(std::vector<int>& results, Event<>& give, Event<>& notGive, Event<>& cleared) {
      results.push_back(co_await Wait::FirstOf(give, notGive, cleared));
      std::vector<Event<>*> list{&give, nullptr, &notGive};  // null entries never fire
      // The null entry still takes up an index: notGive is third in the list and gives 2, not 1.
      for (;;) results.push_back(co_await Wait::FirstOf(list));
    }
  };
  Event<> give, notGive, cleared;
  std::vector<int> results;
  scheduler.Start(Chooser::Run(results, give, notGive, cleared));
  cleared.Invoke();
  give.Invoke();  // the same frame: the first one wins
  Frame();
  cleared.Invoke();  // not among the second wait's events
  notGive.Invoke();
  Frame();
  Frame();
  EXPECT_EQ(results, (std::vector<int>{2, 2}));
  EXPECT_EQ(give.ListenerCount() + notGive.ListenerCount() + cleared.ListenerCount(), 2u);
  // Ends the endless task, and with it its listeners, while the events and results it refers to
  // still exist.
  scheduler.StopAll();
  EXPECT_EQ(give.ListenerCount() + notGive.ListenerCount() + cleared.ListenerCount(), 0u);
}

namespace {

TimedTask Child(Trace& trace, bool& childDestroyed) {
  FrameGuard guard{&childDestroyed};
  trace.push_back("child start");
  co_await Wait::NextFrame();
  trace.push_back("child end");
}

TimedTask Parent(Trace& trace, bool& childDestroyed) {
  trace.push_back("parent start");
  // The child starts within the parent's own run, and its wait suspends both. When it ends in a
  // later step, the parent goes on in that same step up to its own next wait.
  co_await Child(trace, childDestroyed);
  trace.push_back("parent after child");
  co_await Wait::NextFrame();
  trace.push_back("parent end");
}

}  // namespace

TEST_F(TaskTest, AwaitedTaskRunsInlineAndParentContinuesAfterIt) {
  bool childDestroyed = false;
  TaskHandle handle = scheduler.Start(Parent(trace, childDestroyed));
  EXPECT_EQ(trace, (Trace{"parent start", "child start"}));
  Frame();
  EXPECT_EQ(trace, (Trace{"parent start", "child start", "child end", "parent after child"}));
  EXPECT_TRUE(childDestroyed);
  Frame();
  EXPECT_EQ(trace.back(), "parent end");
  EXPECT_FALSE(handle.Running());
}

TEST_F(TaskTest, StoppingTheParentStopsTheChild) {
  bool childDestroyed = false;
  TaskHandle handle = scheduler.Start(Parent(trace, childDestroyed));
  handle.Stop();
  // Checked before any frame: stopping a suspended task destroys its awaited child within the
  // call.
  EXPECT_TRUE(childDestroyed);
  EXPECT_FALSE(handle.Running());
  Frames(3);
  EXPECT_EQ(trace, (Trace{"parent start", "child start"}));
}

TEST_F(TaskTest, ManyChildrenThatFinishAtOnceDoNotGrowTheStack) {
  struct Chain {
    static TimedTask Leaf(int& count) {
      ++count;
      co_return;
    }
    static TimedTask Run(int& count) {
      // No leaf suspends, so all 200000 run within Start. If each finished leaf resumed the parent
      // through a nested call, the native stack would deepen with every round.
      for (int i = 0; i < 200000; ++i) co_await Leaf(count);
    }
  };
  int count = 0;
  scheduler.Start(Chain::Run(count));
  EXPECT_EQ(count, 200000);
}

TEST_F(TaskTest, StopFromInsideEndsTheTaskAtItsNextWait) {
  struct SelfStopper {
    static TimedTask Run(Trace& trace, TaskHandle& self, bool& destroyed) {
      FrameGuard guard{&destroyed};
      // This wait lets Start return first, so that self already holds this task's handle when Stop
      // is called on it.
      co_await Wait::NextFrame();
      // A frame must not be destroyed while its code is running, so the stop takes effect when
      // control reaches the next wait.
      self.Stop();
      trace.push_back("still runs until the next wait");
      co_await Wait::NextFrame();
      trace.push_back("never");
    }
  };
  TaskHandle self;
  bool destroyed = false;
  self = scheduler.Start(SelfStopper::Run(trace, self, destroyed));
  Frame();
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(self.Running());
  Frames(2);
  EXPECT_EQ(trace, (Trace{"still runs until the next wait"}));
}

TEST_F(TaskTest, TaskMayStopOthersDuringStep) {
  struct Stopper {
    static TimedTask Run(TaskHandle& earlier, TaskHandle& later) {
      co_await Wait::NextFrame();
      earlier.Stop();
      later.Stop();
    }
  };
  bool earlierDestroyed = false, laterDestroyed = false;
  TaskHandle earlier = scheduler.Start(Child(trace, earlierDestroyed));
  // Filled after the stopper has started, so that the stopper's turn falls between the two
  // children. It works because the stopper holds a reference and first reads it a frame later.
  TaskHandle later;
  scheduler.Start(Stopper::Run(earlier, later));
  later = scheduler.Start(Child(trace, laterDestroyed));
  trace.clear();
  Frame();
  EXPECT_TRUE(laterDestroyed);
  EXPECT_EQ(trace, (Trace{"child end"}));  // the earlier one ran first; the later one never resumed
  EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(TaskTest, StopOwnedByStopsOnlyThatOwnersTasks) {
  int lesson = 0, shopper = 0;
  TaskHandle a = scheduler.Start(Steps(trace, "a", 5), &lesson);
  TaskHandle b = scheduler.Start(Steps(trace, "b", 5), &shopper);
  TaskHandle c = scheduler.Start(Steps(trace, "c", 5), &lesson);
  TaskHandle d = scheduler.Start(Steps(trace, "d", 5));
  // A null owner matches nothing, not even task d, which was started without an owner.
  scheduler.StopOwnedBy(nullptr);
  EXPECT_EQ(scheduler.RunningCount(), 4u);
  scheduler.StopOwnedBy(&lesson);
  EXPECT_FALSE(a.Running() || c.Running());
  EXPECT_TRUE(b.Running() && d.Running());
  trace.clear();
  Frame();
  EXPECT_EQ(trace, (Trace{"b1", "d1"}));
}

TEST_F(TaskTest, ExceptionsAreLoggedAndEndOnlyTheirTask) {
  struct Throwing {
    static TimedTask Fails() {
      co_await Wait::NextFrame();
      throw std::runtime_error("bad script line");
    }
    static TimedTask CatchesChild(Trace& trace) {
      try {
        co_await Fails();
      } catch (const std::runtime_error& error) {
        trace.push_back(std::string("caught ") + error.what());
      }
    }
  };
  RecordingLogSink sink;
  ScopedLogSink scoped(sink);
  TaskHandle failing = scheduler.Start(Throwing::Fails());
  scheduler.Start(Throwing::CatchesChild(trace));
  TaskHandle steady = scheduler.Start(Steps(trace, "s", 3));
  Frame();
  EXPECT_TRUE(sink.Contains("bad script line"));
  // Fails throws twice but is logged once: when it is awaited, its exception comes out of the
  // parent's co_await and is caught there, so it does not reach the scheduler.
  EXPECT_EQ(sink.Lines().size(), 1u);
  EXPECT_EQ(sink.Lines()[0].level, LogLevel::Error);
  EXPECT_FALSE(failing.Running());
  EXPECT_TRUE(steady.Running());
  EXPECT_EQ(trace, (Trace{"s0", "caught bad script line", "s1"}));
}

TEST_F(TaskTest, PausedAppMovesNoTaskAndWaitsGoOnAfterwards) {
  Trace game, real, frames;
  scheduler.Start(WaitSeconds(game, 1.0, false));
  scheduler.Start(WaitSeconds(real, 1.0, true));
  scheduler.Start(Steps(frames, "f", 10));
  Frames(6);  // 0.6 s
  // Paused: the clock still ticks (long frames), the loop does not step tasks.
  for (int i = 0; i < 50; ++i) clock.BeginFrame(10.0);
  // The 500 s of unstepped frames count for neither wait, since only stepped frames add up. The
  // third trace has f0 from Start plus six resumes, which makes 7.
  EXPECT_EQ(game.size(), 1u);
  EXPECT_EQ(real.size(), 1u);
  EXPECT_EQ(frames.size(), 7u);
  Frames(3);  // 0.9 s of stepped time
  EXPECT_EQ(game.size(), 1u);
  EXPECT_EQ(real.size(), 1u);
  Frame();
  EXPECT_EQ(game.back(), "done");
  EXPECT_EQ(real.back(), "done");
  EXPECT_EQ(frames.size(), 10u);
}

TEST_F(TaskTest, DestroyingTheSchedulerOrTheAwaitedEventIsSafe) {
  struct Waiter {
    static TimedTask Run(Event<>& e, bool& destroyed) {
      FrameGuard guard{&destroyed};
      co_await Wait::Next(e);
    }
  };
  bool destroyed = false;
  TaskHandle handle;
  {
    TaskScheduler local(clock);
    auto event = std::make_unique<Event<>>();
    handle = local.Start(Waiter::Run(*event, destroyed));
    event.reset();  // the task waits on: a gone event never fires
    clock.BeginFrame(0.1);
    local.Step();
    EXPECT_TRUE(handle.Running());
  }
  // Leaving the block destroyed the scheduler, which had to end the task although its event was
  // already gone.
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(handle.Running());
  handle.Stop();
}
