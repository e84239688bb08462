#pragma once
#include <cstdint>
#include <string>

#include "goals/dialog_ok_route.h"
#include "platform/subscription.h"
#include "services/reward_ad_button.h"

class Button;
class DialogBase;
class GotoGemShopDialog;

// The fever button: a press asks whether to spend `needFingerNum` fingers, and the yes starts the fever and
// closes the question. Short of fingers, the yes offers the finger shop instead, charges nothing and leaves
// the question open. The question's window takes no presses once its close has begun, so a fever is charged once.
// Of the reward buttons' base it uses the button only: a fever has no rest of its own (the button is hidden while
// the fever lasts).
class FeverBtn : public RewardAdButton {
 public:
  DialogBase* yesNoDialog = nullptr;
  Button* dialogOkButton = nullptr;
  std::int32_t needFingerNum = 0;
  GotoGemShopDialog* gotoGemShopDialog = nullptr;
  std::string questionText;

  void ResistOkButton();

 protected:
  void OnCreate() override;

 private:
  void BuyFever();

  DialogOkRoute okRoute_;
  Subscription press_;
};
