#pragma once
#include "goals/dialog_base.h"

class GameObject;

// Too few fingers for a skip: the first button opens the finger shop (`gemShopCanvas`), the second only closes.
class GotoGemShopDialog : public DialogBase {
 public:
  GameObject* gemShopCanvas = nullptr;

 protected:
  void WireButtons() override;
};
