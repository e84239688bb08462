#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/object_tweens.h"
#include "platform/timed_task.h"
#include "platform/wait.h"
#include "support/engine_census_print.h"

namespace {

// Starts a little of everything the engine counts, owned by itself.
class Busy : public Component {
 protected:
  void OnStart() override {
    StartTask(Forever());
    After(100.0, [] {});
    ObjectTweens::MoveLocal(gameObject(), {100, 0}, 100.0);
  }

 private:
  static TimedTask Forever() {
    for (;;) co_await Wait::Seconds(1);
  }
};

}  // namespace

// What a subtree brings in is counted while it lives, in every loaded scene, and is gone from the counts once the
// subtree is destroyed with what it started.
TEST(EngineCensus, CountsWhatASubtreeBringsAndNothingOnceItIsDestroyed) {
  Engine engine;
  engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("Ground"); });
  engine.scenes().LoadSceneNow("Main");
  engine.Step(1.0 / 60);
  const EngineCensus before = engine.Census();
  EXPECT_EQ(before, (EngineCensus{1, 0, 0, 0, 0}));

  GameObject& busy = engine.scenes().ActiveScene()->CreateRoot("Busy");
  busy.AddComponent<Busy>();
  busy.CreateChild("Picture").AddComponent<Image>();
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.Census(), (EngineCensus{3, 2, 1, 1, 1}));

  busy.Destroy();
  EXPECT_EQ(engine.Census().objects, 3u) << "destruction waits for the end of the frame";
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.Census(), before);
}
