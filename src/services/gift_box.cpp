/*
 * Links a press, a question and a rewarded video to a grant of gems. A press only opens the
 * question; its yes closes the dialog and asks AdManager for the video, and the payout comes back
 * through a callback. The inherited rest both blocks presses and marks a payout as already made.
 */
#include "services/gift_box.h"

#include <string>

#include "goals/dia_get_panel.h"
#include "goals/dialog_base.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "presentation/sound_manager.h"
#include "services/ad_manager.h"
#include "state/player_parameter.h"

void GiftBox::OnStart() {
  ResistOkButton();
  if (rewardAdButton != nullptr) {
    press_ = rewardAdButton->onPress.Subscribe([this] {
      if (!rewardAdButton->interactable) return;
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(0);
      okRoute_.Ask(QuestionText);
    });
  }
  // Picks up whatever is left of a rest stored in an earlier run.
  CowntDown(ButtonName);
}

void GiftBox::ResistOkButton() {
  // Makes repeated calls harmless: the answer is wired once, and not before both the dialog and
  // its button are set.
  if (yesNoDialog == nullptr || dialogOkButton == nullptr || okRoute_.IsResisted()) return;
  okRoute_.Resist(*yesNoDialog, *dialogOkButton, [this] { WatchVideo(); });
}

void GiftBox::WatchVideo() {
  if (yesNoDialog != nullptr) yesNoDialog->CloseDialog();
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) return;
  ads->ShowRewardedAd([box = GameObject::HandleOf(this)] {
    if (GiftBox* gift = box.Get(); gift != nullptr) {
      gift->getGem();
    } else {
      Log::Info("GiftBox: the video paid out after the game scene was left; no fingers granted");
    }
  });
}

void GiftBox::getGem() {
  if (IsResting()) {
    Log::Info("GiftBox: a second payout for one rest; no fingers granted");
    return;
  }
  // Starts the rest that the check above looks for, so a second callback for the same video stops
  // there.
  StartCountdown(ButtonName);
  if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) player->AddGem(addGemNum);
  if (diaGetPanel != nullptr) {
    diaGetPanel->SetText("x" + std::to_string(addGemNum));
    diaGetPanel->ShowDialog();
  }
}
