#pragma once
#include "goals/dialog_base.h"

// The panel that announces fingers received. Its button goes straight away: the tap sound and the panel is gone,
// with no shrink and no next announcement.
class DiaGetPanel : public DialogBase {
 public:
  void CloseDialog() override;

 protected:
  void WireButtons() override;
};
