#pragma once
#include <cstdint>

#include "goals/dialog_base.h"

class DialogAttr;
class Text;

// The sum of the sales made while the app was away. It pays once: the plain button credits the sum, the
// advertisement button credits three times the sum once the rewarded video has paid out (a video closed early
// pays nothing and leaves the dialog open). From the moment it opens the dialog holds the only copy of the sum.
//   buttons[0]  watch a video: triple
//   buttons[1]  take the sum
class SaleDialog : public DialogBase {
 public:
  static constexpr std::int32_t AdMultiplier = 3;

  Text* salestext = nullptr;
  std::int32_t salesTotalValue = 0;  // 万円, the sales multiplier already applied

  void Initialize(const DialogAttr& da);
  // True from Initialize until the sum has been credited.
  bool IsUnpaid() const { return unpaid_; }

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

  bool unpaid_ = false;
};
