#pragma once

#include "goals/dialog_base.h"

class Button;

// Shown once, when the scene of the story's last episode has faded out: a fanfare, the paper shower and one OK,
// which closes it and counts a moment towards the next interstitial (with its advance notice).
class AllClearDialog : public DialogBase {
 public:
  Button* okButton = nullptr;

  void Initialize();

 protected:
  void WireButtons() override;
};
