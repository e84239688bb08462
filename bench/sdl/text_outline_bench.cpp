// The outline of lettering, grown from the letters' coverage, and the composition of letters over it: the work a
// large outlined title costs the first frame (the title's 闇金屋 is about 620×230 pixels with a 10-pixel outline).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "frontends/sdl/coverage_dilation.h"
#include "frontends/sdl/text_run_renderer.h"

namespace {

// Stroke-like coverage: bars of ink with soft edges, about a third of the area covered.
std::vector<std::uint8_t> Lettering(int width, int height) {
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int across = (x + y / 3) % 48;
      const int down = (y + x / 5) % 40;
      std::uint8_t value = 0;
      if (across < 14 || down < 10) value = 255;
      if (across == 14 || down == 10) value = 128;
      mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = value;
    }
  }
  return mask;
}

void BM_DilateOutline(benchmark::State& state) {
  const int radius = static_cast<int>(state.range(0));
  const int width = radius >= 10 ? 620 : 600;
  const int height = radius >= 10 ? 230 : 50;
  const std::vector<std::uint8_t> mask = Lettering(width, height);
  std::vector<std::uint8_t> out;
  for (auto _ : state) {
    CoverageDilation::Dilate(mask.data(), width, height, width, radius, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["pixels"] = static_cast<double>(out.size());
}
BENCHMARK(BM_DilateOutline)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_ComposeTitleRun(benchmark::State& state) {
  constexpr int kWidth = 620;
  constexpr int kHeight = 230;
  constexpr int kOutline = 10;
  const std::vector<std::uint8_t> mask = Lettering(kWidth, kHeight);
  std::vector<std::uint8_t> outline;
  CoverageDilation::Dilate(mask.data(), kWidth, kHeight, kWidth, kOutline, outline);
  const TextRunStyle style{172, true, kOutline, 0xFFD447u, 0xFF3E2417u};
  for (auto _ : state) {
    state.PauseTiming();
    SDL_Surface* letters = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(letters->pixels) + y * letters->pitch);
      for (int x = 0; x < kWidth; ++x) row[x] = (static_cast<std::uint32_t>(mask[y * kWidth + x]) << 24) | 0xFFFFFFu;
    }
    state.ResumeTiming();
    SDL_Surface* run = TextRunRenderer::Compose(letters, outline, style);
    benchmark::DoNotOptimize(run);
    SDL_FreeSurface(run);
  }
}
BENCHMARK(BM_ComposeTitleRun)->Unit(benchmark::kMicrosecond);

}  // namespace
