/*
 * Checks synthesised sound and the mixer that plays it. The synth tests measure generated clips by
 * length, loudness, peak and end points, and check that tracks map to shared songs. The mixer
 * tests feed in mostly constant-valued clips, so the expected output can be worked out by hand,
 * then call Mix repeatedly; each call continues from where the last one stopped. Music and effects
 * have separate volumes and mutes, and both go through one limiter.
 */
#include "frontends/sdl/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "frontends/sdl/audio_mixer.h"

namespace {

constexpr int kRate = 22050;

// Root mean square over the half-open range [from, to). The divisor is at least 1, so an empty
// range gives 0 instead of dividing by zero.
double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(to - from, 1)));
}

float Peak(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

TEST(SoundSynth, EveryEffectIsShortAudibleAndUnclipped) {
  const SoundSynth synth(kRate);
  const auto effects = synth.Effects();
  ASSERT_EQ(effects.size(), static_cast<std::size_t>(SoundSynth::kEffectCount));
  for (std::size_t i = 0; i < effects.size(); ++i) {
    const AudioClip& clip = effects[i];
    EXPECT_FALSE(clip.loops) << i;
    EXPECT_GT(clip.Seconds(), 0.05) << i;
    EXPECT_LT(clip.Seconds(), 2.5) << i;
    EXPECT_GT(Rms(clip.samples, 0, clip.samples.size()), 0.02) << "effect " << i << " is silent";
    // The small allowance covers float rounding after the clip has been scaled to its peak.
    EXPECT_LE(Peak(clip.samples), SoundSynth::kPeak + 1e-4f) << i;
    for (float v : clip.samples) ASSERT_TRUE(std::isfinite(v)) << i;
    EXPECT_LT(std::fabs(clip.samples.back()), 0.01f) << "effect " << i << " ends with a click";
  }
  // Distinct sounds, not one clip under several numbers.
  EXPECT_NE(effects[0].samples.size(), effects[4].samples.size());
  EXPECT_NE(effects[5].samples, effects[6].samples);
}

TEST(SoundSynth, MusicLoopsSeamlesslyOverWholeBars) {
  const SoundSynth synth(kRate);
  // Indexed by track number. At 116 beats per minute, 32 beats last 32 * 60 / 116, about 16.55
  // seconds; at 160 they last 12.
  const double bpm[SoundSynth::kMusicCount] = {116, 116, 132, 80, 160};
  for (int n = 1; n < SoundSynth::kMusicCount; ++n) {
    const AudioClip clip = synth.Music(n);
    EXPECT_TRUE(clip.loops) << n;
    // Eight bars of four beats.
    const double expected = 8 * 4 * 60.0 / bpm[n];
    EXPECT_NEAR(clip.Seconds(), expected, 0.01) << n;
    EXPECT_LE(Peak(clip.samples), SoundSynth::kPeak + 1e-4f) << n;
    // Sound throughout, not only in the first bar.
    const std::size_t quarter = clip.samples.size() / 4;
    // Measuring the quarters separately catches a track that falls silent partway, which one
    // figure for the whole clip could hide.
    for (int q = 0; q < 4; ++q) EXPECT_GT(Rms(clip.samples, quarter * q, quarter * (q + 1)), 0.02) << n << " q" << q;
    // Seamless: the jump from last sample to first is no bigger than a typical step inside the track.
    const float wrapStep = std::fabs(clip.samples.front() - clip.samples.back());
    EXPECT_LT(wrapStep, 0.25f) << n;
  }
  EXPECT_NE(synth.Music(2).samples, synth.Music(4).samples);
}

TEST(SoundSynth, TracksThatPlayTheSameSongShareOneSynthesisedClip) {
  const struct {
    int track;
    int song;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 0}, {7, 1}, {-1, 3}};
  // Numbers outside 0 to 4 still find a song. The results match wrapping over five tracks: 7 lands
  // on track 2 and so song 1, -1 on track 4 and so song 3.
  for (const auto& c : cases) EXPECT_EQ(SoundSynth::SongOf(c.track), c.song) << c.track;
  const SoundSynth synth(8000);
  const std::vector<AudioClip> songs = synth.Songs();
  ASSERT_EQ(songs.size(), static_cast<std::size_t>(SoundSynth::kSongCount));
  EXPECT_EQ(songs[0].samples, synth.Music(1).samples) << "the market song, as both market tracks play it";
  EXPECT_EQ(songs[3].samples, synth.Music(4).samples);
  // Starting b at a + 1 compares each pair once and never a song with itself.
  for (std::size_t a = 0; a < songs.size(); ++a) {
    for (std::size_t b = a + 1; b < songs.size(); ++b) EXPECT_NE(songs[a].samples, songs[b].samples) << a << b;
  }
}

TEST(SoundSynth, TuneLanguage) {
  // Notes become MIDI numbers, so A4 is 69 and G#5 is 80, and a rest becomes -1. The number after
  // the slash is the length, which is 1 when left out.
  const auto notes = SoundSynth::ParseTune("A4 C5/2 r/3 G#5");
  const std::vector<std::pair<int, int>> expected = {{69, 1}, {72, 2}, {-1, 3}, {80, 1}};
  EXPECT_EQ(notes, expected);
}

TEST(AudioMixer, MusicKeepsPlayingWhenRequestedAgainAndEffectsOverlap) {
  AudioClip music;
  music.samples.assign(100, 0.5f);
  music.loops = true;
  // Same samples at a different address, so the later CurrentMusic check can tell which clip
  // object is playing.
  AudioClip other = music;
  AudioClip effect;
  effect.samples.assign(10, 0.25f);
  AudioMixer mixer;
  mixer.SetMusicVolume(1.0f);
  mixer.SetEffectsVolume(1.0f);
  // Interleaved stereo: 150 frames need 300 floats, and frame f sits at 2 * f and 2 * f + 1.
  std::vector<float> out(2 * 150);

  mixer.PlayMusic(&music);
  mixer.Mix(out.data(), 150, 2);  // past the end: loops
  EXPECT_FLOAT_EQ(out[2 * 149], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 149 + 1], 0.5f);

  mixer.PlayEffect(&effect);
  mixer.PlayEffect(&effect);
  EXPECT_EQ(mixer.ActiveEffects(), 2u);
  mixer.PlayMusic(&music);  // same track: no restart, no silence
  // Twelve frames outlast the ten-sample effects, so frame 0 carries both effects over the music
  // and frame 11 the music alone.
  mixer.Mix(out.data(), 12, 2);
  EXPECT_LE(out[0], 1.0f);  // 0.5 + 0.25 + 0.25, limited
  EXPECT_GT(out[0], 0.75f);
  EXPECT_FLOAT_EQ(out[2 * 11], 0.5f);  // effects finished
  EXPECT_EQ(mixer.ActiveEffects(), 0u);

  mixer.SetMusicMuted(true);
  // No effect is active at this point, so muting the music must leave exact silence.
  mixer.Mix(out.data(), 5, 2);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  mixer.SetMusicMuted(false);
  mixer.PlayMusic(&other);
  EXPECT_EQ(mixer.CurrentMusic(), &other);

  // A crowd of effects never exceeds full scale.
  for (int i = 0; i < 20; ++i) mixer.PlayEffect(&effect);
  // Twenty requests exceed the number of voices, and the active count stops at that limit.
  EXPECT_EQ(mixer.ActiveEffects(), AudioMixer::kEffectVoices);
  mixer.Mix(out.data(), 5, 2);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_LE(std::fabs(out[i]), 1.0f);
}

}  // namespace

// With effects muted a sale's coin sound is silent while the music goes on; it keeps running underneath, so
// unmuting midway is heard from where the clip has got to, not from its start.
TEST(AudioMixer, MutedEffectsAreSilentOverTheMusicAndRunOnUnderneath) {
  const SoundSynth synth(kRate);
  const AudioClip coin = synth.Effect(1);
  AudioClip music;
  music.samples.assign(coin.samples.size() * 2, 0.1f);
  music.loops = true;
  AudioMixer mixer;
  mixer.SetMusicVolume(1.0f);
  mixer.SetEffectsVolume(1.0f);
  mixer.PlayMusic(&music);
  mixer.SetEffectsMuted(true);
  mixer.PlayEffect(&coin);
  // Two mixes of this length stay within the coin clip even when its sample count is odd, because
  // the division rounds down.
  const std::size_t half = coin.samples.size() / 2;
  std::vector<float> out(half);
  mixer.Mix(out.data(), half, 1);
  for (float v : out) ASSERT_FLOAT_EQ(v, 0.1f) << "only the music is heard";
  EXPECT_EQ(mixer.ActiveEffects(), 1u);
  mixer.SetEffectsMuted(false);
  mixer.Mix(out.data(), half, 1);
  // Below the limiter's knee the mix is the plain sum.
  for (std::size_t i = 0; i < half; ++i) {
    const float sum = 0.1f + coin.samples[half + i];
    // Louder sums are skipped because the limiter bends them, so they no longer equal the plain
    // addition.
    if (std::fabs(sum) <= 0.75f) {
      ASSERT_NEAR(out[i], sum, 1e-5f) << i;
    }
  }
}
