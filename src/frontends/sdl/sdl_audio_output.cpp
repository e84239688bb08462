#include "frontends/sdl/sdl_audio_output.h"

#include <algorithm>
#include <string>

#include "frontends/sdl/sound_synth.h"
#include "platform/log.h"

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::OpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::Callback;
  wanted.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  return device_ != 0;
}

bool SdlAudioOutput::Open() {
  if (device_ != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenDevice()) {
    initialised_ = true;
  } else {
    Log::Warning(std::string("audio: no device (") + SDL_GetError() + "); playing on the silent driver");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !OpenDevice()) {
      Log::Error(std::string("audio: even the silent driver failed: ") + SDL_GetError());
      return false;
    }
    initialised_ = true;
    silent_ = true;
  }
  const SoundSynth synth(spec_.freq);
  effects_ = synth.Effects();
  music_ = synth.MusicTracks();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  const int channels = output->spec_.channels;
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(channels));
  output->mixer_.Mix(reinterpret_cast<float*>(stream), frames, channels);
}

void SdlAudioOutput::PlayMusic(int number) {
  if (device_ == 0 || music_.empty()) return;
  const auto index = static_cast<std::size_t>(((number % static_cast<int>(music_.size())) + static_cast<int>(music_.size())) %
                                              static_cast<int>(music_.size()));
  SDL_LockAudioDevice(device_);
  mixer_.PlayMusic(&music_[index]);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::PlayEffect(int number) {
  if (device_ == 0 || effects_.empty()) return;
  const int count = static_cast<int>(effects_.size());
  const auto index = static_cast<std::size_t>(((number % count) + count) % count);
  SDL_LockAudioDevice(device_);
  mixer_.PlayEffect(&effects_[index]);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetMusicMuted(bool muted) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.SetMusicMuted(muted);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetEffectsMuted(bool muted) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.SetEffectsMuted(muted);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::StopMusic() {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.PlayMusic(nullptr);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetMusicVolume(float volume) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.SetMusicVolume(std::clamp(volume, 0.0f, 1.0f) * kFullMusicVolume);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetEffectsVolume(float volume) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.SetEffectsVolume(std::clamp(volume, 0.0f, 1.0f) * kFullEffectsVolume);
  SDL_UnlockAudioDevice(device_);
}
