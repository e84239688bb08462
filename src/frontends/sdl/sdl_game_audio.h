#pragma once
#include <optional>

#include "frontends/sdl/sdl_audio_output.h"
#include "platform/audio_output.h"

// The game's audio channels played through SDL (the device, or SDL's silent driver when there is none). Opening the
// device and synthesising the clips cost more than the whole first frame, and nothing is heard before that frame
// anyway, so they wait for Start: until then the latest music, mutes and volumes the game asks for are remembered
// and applied then, and effects are skipped (as they are while the clips are still being made).
class SdlGameAudio : public AudioOutput {
 public:
  SdlGameAudio() = default;

  // Opens the device and starts the synthesis; later calls do nothing.
  void Start();
  bool IsSilent() const { return !output_.IsOpen() || output_.IsSilentDriver(); }
  SdlAudioOutput& output() { return output_; }

  void PlayMusic(int clipIndex) override;
  void StopMusic() override;
  void PlayEffect(int clipIndex) override;
  void SetMuted(AudioChannel channel, bool muted) override;
  void SetVolume(AudioChannel channel, float volume) override;

 private:
  // What was asked for before Start.
  struct Waiting {
    std::optional<int> music;  // -1: stopped
    std::optional<bool> musicMuted;
    std::optional<bool> effectsMuted;
    std::optional<float> musicVolume;
    std::optional<float> effectsVolume;
  };

  SdlAudioOutput output_;
  bool started_ = false;
  Waiting waiting_;
};
