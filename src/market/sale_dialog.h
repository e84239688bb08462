#pragma once
#include <cstdint>

#include "goals/dialog_attr.h"
#include "goals/dialog_base.h"

class Text;

// The sum of the sales made while the app was away. It pays once: the plain button credits the sum, the
// advertisement button credits three times the sum once the rewarded video has paid out (a video closed early
// pays nothing and leaves the dialog open; a second tap, or a payout after the plain button, pays nothing more).
// The pending record stays stored until the coins land and the money is credited: an app that ends before then
// shows the same sum again at its next start.
//   buttons[0]  watch a video: triple
//   buttons[1]  take the sum
class SaleDialog : public DialogBase {
 public:
  static constexpr std::int32_t AdMultiplier = 3;

  Text* salestext = nullptr;
  std::int32_t salesTotalValue = 0;  // 万円, the sales multiplier already applied

  void Initialize(const DialogAttr& da);
  // True from Initialize until one of the buttons has taken the sum.
  bool IsUnpaid() const { return unpaid_; }
  // True from Initialize until the sum has been credited (its coins included).
  bool IsSettling() const { return unpaid_ || inFlight_; }

 protected:
  void WireButtons() override;

 private:
  void TakeSingle();
  void WatchAdForTriple();
  // Closes the dialog and sends the money flying to the counter; the counter takes `amount` when it lands.
  void CloseAndCredit(std::int32_t amount);
  // The coins fly from the message to the money counter and the sum is credited when they land (at once in a
  // scene without effects).
  void CreditWhenCoinsLand(std::int32_t amount);

  // The count and sum this opening shows and pays, taken off the pending record once credited.
  DialogAttr shown_;
  bool unpaid_ = false;
  bool inFlight_ = false;
};
