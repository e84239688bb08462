#include "presentation/sound_manager.h"

#include <string>

#include "platform/log.h"

int SoundManager::Choose(const std::vector<int>& clips, int number) {
  const int length = static_cast<int>(clips.size());
  // A negative number would index before the list; it wraps as a positive one does.
  const int index = ((number % length) + length) % length;
  return clips[static_cast<std::size_t>(index)];
}

void SoundManager::PlayBgm(int bgmNum) {
  if (bgm.empty()) {
    Log::Warning("SoundManager: no music clips set, track " + std::to_string(bgmNum) + " not played");
    return;
  }
  const int clip = Choose(bgm, bgmNum);
  if (clip == currentBgmClip_) return;
  currentBgmClip_ = clip;
  engine().audio().PlayMusic(clip);
}

void SoundManager::PlaySe(int seNum) {
  if (se.empty()) {
    Log::Warning("SoundManager: no effect clips set, effect " + std::to_string(seNum) + " not played");
    return;
  }
  engine().audio().PlayEffect(Choose(se, seNum));
}
