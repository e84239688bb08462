/*
 * A component, listener, tween, timer or task is made to throw, and the tests check that the
 * exception goes no further than a log line naming its source. Each test pairs the failing part
 * with a healthy witness, such as a frame counter or a second listener, whose count proves that
 * the rest of the frame still ran. Log lines are collected by a recording sink that the fixture
 * installs before it builds the engine. Pointer input is only queued, so it takes effect in the
 * next Step.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/pointer_handler.h"
#include "platform/timed_task.h"

// One component's fault is logged at the call that hit it, and the frame and the app go on.
namespace {

// Throws from the one hook it is told to, as a store's "invalid key!!" would.
class Faulty : public PointerHandler {
 public:
  // Assigned after AddComponent has returned. That is early enough even for OnCreate, because a
  // scene's components are created once its builder function has finished.
  std::string throwIn;

  bool WantsClick() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { Maybe("OnPointerClick"); }

 protected:
  void OnCreate() override { Maybe("OnCreate"); }
  void OnEnable() override { Maybe("OnEnable"); }
  void OnDisable() override { Maybe("OnDisable"); }
  void OnStart() override { Maybe("OnStart"); }
  void OnFrame() override { Maybe("OnFrame"); }
  void OnAppPause(bool) override { Maybe("OnAppPause"); }
  void OnAppFocus(bool) override { Maybe("OnAppFocus"); }
  void OnAppQuit() override { Maybe("OnAppQuit"); }
  void OnDestroyed() override { Maybe("OnDestroyed"); }

 private:
  void Maybe(const char* hook) {
    // The left side is a std::string, so this compares characters and not the addresses of two
    // literals.
    if (throwIn == hook) throw std::runtime_error("invalid key!!");
  }
};

// The wait puts the throw into a later resumption, so the exception arises inside the engine's
// task step and not in the StartTask call.
TimedTask ThrowAfterAFrame() {
  co_await Wait::NextFrame();
  throw std::runtime_error("invalid key!!");
}

class Counter : public Component {
 public:
  int frames = 0;

 protected:
  void OnFrame() override { ++frames; }
};

class FaultTest : public ::testing::Test {
 protected:
  // An empty scene is loaded at once, so Target() can rely on an active scene.
  FaultTest() {
    engine.scenes().Register("Main", [](Scene&) {});
    engine.scenes().LoadSceneNow("Main");
  }
  // Builds a 100 by 100 box in the corner where both anchors are zero. With a zero pivot it spans
  // 0 to 100 on both axes, so a press at (50, 50) lands on it. The name becomes the last part of
  // the path the log shows, as in Main/Panel/Buy.
  GameObject& Target(const char* name) {
    GameObject& panel = engine.scenes().ActiveScene()->CreateRoot("Panel");
    panel.StretchToParent();
    GameObject& o = panel.CreateChild(name);
    o.anchorMin = o.anchorMax = o.pivot = {0.0f, 0.0f};
    o.sizeDelta = {100.0f, 100.0f};
    o.AddComponent<Image>();
    return o;
  }

  // The order of these members matters: they are destroyed in reverse, so the engine goes first,
  // then the redirection, and the sink last. Anything logged during teardown still finds a live
  // sink.
  RecordingLogSink log;
  ScopedLogSink scoped{log};
  Engine engine;
};

}  // namespace

TEST_F(FaultTest, AThrowingHookIsLoggedWithTypeAndPathAndTheAppRunsOn) {
  const char* hooks[] = {"OnCreate",   "OnEnable",   "OnStart",    "OnFrame",       "OnPointerClick",
                         "OnAppPause", "OnAppFocus", "OnAppQuit",  "OnDisable",     "OnDestroyed"};
  for (const char* hook : hooks) {
    // Each hook gets its own engine, because Quit at the end of the round destroys the scene. Only
    // the fixture's log is shared between rounds.
    Engine fresh;
    fresh.scenes().Register("Main", [hook](Scene& scene) {
      GameObject& panel = scene.CreateRoot("Panel");
      panel.StretchToParent();
      GameObject& box = panel.CreateChild("Box");
      box.anchorMin = box.anchorMax = box.pivot = {0.0f, 0.0f};
      box.sizeDelta = {100.0f, 100.0f};
      box.AddComponent<Image>();
      box.AddComponent<Faulty>().throwIn = hook;
      scene.CreateRoot("Other").AddComponent<Counter>();
    });
    fresh.scenes().LoadSceneNow("Main");
    int timerFired = 0;
    fresh.timers().After(0.0, [&] { ++timerFired; });
    fresh.pointer().QueueDown({50, 50});
    fresh.pointer().QueueUp({50, 50});
    fresh.Step(1.0 / 60);
    fresh.Pause();
    fresh.Resume();
    fresh.SetFocus(false);
    fresh.Step(1.0 / 60);
    fresh.Step(1.0 / 60);
    // The rest of every frame ran: the other component's steps and the timer.
    const auto* counter = fresh.scenes().FindObject("Main/Other")->GetComponent<Counter>();
    // Three Steps give three frames. Pause and Resume follow each other with no Step between them,
    // so they cost none.
    EXPECT_EQ(counter->frames, 3) << hook;
    EXPECT_EQ(timerFired, 1) << hook;
    fresh.Quit();  // quitting notifies, disables and destroys everything
    // Checked only after Quit, since OnAppQuit, OnDisable and OnDestroyed have not run before it.
    EXPECT_TRUE(log.Contains(std::string("Faulty on Main/Panel/Box: ") + hook + " threw: invalid key!!")) << hook;
    log.Clear();
  }
}

TEST_F(FaultTest, AThrowingListenerIsLoggedWithItsControlAndTheOtherListenersStillHear) {
  GameObject& target = Target("Buy");
  auto& button = target.AddComponent<Button>();
  int heard = 0;
  // The failing listener is subscribed first, so the second one is reached only if the event
  // carries on after the exception.
  auto failing = button.onClick.Subscribe([] { throw std::runtime_error("invalid key!!"); });
  auto counting = button.onClick.Subscribe([&] { ++heard; });
  engine.pointer().QueueDown({50, 50});
  engine.pointer().QueueUp({50, 50});
  engine.Step(1.0 / 60);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(log.Contains("Button on Main/Panel/Buy: a listener of onClick threw: invalid key!!"));

  // An event no component owns still shields its listeners, and says so.
  Event<int> changed;
  int lastSeen = 0;
  // An int has no what() to quote, so the log falls back to a fixed text for exceptions outside
  // std::exception.
  auto bad = changed.Subscribe([](int) { throw 42; });
  auto good = changed.Subscribe([&](int v) { lastSeen = v; });
  changed.Invoke(7);
  EXPECT_EQ(lastSeen, 7);
  EXPECT_TRUE(log.Contains("no owning component threw: a non-standard exception"));
}

TEST_F(FaultTest, AThrowingTweenCallbackStopsThatTweenAndTheOthersMoveOn) {
  float a = 0.0f;
  float b = 0.0f;
  engine.tweens().FloatFromTo(nullptr, [&](float v) { a = v; }, 0.0f, 1.0f, 0.1).OnComplete([] {
    throw std::runtime_error("invalid key!!");
  });
  engine.tweens().FloatFromTo(nullptr, [&](float v) { b = v; }, 0.0f, 1.0f, 0.5);
  // Forty steps of 1/60 s make about 0.67 s, which is longer than both tweens (0.1 s and 0.5 s).
  for (int i = 0; i < 40; ++i) engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  // The tween whose callback threw has left the runner as well, not just the one that ended
  // normally.
  EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
  EXPECT_TRUE(
      log.Contains("TweenRunner: a tween's setter or completion callback threw; the tween stops: invalid key!!"));
}

TEST_F(FaultTest, TimersAndTasksOfAComponentNameItWhenTheyThrow) {
  GameObject& target = Target("Shop");
  auto& owner = target.AddComponent<Counter>();
  int later = 0;
  owner.After(0.1, [] { throw std::runtime_error("invalid key!!"); });
  owner.After(0.2, [&] { ++later; });
  owner.StartTask(ThrowAfterAFrame());
  // Twenty steps cover about 0.33 s, enough for both timers and for the task's second resumption.
  // The later timer firing and the full 20 frames show that the owner keeps working after two
  // faults.
  for (int i = 0; i < 20; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(owner.frames, 20);
  EXPECT_TRUE(log.Contains("Counter on Main/Panel/Shop: a timer callback threw: invalid key!!"));
  // (The test's classes live in an unnamed namespace, which their type names carry.)
  EXPECT_TRUE(log.Contains("TimedTask of (anonymous namespace)::Counter on Main/Panel/Shop: an exception ended the "
                           "task: invalid key!!"));
}
