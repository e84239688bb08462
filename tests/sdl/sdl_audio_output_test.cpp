#include "frontends/sdl/sdl_audio_output.h"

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

}  // namespace
