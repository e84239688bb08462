#include <benchmark/benchmark.h>

#include <vector>

#include "platform/path_track.h"

namespace {

constexpr int kShoppers = 50;

std::vector<PathTrack> MakeShopperPaths() {
  std::vector<PathTrack> paths;
  paths.reserve(kShoppers);
  for (int i = 0; i < kShoppers; ++i) {
    const float lift = static_cast<float>(i % 20) * 10.0f;
    const Vec2 stop{static_cast<float>(i * 12 - 300), 120};
    paths.emplace_back(std::vector<Vec2>{{-420, 300 + lift}, {-250, 260 + lift}, stop, {250, 260 + lift}, {420, 300 + lift}});
  }
  return paths;
}

// One frame of the market: every shopper moves on and asks its path for position and facing.
void BM_FiftyShoppersPerFrame(benchmark::State& state) {
  auto paths = MakeShopperPaths();
  std::vector<float> positions(kShoppers, 0.0f);
  for (auto _ : state) {
    for (int i = 0; i < kShoppers; ++i) {
      PathTrack& path = paths[static_cast<std::size_t>(i)];
      float& position = positions[static_cast<std::size_t>(i)];
      position += 2.0f;
      if (position > path.Length()) position = 0.0f;
      benchmark::DoNotOptimize(path.PositionAtDistance(position));
      benchmark::DoNotOptimize(path.TangentAtDistance(position));
    }
  }
  state.SetItemsProcessed(state.iterations() * kShoppers);
}
BENCHMARK(BM_FiftyShoppersPerFrame);

// Worst case: every shopper's stop moves every frame, so every table is rebuilt before it is read.
void BM_FiftyShoppersWithMovingStops(benchmark::State& state) {
  auto paths = MakeShopperPaths();
  float wobble = 0.0f;
  for (auto _ : state) {
    wobble += 1.0f;
    for (PathTrack& path : paths) {
      path.SetWaypoint(2, {path.Waypoint(2).x, 120.0f + wobble});
      benchmark::DoNotOptimize(path.PositionAtDistance(path.Length() * 0.5f));
    }
    if (wobble > 100.0f) wobble = 0.0f;
  }
  state.SetItemsProcessed(state.iterations() * kShoppers);
}
BENCHMARK(BM_FiftyShoppersWithMovingStops);

}  // namespace
