#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/timed_task.h"

namespace {

// A busy Main screen: one canvas, nine panels, each with 22 rows of icon, name, price and badge — 1,000 objects
// in all. Every row and every badge carries a small ticking component, and 100 tasks wait on timers and frames.
constexpr int kPanels = 9;
constexpr int kRowsPerPanel = 22;
constexpr int kTasks = 100;
constexpr double kFrame = 1.0 / 60.0;

// The trivial per-frame work of a live row: a gentle bob of its offset, as a price tag or a coin would do.
class Bob : public Component {
 public:
  float phase = 0.0f;

 protected:
  void OnFrame() override {
    phase += static_cast<float>(engine().clock().DeltaTime()) * 3.0f;
    if (phase > 6.2831853f) phase -= 6.2831853f;
    gameObject().localPosition.y = baseY_ + std::sin(phase) * 2.0f;
  }
  void OnStart() override { baseY_ = gameObject().localPosition.y; }

 private:
  float baseY_ = 0.0f;
};

void BuildRow(GameObject& panel, int index) {
  GameObject& row = panel.CreateChild("Row" + std::to_string(index));
  row.anchorMin = {0.0f, 1.0f};
  row.anchorMax = {1.0f, 1.0f};
  row.pivot = {0.5f, 1.0f};
  row.sizeDelta = {-16.0f, 40.0f};
  row.localPosition = {0.0f, -8.0f - 44.0f * static_cast<float>(index)};
  row.AddComponent<Image>().color = Color{0.2f, 0.2f, 0.25f, 1.0f};
  row.AddComponent<Bob>().phase = static_cast<float>(index) * 0.3f;

  GameObject& icon = row.CreateChild("Icon");
  icon.AnchorAt({0.0f, 0.5f}, {36.0f, 36.0f}, {24.0f, 0.0f});
  icon.AddComponent<Image>().sprite = "goods_watch";

  GameObject& name = row.CreateChild("Name");
  name.AnchorAt({0.35f, 0.5f}, {240.0f, 36.0f});
  Text& nameText = name.AddComponent<Text>();
  nameText.text = "高級腕時計";
  nameText.fontSize = 24.0f;
  nameText.alignH = TextAlignH::Left;

  GameObject& price = row.CreateChild("Price");
  price.AnchorAt({0.8f, 0.5f}, {140.0f, 36.0f});
  Text& priceText = price.AddComponent<Text>();
  priceText.text = "¥" + std::to_string(1000 * (index + 1));
  priceText.fontSize = 24.0f;
  priceText.alignH = TextAlignH::Right;

  GameObject& badge = row.CreateChild("Badge");
  badge.AnchorAt({1.0f, 1.0f}, {20.0f, 20.0f});
  badge.AddComponent<Image>().sprite = "badge_new";
  badge.AddComponent<Bob>();
}

void BuildScene(Scene& scene) {
  GameObject& root = scene.CreateRoot("Canvas");
  root.StretchToParent();
  root.AddComponent<Canvas>();
  for (int p = 0; p < kPanels; ++p) {
    GameObject& panel = root.CreateChild("Panel" + std::to_string(p));
    panel.AnchorAt({0.5f, 0.5f}, {680.0f, 1000.0f}, {0.0f, static_cast<float>(p) * 4.0f});
    panel.AddComponent<Image>().sprite = "panel_frame";
    for (int r = 0; r < kRowsPerPanel; ++r) BuildRow(panel, r);
  }
}

// Task bodies, as the game's loops look: a shop timer that fires now and then, and a watcher that looks each frame.
TimedTask EveryHalfSecond(int& ticks) {
  for (;;) {
    co_await Wait::Seconds(0.5);
    ++ticks;
  }
}

TimedTask EveryFrame(int& ticks) {
  for (;;) {
    co_await Wait::NextFrame();
    ++ticks;
  }
}

// The engine with the scene loaded and the tasks running, warmed by a few frames so every OnStart has run.
class BenchScene {
 public:
  BenchScene() {
    engine_.scenes().Register("Bench", BuildScene);
    engine_.scenes().LoadSceneNow("Bench");
    for (int i = 0; i < kTasks; ++i) {
      if (i % 2 == 0) {
        engine_.tasks().Start(EveryHalfSecond(ticks_));
      } else {
        engine_.tasks().Start(EveryFrame(ticks_));
      }
    }
    for (int i = 0; i < 3; ++i) engine_.Step(kFrame);
  }

  Engine& engine() { return engine_; }
  int ticks() const { return ticks_; }

 private:
  Engine engine_;
  int ticks_ = 0;
};

void BM_FrameStep(benchmark::State& state) {
  BenchScene bench;
  Scene* scene = bench.engine().scenes().ActiveScene();
  if (scene == nullptr || scene->ObjectCount() != 1000 || bench.engine().tasks().RunningCount() != kTasks) {
    state.SkipWithError("the bench scene is not what it claims to be");
    return;
  }
  // Row 1 bobs around its laid-out height once its component runs.
  const GameObject* bobbing = scene->Find("Canvas/Panel0/Row1");
  if (bobbing == nullptr || bobbing->localPosition.y == -52.0f) {
    state.SkipWithError("the rows' components did not run");
    return;
  }
  const int ticksBefore = bench.ticks();
  for (auto _ : state) bench.engine().Step(kFrame);
  // Half the tasks tick every frame: fewer ticks than that means the tasks stopped running.
  if (bench.ticks() - ticksBefore < static_cast<int>(state.iterations()) * kTasks / 2) {
    state.SkipWithError("the tasks did not run every frame");
  }
  state.counters["objects"] = static_cast<double>(scene->ObjectCount());
  state.counters["components"] = static_cast<double>(scene->ComponentCount());
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList(benchmark::State& state) {
  BenchScene bench;
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    bench.engine().BuildDrawList(list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
