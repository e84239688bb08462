#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/timed_task.h"

// A wait or timer of d seconds ends at the first frame whose time is d after the frame it began in: never a frame
// early (counting the frame it began in), never a frame late (float sums of 1/60 s falling a hair short).
namespace {

constexpr double kFrame = 1.0 / 60.0;

enum class Kind { Seconds, RealSeconds, AfterGame, AfterReal, EveryGame };
enum class Origin { FrameStep, TaskStep, BetweenFrames };

TimedTask WaitThen(Kind kind, double seconds, std::function<void()> done) {
  if (kind == Kind::Seconds) {
    co_await Wait::Seconds(seconds);
  } else {
    co_await Wait::RealSeconds(seconds);
  }
  done();
}

void Begin(Engine& engine, Kind kind, double seconds, std::function<void()> done) {
  switch (kind) {
    case Kind::Seconds:
    case Kind::RealSeconds: engine.tasks().Start(WaitThen(kind, seconds, std::move(done))); break;
    case Kind::AfterGame: engine.timers().After(seconds, std::move(done)); break;
    case Kind::AfterReal: engine.timers().After(seconds, std::move(done), TimeBase::Real); break;
    case Kind::EveryGame: engine.timers().Every(seconds, std::move(done)); break;
  }
}

// Begins the wait from inside a task that the task step has just resumed.
TimedTask BeginFromTask(Engine& engine, Kind kind, double seconds, std::int64_t& began, std::function<void()> done) {
  co_await Wait::NextFrame();
  began = engine.clock().FrameCount();
  Begin(engine, kind, seconds, std::move(done));
}

// Begins the wait from its frame step in a given frame.
class Starter : public Component {
 public:
  std::int64_t atFrame = 0;
  std::function<void()> begin;

 protected:
  void OnFrame() override {
    if (engine().clock().FrameCount() == atFrame && begin) std::exchange(begin, nullptr)();
  }
};

struct Outcome {
  std::int64_t began = -1;
  std::vector<std::int64_t> ended;
};

Outcome RunUntil(Kind kind, Origin origin, double seconds, float timeScale, int frames) {
  Engine engine;
  engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("Starter").AddComponent<Starter>(); });
  engine.scenes().LoadSceneNow("Main");
  engine.clock().SetTimeScale(timeScale);
  Outcome out;
  auto done = [&] { out.ended.push_back(engine.clock().FrameCount()); };
  for (int i = 0; i < 7; ++i) engine.Step(kFrame);  // start off round numbers
  switch (origin) {
    case Origin::FrameStep: {
      auto* starter = engine.scenes().FindObject("Main/Starter")->GetComponent<Starter>();
      starter->atFrame = engine.clock().FrameCount() + 1;
      starter->begin = [&] {
        out.began = engine.clock().FrameCount();
        Begin(engine, kind, seconds, done);
      };
      break;
    }
    case Origin::TaskStep: engine.tasks().Start(BeginFromTask(engine, kind, seconds, out.began, done)); break;
    case Origin::BetweenFrames:
      out.began = engine.clock().FrameCount();
      Begin(engine, kind, seconds, done);
      break;
  }
  for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  return out;
}

const char* Name(Kind kind) {
  const char* names[] = {"Seconds", "RealSeconds", "After", "After real", "Every"};
  return names[static_cast<int>(kind)];
}

}  // namespace

TEST(FrameTimingTest, WaitsAndTimersEndAtTheFirstFrameTheirFullTimeHasPassed) {
  struct Case {
    double seconds;
    float timeScale;
    int gameFrames;  // frames after the one it began in, on game time
    int realFrames;  // the same on real time
  };
  const Case cases[] = {
      {1.0, 1.0f, 60, 60}, {10.0, 1.0f, 600, 600}, {0.5, 2.0f, 15, 30}, {0.1, 1.0f, 6, 6}, {0.0, 1.0f, 1, 1},
      {1.0 / 60.0, 1.0f, 1, 1}, {0.05, 0.5f, 6, 3},
  };
  const Kind kinds[] = {Kind::Seconds, Kind::RealSeconds, Kind::AfterGame, Kind::AfterReal, Kind::EveryGame};
  const Origin origins[] = {Origin::FrameStep, Origin::TaskStep, Origin::BetweenFrames};
  for (const Case& c : cases) {
    for (Kind kind : kinds) {
      for (Origin origin : origins) {
        const bool real = kind == Kind::RealSeconds || kind == Kind::AfterReal;
        const int expected = real ? c.realFrames : c.gameFrames;
        const Outcome out = RunUntil(kind, origin, c.seconds, c.timeScale, expected + 5);
        ASSERT_GE(out.began, 0);
        ASSERT_FALSE(out.ended.empty()) << Name(kind) << " " << c.seconds;
        // A wait begun between frames counts from the last frame, like one begun during it.
        EXPECT_EQ(out.ended.front() - out.began, expected)
            << Name(kind) << " of " << c.seconds << " s at scale " << c.timeScale << ", begun from origin "
            << static_cast<int>(origin);
      }
    }
  }
}

TEST(FrameTimingTest, ARepeatingTimerKeepsItsBeatWithoutDrift) {
  const Outcome out = RunUntil(Kind::EveryGame, Origin::FrameStep, 1.0, 1.0f, 3605);
  ASSERT_EQ(out.ended.size(), 60u);
  for (std::size_t i = 0; i < out.ended.size(); ++i) {
    EXPECT_EQ(out.ended[i] - out.began, 60 * static_cast<std::int64_t>(i + 1)) << "beat " << i + 1;
  }
}
