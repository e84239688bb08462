#include "market/sale_dialog.h"

#include "goals/dialog_attr.h"
#include "goals/dialog_manager.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/object_handle.h"
#include "platform/text.h"
#include "presentation/effect_manager.h"
#include "services/ad_manager.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"
#include "state/save_store.h"

void SaleDialog::Initialize(const DialogAttr& da) {
  shown_ = da;
  salesTotalValue = da.salesTotalValue;
  if (salestext != nullptr) salestext->SetText("放置中の売上:\n" + std::to_string(salesTotalValue) + "万円");
  unpaid_ = true;
  inFlight_ = false;
  ShowDialog();
}

void SaleDialog::WireButtons() {
  if (!buttons.empty() && buttons[0] != nullptr) {
    KeepWiring(buttons[0]->onPress.Subscribe([this] { WatchAdForTriple(); }));
  }
  if (buttons.size() > 1 && buttons[1] != nullptr) {
    KeepWiring(buttons[1]->onPress.Subscribe([this] { TakeSingle(); }));
  }
}

void SaleDialog::TakeSingle() { CloseAndCredit(salesTotalValue); }

void SaleDialog::WatchAdForTriple() {
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) return;
  // The payout comes later, from the service: by then the dialog may be gone, or already paid through its plain
  // button while the video was on its way.
  ObjectHandle<SaleDialog> self = GameObject::HandleOf(this);
  ads->ShowRewardedAd([self] {
    SaleDialog* dialog = self.Get();
    if (dialog == nullptr) return;
    dialog->CloseAndCredit(SaturatingInt32::Multiply(dialog->salesTotalValue, AdMultiplier));
  });
}

void SaleDialog::CloseAndCredit(std::int32_t amount) {
  if (!unpaid_) return;
  unpaid_ = false;
  CloseDialog();
  CreditWhenCoinsLand(amount);
}

void SaleDialog::CreditWhenCoinsLand(std::int32_t amount) {
  inFlight_ = true;
  ObjectHandle<SaleDialog> self = GameObject::HandleOf(this);
  // The money (settings) and the cleared record (save file) change in the same frame, whose writes land together
  // (see FileWriteQueue): an app killed at any moment then finds the money paid and the record gone, or the record
  // still there and no money, never the sum twice nor nothing.
  auto credit = [self, amount, paid = shown_] {
    if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) player->AddMoneySaleDialog(amount);
    SaveStore::Flush();
    if (SaleDialog* dialog = self.Get(); dialog != nullptr) dialog->inFlight_ = false;
    if (DialogManager* dialogs = DialogManager::Instance(); dialogs != nullptr) dialogs->SalesCredited(paid);
  };
  EffectManager* effects = EffectManager::Instance();
  if (effects == nullptr || salestext == nullptr) {
    credit();
    return;
  }
  // The coins leave from the message that names the sum.
  effects->GetMoneyEffectSaleDialog(salestext->gameObject(), credit);
}
