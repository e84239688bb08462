/*
 * Turns a press into a question and a confirmed question into a fever paid with gems. OnCreate
 * subscribes to the button and hands BuyFever to okRoute_, which then runs it on the dialog's yes.
 */
#include "market/fever_btn.h"

#include "catalogue/goto_gem_shop_dialog.h"
#include "goals/dialog_base.h"
#include "market/shopper_manager.h"
#include "platform/button.h"
#include "presentation/sound_manager.h"
#include "state/player_parameter.h"

namespace {

void TapSound() {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(0);
}

}  // namespace

void FeverBtn::OnCreate() {
  if (rewardAdButton != nullptr) {
    press_ = rewardAdButton->onPress.Subscribe([this] {
      if (!rewardAdButton->interactable) return;
      TapSound();
      okRoute_.Ask(questionText);
    });
  }
  ResistOkButton();
}

void FeverBtn::ResistOkButton() {
  // Repeated calls are harmless: the route is set up once, and not before both the dialog and its
  // button are set.
  if (yesNoDialog == nullptr || dialogOkButton == nullptr || okRoute_.IsResisted()) return;
  okRoute_.Resist(*yesNoDialog, *dialogOkButton, [this] { BuyFever(); });
}

void FeverBtn::BuyFever() {
  TapSound();
  PlayerParameter* player = PlayerParameter::Instance();
  if (player == nullptr) return;
  // A balance equal to the price is enough: 10 gems at a price of 10 leave 0, while 9 open the
  // shop and stay 9.
  if (player->gem.Value() < needFingerNum) {
    if (gotoGemShopDialog != nullptr) gotoGemShopDialog->ShowDialog();
    return;
  }
  player->gem.SetValue(player->gem.Value() - needFingerNum);
  if (ShopperManager* manager = ShopperManager::Instance(); manager != nullptr) manager->StartFever();
  if (yesNoDialog != nullptr) yesNoDialog->CloseDialog();
}
