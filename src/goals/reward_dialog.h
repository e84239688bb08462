#pragma once
#include "goals/dialog_base.h"

class Button;
class DialogAttr;
class Text;

// The announcement of a reached sales goal. The reward is granted the moment the dialog shows, not when it is
// confirmed; its OK closes it (the next announcement follows the close) and counts one step towards an
// interstitial.
class RewardDialog : public DialogBase {
 public:
  Text* achieveText = nullptr;
  Text* rewardText = nullptr;
  Button* okButton = nullptr;

  void Initialize(const DialogAttr& da);

  // "「一眼カメラ」の \n 販売目標を達成しました": the name on one line.
  static std::string AchieveText(const std::string& itemName);

 protected:
  void WireButtons() override;
};
