#pragma once
#include <array>
#include <optional>

#include "frontends/sdl/sound_synth.h"
#include "platform/audio_output.h"

// The game's two channels through the page's Web Audio (audio_library.js): the same clips the window synthesises,
// handed to the page as sample buffers. Browsers let a page sound only after the player has touched it, so until
// Unlock (the page calls it on the first touch, with the audio context's sample rate) the latest music, mutes and
// volumes asked for are remembered and applied then, and effects are skipped, as the window does before its device
// opens. Each clip is synthesised the first time it is needed, so nothing is made that the player never hears.
class WebAudio : public AudioOutput {
 public:
  void Unlock(int sampleRate);
  bool Unlocked() const { return synth_.has_value(); }

  void PlayMusic(int clipIndex) override;
  void StopMusic() override;
  void PlayEffect(int clipIndex) override;
  void SetMuted(AudioChannel channel, bool muted) override;
  void SetVolume(AudioChannel channel, float volume) override;

 private:
  // Hands the clip to the page once; its number there is the song's or the effect's.
  void EnsureSong(int musicNumber);
  void EnsureEffect(int effect);

  std::optional<SoundSynth> synth_;
  std::array<bool, SoundSynth::kSongCount> songsSent_{};
  std::array<bool, SoundSynth::kEffectCount> effectsSent_{};
  int music_ = -1;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
  // The window's mixer levels until the game sets its own.
  float musicVolume_ = 0.45f;
  float effectsVolume_ = 0.8f;
};
