/*
 * Plays synthesised music and effects through a mixer that SDL's audio thread drains. Open starts
 * the device and a second thread that makes the clips; until they are ready, a music request waits
 * in pendingMusic_ and effects are dropped. The game thread and Callback share the mixer and
 * playingMusic_, so the game's side takes the device lock before touching them. Calls made without
 * an open device do nothing.
 */
#include "frontends/sdl/sdl_audio_output.h"

#include <algorithm>
#include <string>

#include "frontends/sdl/sound_synth.h"
#include "platform/log.h"

SdlAudioOutput::~SdlAudioOutput() {
  // Closing the device ends the callbacks, so none can run on a destroyed object.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The synthesis owns its share of the clips; quitting need not wait for it.
  if (synthesis_.joinable()) synthesis_.detach();
}

void SdlAudioOutput::WaitForClips() {
  // After the join the thread is no longer joinable, so calling this again returns at once.
  if (synthesis_.joinable()) synthesis_.join();
}

int SdlAudioOutput::CurrentMusicNumber() {
  if (device_ == 0 || !ClipsReady()) return -1;
  SDL_LockAudioDevice(device_);
  // The number counts only while the mixer has a music clip; otherwise the answer is -1.
  const int playing = mixer_.CurrentMusic() != nullptr ? playingMusic_ : -1;
  SDL_UnlockAudioDevice(device_);
  return playing;
}

bool SdlAudioOutput::OpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::Callback;
  wanted.userdata = this;
  // Only the rate may differ from the request. Samples stay float and stereo, and spec_ holds the
  // real rate, which the synthesis then uses.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  return device_ != 0;
}

bool SdlAudioOutput::Open() {
  if (device_ != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenDevice()) {
    initialised_ = true;
  } else {
    Log::Warning(std::string("audio: no device (") + SDL_GetError() + "); playing on the silent driver");
    // SDL picks its driver when the audio subsystem starts, so it is shut down before the hint is
    // set and started again after.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !OpenDevice()) {
      Log::Error(std::string("audio: even the silent driver failed: ") + SDL_GetError());
      return false;
    }
    initialised_ = true;
    silent_ = true;
  }
  clips_ = std::make_shared<Clips>();
  // The thread captures its own share of the clips and a copy of the rate, never `this`, so it can
  // outlive the output once detached.
  synthesis_ = std::thread([clips = clips_, rate = spec_.freq] {
    const SoundSynth synth(rate);
    clips->effects = synth.Effects();
    clips->songs = synth.Songs();
    // Set last and with release order: a reader that sees the flag with acquire order also sees
    // the finished clips.
    clips->ready.store(true, std::memory_order_release);
  });
  // A device opens paused; callbacks start here, when clips_ is already set.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// SDL calls this on its audio thread with the device lock held, so it must not wait for anything
// slow.
void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  if (output->pendingMusic_.load(std::memory_order_relaxed) >= 0 && output->ClipsReady()) {
    // Taking the number also clears it, so a waiting request starts its music once.
    output->playingMusic_ = output->pendingMusic_.exchange(-1);
    output->mixer_.PlayMusic(output->MusicClip(output->playingMusic_));
  }
  const int channels = output->spec_.channels;
  // A frame is one sample per channel: 8192 bytes of stereo float are 8192 / (4 * 2) = 1024
  // frames.
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(channels));
  output->mixer_.Mix(reinterpret_cast<float*>(stream), frames, channels);
}

const AudioClip* SdlAudioOutput::MusicClip(int number) const {
  const auto& songs = clips_->songs;
  // An unexpected number of songs gives null instead of an index past the end.
  if (number < 0 || songs.size() != static_cast<std::size_t>(SoundSynth::kSongCount)) return nullptr;
  return &songs[static_cast<std::size_t>(SoundSynth::SongOf(number))];
}

void SdlAudioOutput::PlayMusic(int number) {
  if (device_ == 0) return;
  const int count = static_cast<int>(SoundSynth::kMusicCount);
  // Adding the count brings negative numbers into range: with a count of 5, -1 becomes (-1 + 5) %
  // 5 = 4.
  const int wrapped = ((number % count) + count) % count;
  SDL_LockAudioDevice(device_);
  if (ClipsReady()) {
    pendingMusic_.store(-1);
    playingMusic_ = wrapped;
    mixer_.PlayMusic(MusicClip(wrapped));
  } else {
    // If the clips become ready just after the check, the next callback still finds this request.
    // A later call replaces it, so only the newest music starts.
    pendingMusic_.store(wrapped);
  }
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::PlayEffect(int number) {
  if (device_ == 0 || !ClipsReady() || clips_->effects.empty()) return;
  const auto& effects = clips_->effects;
  const int count = static_cast<int>(effects.size());
  const auto index = static_cast<std::size_t>(((number % count) + count) % count);
  SDL_LockAudioDevice(device_);
  // The mixer gets a pointer into the clip list, which is not changed once it is ready.
  mixer_.PlayEffect(&effects[index]);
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
  // Dropping the waiting request matters too, or stopped music would start once the clips are
  // ready.
  pendingMusic_.store(-1);
  playingMusic_ = -1;
  mixer_.PlayMusic(nullptr);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetMusicVolume(float volume) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  // The caller's 0..1 is a share of the full music level, so 0.5 gives half of kFullMusicVolume.
  // Call it after Open, since the value isn't kept without a device.
  mixer_.SetMusicVolume(std::clamp(volume, 0.0f, 1.0f) * kFullMusicVolume);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetEffectsVolume(float volume) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.SetEffectsVolume(std::clamp(volume, 0.0f, 1.0f) * kFullEffectsVolume);
  SDL_UnlockAudioDevice(device_);
}
