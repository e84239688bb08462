// Synthesising every sound the game plays: it runs once, on its own thread, when sound starts after the first frame.
#include <benchmark/benchmark.h>

#include "frontends/sdl/sound_synth.h"

namespace {

void BM_SynthesiseEffectsAndMusic(benchmark::State& state) {
  const SoundSynth synth;
  for (auto _ : state) {
    std::vector<AudioClip> effects = synth.Effects();
    std::vector<AudioClip> music = synth.Songs();
    benchmark::DoNotOptimize(effects.data());
    benchmark::DoNotOptimize(music.data());
  }
}
BENCHMARK(BM_SynthesiseEffectsAndMusic)->Unit(benchmark::kMillisecond);

}  // namespace
