#pragma once
#include "platform/audio_output.h"

// The output when there is no audio device: the game runs the same, nothing is heard.
class SilentAudio final : public AudioOutput {
 public:
  void PlayMusic(int) override {}
  void StopMusic() override {}
  void PlayEffect(int) override {}
  void SetMuted(AudioChannel, bool) override {}
  void SetVolume(AudioChannel, float) override {}
};
