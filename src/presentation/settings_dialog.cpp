/*
 * Connects the window's buttons to SoundManager and to closing, and keeps the speaker icons in
 * step with the mute values. The icons react to the value and not to the press, so a change made
 * elsewhere shows too.
 */
#include "presentation/settings_dialog.h"

#include "platform/button.h"
#include "platform/image.h"
#include "presentation/sound_manager.h"

void SettingsDialog::WireButtons() {
  // The list may be short or hold nulls; a missing button stays unwired and the others still work.
  if (!buttons.empty() && buttons[0] != nullptr) {
    KeepWiring(buttons[0]->onPress.Subscribe([] {
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) {
        sound->PlaySe(0);
        sound->ToggleMuteBgm();
      }
    }));
  }
  if (buttons.size() > 1 && buttons[1] != nullptr) {
    KeepWiring(buttons[1]->onPress.Subscribe([] {
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->ToggleMuteSe();
    }));
  }
  if (buttons.size() > 2 && buttons[2] != nullptr) {
    KeepWiring(buttons[2]->onPress.Subscribe([this] { CloseDialog(); }));
  }
  FollowMute(bgmIcon, true);
  FollowMute(seIcon, false);
}

void SettingsDialog::FollowMute(Image* icon, bool bgm) {
  // Looked up once here, unlike in the press handlers: without a SoundManager at this point the
  // icon is not watched at all.
  SoundManager* sound = SoundManager::Instance();
  if (icon == nullptr || sound == nullptr) return;
  ObservableValue<bool>& muted = bgm ? sound->isMuteBgm : sound->isMuteSe;
  iconWatches_.Add(muted.Subscribe([this, icon](const bool& isMuted) {
    icon->sprite = isMuted ? soundOffSprite : soundOnSprite;
  }));
}
