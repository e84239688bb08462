#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "frontends/sdl/audio_clip.h"
#include "frontends/sdl/audio_mixer.h"

// The game's sound through SDL: synthesises every effect and track once at start-up for the device's rate, then
// mixes them in our own callback. With no usable audio device it falls back to SDL's silent driver and the game
// runs on unchanged.
class SdlAudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Initialises SDL audio (the caller may have initialised other subsystems). False only when even the silent
  // driver cannot open; then every call below does nothing.
  bool Open();
  bool IsOpen() const { return device_ != 0; }
  bool IsSilentDriver() const { return silent_; }

  // Numbers pick clips modulo the list length, as the game's sound lists do.
  void PlayMusic(int number);
  void PlayEffect(int number);
  void SetMusicMuted(bool muted);
  void SetEffectsMuted(bool muted);
  void StopMusic();
  // 0 (silent) to 1 (full).
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);

 private:
  // The mix levels at full volume: music sits under the effects.
  static constexpr float kFullMusicVolume = 0.45f;
  static constexpr float kFullEffectsVolume = 0.8f;

  static void Callback(void* self, Uint8* stream, int bytes);
  bool OpenDevice();

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  bool silent_ = false;
  bool initialised_ = false;
  std::vector<AudioClip> effects_;
  std::vector<AudioClip> music_;
  AudioMixer mixer_;
};
