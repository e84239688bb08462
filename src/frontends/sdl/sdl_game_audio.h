#pragma once

#include "frontends/sdl/sdl_audio_output.h"
#include "platform/audio_output.h"

// The game's audio channels played through SDL (the device, or SDL's silent driver when there is none).
class SdlGameAudio : public AudioOutput {
 public:
  // Opens the device and synthesises the clips; with no usable device at all every call is ignored.
  SdlGameAudio();

  bool IsSilent() const { return !output_.IsOpen() || output_.IsSilentDriver(); }

  void PlayMusic(int clipIndex) override { output_.PlayMusic(clipIndex); }
  void StopMusic() override { output_.StopMusic(); }
  void PlayEffect(int clipIndex) override { output_.PlayEffect(clipIndex); }
  void SetMuted(AudioChannel channel, bool muted) override;
  void SetVolume(AudioChannel channel, float volume) override;

 private:
  SdlAudioOutput output_;
};
