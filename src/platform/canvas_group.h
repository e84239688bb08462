#pragma once
#include "platform/component.h"

// Fades a whole subtree and can make it ignore the pointer.
class CanvasGroup : public Component {
 public:
  CanvasGroup() { SetDrawRole(DrawRole::CanvasGroup); }
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
