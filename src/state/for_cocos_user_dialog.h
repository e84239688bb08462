#pragma once
#include "goals/dialog_base.h"

class Button;

// The one-time notice for players of the previous version of the app: their progress came over (money, fingers,
// the tutorial done). The tutorial manager opens it at most once per installation; its OK button closes it.
class ForCocosUserDialog : public DialogBase {
 public:
  Button* okButton = nullptr;

  // Makes the notice visible.
  void Initialize();

 protected:
  void WireButtons() override;
};
