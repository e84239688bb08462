/*
 * Each call takes one of two paths, chosen by started_. Before Start, music, mutes and volumes
 * overwrite a slot in waiting_; afterwards they go straight to output_. Start replays the filled
 * slots once and clears them.
 */
#include "frontends/sdl/sdl_game_audio.h"

void SdlGameAudio::Start() {
  if (started_) return;
  started_ = true;
  output_.Open();
  // The levels go in before the music, so it starts with them in place. An empty slot leaves the
  // output's own setting alone.
  if (waiting_.musicMuted) output_.SetMusicMuted(*waiting_.musicMuted);
  if (waiting_.effectsMuted) output_.SetEffectsMuted(*waiting_.effectsMuted);
  if (waiting_.musicVolume) output_.SetMusicVolume(*waiting_.musicVolume);
  if (waiting_.effectsVolume) output_.SetEffectsVolume(*waiting_.effectsVolume);
  if (waiting_.music && *waiting_.music >= 0) output_.PlayMusic(*waiting_.music);
  waiting_ = {};
}

void SdlGameAudio::PlayMusic(int clipIndex) {
  if (!started_) {
    waiting_.music = clipIndex;
    return;
  }
  output_.PlayMusic(clipIndex);
}

void SdlGameAudio::StopMusic() {
  if (!started_) {
    // Stored as -1 so it replaces an earlier request: PlayMusic(3) then StopMusic leaves -1, which
    // the >= 0 test in Start skips.
    waiting_.music = -1;
    return;
  }
  output_.StopMusic();
}

void SdlGameAudio::PlayEffect(int clipIndex) {
  if (started_) output_.PlayEffect(clipIndex);
}

void SdlGameAudio::SetMuted(AudioChannel channel, bool muted) {
  const bool music = channel == AudioChannel::Music;
  if (!started_) {
    (music ? waiting_.musicMuted : waiting_.effectsMuted) = muted;
    return;
  }
  if (music) {
    output_.SetMusicMuted(muted);
  } else {
    output_.SetEffectsMuted(muted);
  }
}

void SdlGameAudio::SetVolume(AudioChannel channel, float volume) {
  const bool music = channel == AudioChannel::Music;
  if (!started_) {
    (music ? waiting_.musicVolume : waiting_.effectsVolume) = volume;
    return;
  }
  if (music) {
    output_.SetMusicVolume(volume);
  } else {
    output_.SetEffectsVolume(volume);
  }
}
