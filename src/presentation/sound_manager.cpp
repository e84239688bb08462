/*
 * Maps track and effect numbers to engine clips and keeps the mute state in step between the
 * observable values, the audio channels, the labels and the save. A toggle sets the observable,
 * whose watcher applies it to the channel and relabels the button; the toggle then saves it. This
 * depends on OnStart, which loads the saved values and attaches the watchers.
 */
#include "presentation/sound_manager.h"

#include <string>

#include "catalogue/item_manager.h"
#include "market/shopper_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/save_store.h"

namespace {

constexpr const char* kBgmMuteKey = "bgmSource.mute";
constexpr const char* kSeMuteKey = "seSource.mute";

}  // namespace

// The list must not be empty, since its length is the divisor; both callers check that first. With
// four clips, 4 gives 0, and -1 gives (-1 + 4) % 4 = 3, the last clip.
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
  // The market's music gives way to the fever's while the fever lasts.
  if (const ShopperManager* shoppers = ShopperManager::Instance(); bgmNum == 1 && shoppers != nullptr && shoppers->IsFever()) {
    bgmNum = 4;
  }
  const int clip = Choose(bgm, bgmNum);
  // Stored before the early return: two numbers can wrap to the same clip, and then the number
  // changes while the music plays on.
  currentBgm_ = bgmNum;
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

void SoundManager::OnStart() {
  // Both values are loaded before the watchers below are attached, so setting a saved value here
  // cannot set off the sound of switching effects on.
  isMuteBgm.SetValue(SaveStore::GetInt(kBgmMuteKey, isMuteBgm.Value() ? 1 : 0) != 0);
  isMuteSe.SetValue(SaveStore::GetInt(kSeMuteKey, isMuteSe.Value() ? 1 : 0) != 0);
  bgmWatch_ = isMuteBgm.Subscribe([this](const bool&) { SetMuteBgm(); });
  seWatch_ = isMuteSe.Subscribe([this](const bool&) { SetMuteSe(); });
  // Switching effects back on is heard.
  seOnWatch_ = isMuteSe.Subscribe(
      [this](const bool& muted) {
        if (!muted) PlaySe(0);
      },
      true);
}

void SoundManager::ToggleMuteBgm() {
  // Flips the flag that SetMuteBgm last applied; the new value reaches the channel and the label
  // through the watcher.
  isMuteBgm.SetValue(!bgmMuted_);
  SaveStore::SetInt(kBgmMuteKey, isMuteBgm.Value() ? 1 : 0);
}

void SoundManager::ToggleMuteSe() {
  isMuteSe.SetValue(!seMuted_);
  SaveStore::SetInt(kSeMuteKey, isMuteSe.Value() ? 1 : 0);
}

void SoundManager::SetMuteBgm() {
  bgmMuted_ = isMuteBgm.Value();
  engine().audio().SetMuted(AudioChannel::Music, bgmMuted_);
  Label(0, "BGM ", bgmMuted_);
}

void SoundManager::SetMuteSe() {
  seMuted_ = isMuteSe.Value();
  engine().audio().SetMuted(AudioChannel::Effects, seMuted_);
  Label(1, "効果音 ", seMuted_);
}

void SoundManager::Label(std::size_t index, const char* name, bool muted) {
  if (index < buttonText.size() && buttonText[index] != nullptr) {
    buttonText[index]->text = std::string(name) + (muted ? "OFF" : "ON");
  }
}

void SoundManager::SetBgmOnTab(int tabNum) {
  const ItemManager* items = ItemManager::Instance();
  // Track 1 can still become the fever's 4 inside PlayBgm; track 2 is left as it is.
  PlayBgm(tabNum == 0 && items != nullptr && items->remainingTime > 0 ? 2 : 1);
}
