#pragma once
#include <cstdint>
#include <string>

#include "goals/dialog_ok_route.h"
#include "platform/component.h"
#include "platform/subscription.h"

class Button;
class ConfirmationDialog;
class DialogBase;
class GotoGemShopDialog;
class Image;
class PlayerParameter;
class Text;

// One offer of the upgrade shop: its price on a label, a yes/no question before buying, the purchase, then the
// result in the confirmation dialog. A kind of offer says what it costs, what it asks and what buying does:
//
//   tap (click on okButton)   short of money/fingers → "お金が足りません" / the finger-shop offer; else the question
//   yes on the question       buy, close the question, show the result, Initialize (next price, or hidden)
//
// Each offer asks through its own route on the yes button, so the yes of one offer's question buys that offer only,
// even where several share one dialog window. The question takes no press once its close has begun, so a second
// press cannot charge twice. Initialize runs every time the offer is shown.
class ShoppingItemButton : public Component {
 public:
  Button* okButton = nullptr;
  // Whether the offer takes taps (the tutorial lets only the mat offer take them).
  Image* buttonImage = nullptr;
  Text* priceText = nullptr;
  std::int32_t currentPrice = 0;
  ConfirmationDialog* confirmationDialog = nullptr;
  GotoGemShopDialog* gotoGemShopDialog = nullptr;
  DialogBase* yesNoDialog = nullptr;
  Button* dialogOkButton = nullptr;

  // Visibility, currentPrice, the price label and the offer's picture, from the player's counters now.
  virtual void Initialize() = 0;
  void OpenDialog();
  void OpenNoMoneyDialog();
  void OpenNoGemDialog();
  void SetRaycastTarget(bool isTarget);
  void ResistOkButton();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  // What the offer is paid with, the question it asks, and the purchase itself (which answers the result message).
  virtual bool PaysWithGem() const { return false; }
  virtual std::string Question() const = 0;
  virtual std::string Purchase() = 0;

  // The player's counters, or nullptr (logged) when the scene has none.
  static PlayerParameter* Player();
  // money −= price, for the money offers.
  static void PayMoney(PlayerParameter& player, std::int32_t price);
  // The price as the three money offers label it: "120万円".
  static std::string KansujiPrice(std::int32_t price);
  // Hides the offer for good: nothing is left to buy.
  void Hide();

 private:
  void OnTap();
  void OnConfirm();

  DialogOkRoute okRoute_;
  Subscription tap_;
};
