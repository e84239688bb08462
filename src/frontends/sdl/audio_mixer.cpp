/*
 * Produces one mono mix, frame by frame, from a music slot and a fixed pool of effect voices.
 * PlayMusic and PlayEffect only point a slot at a clip and reset its position; Mix reads and
 * advances those positions, and frees an effect voice once its clip runs out.
 */
#include "frontends/sdl/audio_mixer.h"

#include <algorithm>
#include <cmath>

void AudioMixer::PlayMusic(const AudioClip* clip) {
  // A non-looping track that has ended is still the current one, so asking for it again does not
  // restart it. Null stops the music.
  if (music_.clip == clip) return;
  music_.clip = clip;
  music_.position = 0;
}

void AudioMixer::PlayEffect(const AudioClip* clip) {
  // Empty clips must stay out: Mix reads a sample before checking the position.
  if (clip == nullptr || clip->samples.empty()) return;
  Voice* chosen = &effects_[0];
  for (Voice& voice : effects_) {
    if (voice.clip == nullptr) {
      chosen = &voice;
      break;
    }
    // A smaller age means an earlier start.
    if (voice.age < chosen->age) chosen = &voice;
  }
  chosen->clip = clip;
  chosen->position = 0;
  chosen->age = ++nextAge_;
}

std::size_t AudioMixer::ActiveEffects() const {
  return static_cast<std::size_t>(
      std::count_if(effects_.begin(), effects_.end(), [](const Voice& v) { return v.clip != nullptr; }));
}

void AudioMixer::Mix(float* out, std::size_t frames, int channels) {
  const std::size_t width = static_cast<std::size_t>(std::max(channels, 1));
  for (std::size_t frame = 0; frame < frames; ++frame) {
    float sum = 0.0f;
    if (music_.clip != nullptr && !music_.clip->samples.empty()) {
      const auto& samples = music_.clip->samples;
      // The wrap happens on the frame after the last sample, so no gap is inserted.
      if (music_.position >= samples.size()) music_.position = music_.clip->loops ? 0 : samples.size();
      if (music_.position < samples.size()) {
        if (!musicMuted_) sum += samples[music_.position] * musicVolume_;
        ++music_.position;
      }
    }
    for (Voice& voice : effects_) {
      if (voice.clip == nullptr) continue;
      if (!effectsMuted_) sum += voice.clip->samples[voice.position] * effectsVolume_;
      // Checked right after advancing, so an occupied voice has a readable sample on the next
      // frame, muted or not.
      if (++voice.position >= voice.clip->samples.size()) voice.clip = nullptr;
    }
    // Soft limit: transparent for quiet mixes, never past full scale for loud ones.
    const float limited = std::fabs(sum) <= 0.75f ? sum : std::copysign(0.75f + 0.25f * std::tanh((std::fabs(sum) - 0.75f) * 4.0f), sum);
    for (std::size_t c = 0; c < width; ++c) out[frame * width + c] = limited;
  }
}
