#pragma once
#include <string>

#include "goals/dialog_base.h"
#include "platform/subscription.h"

class Image;

// The settings window: the music switch (buttons[0]), the effects switch (buttons[1]) and the close button
// (buttons[2]). A switch's press flips its mute through SoundManager, which saves it and relabels the button
// ("BGM ON", "効果音 OFF"); the speaker pictures follow the same switches. The music switch clicks like any
// button; the effects switch makes no sound of its own, since switching effects back on is heard by itself and
// switching them off must be silent.
class SettingsDialog : public DialogBase {
 public:
  Image* bgmIcon = nullptr;
  Image* seIcon = nullptr;
  std::string soundOnSprite = "ui_sound_on";
  std::string soundOffSprite = "ui_sound_off";

 protected:
  void WireButtons() override;

 private:
  void FollowMute(Image* icon, bool bgm);

  SubscriptionBag iconWatches_;
};
