#include "frontends/sdl/sdl_game_audio.h"

SdlGameAudio::SdlGameAudio() { output_.Open(); }

void SdlGameAudio::SetMuted(AudioChannel channel, bool muted) {
  if (channel == AudioChannel::Music) {
    output_.SetMusicMuted(muted);
  } else {
    output_.SetEffectsMuted(muted);
  }
}

void SdlGameAudio::SetVolume(AudioChannel channel, float volume) {
  if (channel == AudioChannel::Music) {
    output_.SetMusicVolume(volume);
  } else {
    output_.SetEffectsVolume(volume);
  }
}
