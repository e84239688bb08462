#pragma once
#include "goals/dialog_base.h"

// A question with a yes and a no. "No" closes the dialog and the owner learns nothing; "yes" starts the falling
// paper and nothing else here: the owner that asked does the action and closes the dialog (see DialogOkRoute).
class YesNoDialog : public DialogBase {
 protected:
  void WireButtons() override;
};
