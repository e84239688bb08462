#pragma once
#include "goals/dialog_base.h"

// "Pay fingers to bring the collectors back now?" Its first button pays `skipGemCost` of ItemManager and completes
// the collection at once; its second only closes. Once the close has begun it takes no presses, so a quick second
// tap cannot pay twice.
class SkipCollectDialog : public DialogBase {
 protected:
  void WireButtons() override;
};
