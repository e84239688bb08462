#include "frontends/sdl/sdl_audio_output.h"

#include "frontends/sdl/sound_synth.h"
#include "frontends/sdl/sdl_game_audio.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

TEST(SdlAudioOutput, WithoutAUsableDeviceFallsBackToTheSilentDriver) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = previous != nullptr ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  RecordingLogSink sink;
  {
    ScopedLogSink scoped(sink);
    SdlAudioOutput audio;
    EXPECT_TRUE(audio.Open());
    EXPECT_TRUE(audio.IsOpen());
    EXPECT_TRUE(audio.IsSilentDriver());
    // The game goes on calling it as usual.
    audio.PlayMusic(1);
    audio.PlayMusic(4);
    audio.PlayEffect(0);
    audio.PlayEffect(7);  // wraps to effect 0
    audio.SetMusicMuted(true);
    audio.SetEffectsMuted(true);
  }
  EXPECT_TRUE(sink.Contains("silent driver"));
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (previous != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

// The clips are synthesised beside the game; a track asked for before they exist must still start.
TEST(SdlAudioOutput, MusicAskedForDuringSynthesisStartsWhenTheClipsAreReady) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = previous != nullptr ? previous : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioOutput audio;
  ASSERT_TRUE(audio.Open());
  const bool askedEarly = !audio.ClipsReady();
  audio.PlayMusic(7);  // wraps to track 2
  audio.WaitForClips();
  ASSERT_TRUE(audio.ClipsReady());
  // The audio callback picks the track up on its next run.
  int playing = -1;
  for (int waited = 0; waited < 3000 && playing < 0; waited += 10) {
    playing = audio.CurrentMusicNumber();
    if (playing < 0) SDL_Delay(10);
  }
  EXPECT_EQ(playing, 2) << (askedEarly ? "asked before the clips were ready" : "asked after");
  // The two market tracks share one clip and still tell apart which was asked for.
  for (const int track : {1, 0, 6}) {
    audio.PlayMusic(track);
    EXPECT_EQ(audio.CurrentMusicNumber(), track % SoundSynth::kMusicCount);
  }
  audio.StopMusic();
  EXPECT_EQ(audio.CurrentMusicNumber(), -1);
  if (previous != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

// Sound starts after the first frame; what the title asked for before must not be lost.
TEST(SdlGameAudio, MusicAskedForBeforeSoundStartsPlaysOnceItDoes) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = previous != nullptr ? previous : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlGameAudio audio;
  audio.PlayMusic(3);
  audio.StopMusic();
  audio.PlayMusic(1);  // the latest wins
  audio.PlayEffect(0);  // nothing to play it with yet: skipped, not queued
  EXPECT_FALSE(audio.output().IsOpen()) << "nothing is opened before Start";
  audio.Start();
  ASSERT_TRUE(audio.output().IsOpen());
  audio.output().WaitForClips();
  int playing = -1;
  for (int waited = 0; waited < 3000 && playing < 0; waited += 10) {
    playing = audio.output().CurrentMusicNumber();
    if (playing < 0) SDL_Delay(10);
  }
  EXPECT_EQ(playing, 1);
  if (previous != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
