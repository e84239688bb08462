#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include <SDL.h>

#include "frontends/sdl/audio_clip.h"
#include "frontends/sdl/audio_mixer.h"

// The game's sound through SDL: synthesises every effect and song once at start-up for the device's rate, then
// mixes them in our own callback. With no usable audio device it falls back to SDL's silent driver and the game
// runs on unchanged. The synthesis (a few hundred milliseconds of work) runs beside the game so the first frame
// does not wait for it: effects asked for before it is done are skipped, the music asked for starts as soon as it
// is there.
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
  // Every clip has been synthesised.
  bool ClipsReady() const { return clips_ && clips_->ready.load(std::memory_order_acquire); }
  // Waits until the clips are there (tests, tools).
  void WaitForClips();
  // The number of the track the mixer is playing, or -1.
  int CurrentMusicNumber();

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

  // Written by the synthesis thread until `ready`, read-only afterwards. Shared with that thread, so an output
  // closed before the synthesis ends lets it finish on its own.
  struct Clips {
    std::vector<AudioClip> effects;
    std::vector<AudioClip> songs;  // by SoundSynth::SongOf
    std::atomic<bool> ready{false};
  };

  static void Callback(void* self, Uint8* stream, int bytes);
  bool OpenDevice();
  // Under the device lock: the clip for a music number.
  const AudioClip* MusicClip(int number) const;

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  bool silent_ = false;
  bool initialised_ = false;
  std::shared_ptr<Clips> clips_;
  std::thread synthesis_;
  // The music asked for before the clips were ready (-1: none); the callback starts it once they are.
  std::atomic<int> pendingMusic_{-1};
  // The track number playing (-1: none), under the device lock: two tracks may share one song's clip.
  int playingMusic_ = -1;
  AudioMixer mixer_;
};
