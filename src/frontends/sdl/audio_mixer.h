#pragma once
#include <array>
#include <cstddef>

#include "frontends/sdl/audio_clip.h"

// Mixes one music channel (a looping track) and one effects channel (overlapping one-shot effects) into an
// interleaved float buffer. Holds clips by pointer: the owner keeps them alive and unchanged. Allocates nothing, so
// it can run inside an audio callback; the caller serialises access (the SDL device lock).
class AudioMixer {
 public:
  static constexpr std::size_t kEffectVoices = 8;

  // Starts `clip` from its beginning unless it is already the current track (then it keeps playing).
  void PlayMusic(const AudioClip* clip);
  const AudioClip* CurrentMusic() const { return music_.clip; }
  // Starts an effect over whatever is sounding; with every voice busy the oldest gives way.
  void PlayEffect(const AudioClip* clip);

  void SetMusicMuted(bool muted) { musicMuted_ = muted; }
  void SetEffectsMuted(bool muted) { effectsMuted_ = muted; }
  bool MusicMuted() const { return musicMuted_; }
  bool EffectsMuted() const { return effectsMuted_; }
  void SetMusicVolume(float volume) { musicVolume_ = volume; }
  void SetEffectsVolume(float volume) { effectsVolume_ = volume; }
  std::size_t ActiveEffects() const;

  // Writes `frames` frames of `channels` interleaved samples (the same mono mix on each channel), never beyond
  // [-1, 1]. Muted channels keep their place, so unmuting resumes the track where it would be.
  void Mix(float* out, std::size_t frames, int channels);

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    std::size_t position = 0;
    unsigned age = 0;
  };
  Voice music_;
  std::array<Voice, kEffectVoices> effects_{};
  unsigned nextAge_ = 0;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
  float musicVolume_ = 0.45f;
  float effectsVolume_ = 0.8f;
};
