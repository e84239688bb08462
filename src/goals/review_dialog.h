#pragma once
#include <cstdint>
#include <string>

#include "goals/dialog_base.h"

class DialogAttr;
class Text;

// The one-time request to review the game, raised when the money first passes the review goal. Its first button
// opens the app's store page and grants `rewardGemNum` fingers on the press, whether or not a review is written;
// its second declines and grants nothing.
class ReviewDialog : public DialogBase {
 public:
  std::int32_t rewardGemNum = 5;
  Text* titleText = nullptr;
  // "market://details?id=" and the app's package identifier, from the app's identity settings.
  std::string storePageAddress;

  void Initialize(const DialogAttr& da);

 protected:
  void WireButtons() override;

 private:
  void Review();
};
