#include "frontends/web/web_audio.h"

extern "C" {
// audio_library.js: kind 0 is a song, 1 an effect.
void yk_audio_clip(int kind, int number, const float* samples, int length, int sampleRate, int loops);
void yk_audio_music(int song);  // -1: none
void yk_audio_effect(int effect);
void yk_audio_levels(float music, float effects);
}

namespace {
int Wrapped(int number, int count) { return ((number % count) + count) % count; }
}  // namespace

void WebAudio::Unlock(int sampleRate) {
  if (synth_) return;
  synth_.emplace(sampleRate > 0 ? sampleRate : 44100);
  SetVolume(AudioChannel::Music, musicVolume_);
  if (music_ >= 0) PlayMusic(music_);
}

void WebAudio::EnsureSong(int musicNumber) {
  const int song = SoundSynth::SongOf(musicNumber);
  if (songsSent_[static_cast<std::size_t>(song)]) return;
  const AudioClip clip = synth_->Music(musicNumber);
  yk_audio_clip(0, song, clip.samples.data(), static_cast<int>(clip.samples.size()), clip.sampleRate, 1);
  songsSent_[static_cast<std::size_t>(song)] = true;
}

void WebAudio::EnsureEffect(int effect) {
  if (effectsSent_[static_cast<std::size_t>(effect)]) return;
  const AudioClip clip = synth_->Effect(effect);
  yk_audio_clip(1, effect, clip.samples.data(), static_cast<int>(clip.samples.size()), clip.sampleRate, 0);
  effectsSent_[static_cast<std::size_t>(effect)] = true;
}

void WebAudio::PlayMusic(int clipIndex) {
  music_ = Wrapped(clipIndex, SoundSynth::kMusicCount);
  if (!synth_) return;
  EnsureSong(music_);
  yk_audio_music(SoundSynth::SongOf(music_));
}

void WebAudio::StopMusic() {
  music_ = -1;
  if (synth_) yk_audio_music(-1);
}

void WebAudio::PlayEffect(int clipIndex) {
  if (!synth_ || effectsMuted_) return;
  const int effect = Wrapped(clipIndex, SoundSynth::kEffectCount);
  EnsureEffect(effect);
  yk_audio_effect(effect);
}

void WebAudio::SetMuted(AudioChannel channel, bool muted) {
  (channel == AudioChannel::Music ? musicMuted_ : effectsMuted_) = muted;
  if (synth_) yk_audio_levels(musicMuted_ ? 0.0f : musicVolume_, effectsMuted_ ? 0.0f : effectsVolume_);
}

void WebAudio::SetVolume(AudioChannel channel, float volume) {
  (channel == AudioChannel::Music ? musicVolume_ : effectsVolume_) = volume;
  if (synth_) yk_audio_levels(musicMuted_ ? 0.0f : musicVolume_, effectsMuted_ ? 0.0f : effectsVolume_);
}
