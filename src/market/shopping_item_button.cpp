/*
 * Carries a shop offer from the tap to the purchase. A tap compares the price with the held gems
 * or money and opens either a refusal or the yes/no question; the confirmed answer runs OnConfirm,
 * which purchases, reports the result and refreshes the offer. The question works only once
 * ResistOkButton has tied the shared dialog's button to this offer.
 */
#include "market/shopping_item_button.h"

#include "catalogue/goto_gem_shop_dialog.h"
#include "goals/confirmation_dialog.h"
#include "goals/dialog_base.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "presentation/digit.h"
#include "presentation/sound_manager.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"

void ShoppingItemButton::OnCreate() {
  if (okButton != nullptr) tap_ = okButton->onClick.Subscribe([this] { OnTap(); });
  ResistOkButton();
}

// A shop in view when the scene opens is shown before the counters are loaded: its first Initialize waits for the
// start step, which comes after the managers' (an offer hidden on unloaded counters would stay hidden).
void ShoppingItemButton::OnEnable() {
  const PlayerParameter* player = PlayerParameter::Instance();
  if (player != nullptr && player->HasStarted()) Initialize();
}

void ShoppingItemButton::OnStart() { Initialize(); }

void ShoppingItemButton::ResistOkButton() {
  // The last test keeps a repeated call from registering the route twice. With either dialog part
  // missing the route stays unregistered, and OpenDialog logs an error instead of asking.
  if (yesNoDialog == nullptr || dialogOkButton == nullptr || okRoute_.IsResisted()) return;
  okRoute_.Resist(*yesNoDialog, *dialogOkButton, [this] { OnConfirm(); });
}

void ShoppingItemButton::OnTap() {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(0);
  PlayerParameter* player = Player();
  if (player == nullptr) return;
  const std::int32_t held = PaysWithGem() ? player->gem.Value() : player->money.Value();
  // Holding exactly the price is enough: 500 against a price of 500 goes on to the question, 499
  // does not.
  if (held < currentPrice) {
    if (PaysWithGem()) {
      OpenNoGemDialog();
    } else {
      OpenNoMoneyDialog();
    }
    return;
  }
  OpenDialog();
}

// The price was checked at the tap; the modal question lets nothing spend in between.
void ShoppingItemButton::OnConfirm() {
  // The purchase runs first because its text is what the confirmation shows. The question closes
  // before that opens, and Initialize comes last so that the offer is set up from the state after
  // the purchase.
  const std::string result = Purchase();
  if (yesNoDialog != nullptr) yesNoDialog->CloseDialog();
  if (confirmationDialog != nullptr) {
    confirmationDialog->SetText(result);
    confirmationDialog->ShowDialog();
  }
  Initialize();
}

void ShoppingItemButton::OpenDialog() {
  if (!okRoute_.IsResisted()) {
    Log::Error(Describe() + ": no yes/no dialog to ask \"" + Question() + "\" in");
    return;
  }
  okRoute_.Ask(Question());
}

void ShoppingItemButton::OpenNoMoneyDialog() {
  if (confirmationDialog == nullptr) return;
  confirmationDialog->SetText("お金が足りません");
  confirmationDialog->ShowDialog();
}

void ShoppingItemButton::OpenNoGemDialog() {
  if (gotoGemShopDialog != nullptr) gotoGemShopDialog->ShowDialog();
}

void ShoppingItemButton::SetRaycastTarget(bool isTarget) {
  if (buttonImage != nullptr) buttonImage->raycastTarget = isTarget;
}

PlayerParameter* ShoppingItemButton::Player() { return PlayerParameter::Instance(); }

// Does not check that the player can afford the price; that comparison is made in OnTap. The price
// is passed positive and negated here: 1200 held and a price of 500 leave 700.
void ShoppingItemButton::PayMoney(PlayerParameter& player, std::int32_t price) {
  player.money.SetValue(SaturatingInt32::Add(player.money.Value(), -price));
}

std::string ShoppingItemButton::KansujiPrice(std::int32_t price) { return Digit().ToKansuji(price) + "円"; }

void ShoppingItemButton::Hide() { gameObject().SetActive(false); }
