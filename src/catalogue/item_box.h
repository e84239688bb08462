#pragma once
#include "platform/pointer_handler.h"

class GridLayout;

// The bag's container. `isEnter` says the pointer is over the bag (its area or one of its cells): goods are not
// added under a swiping finger. While the finger is down the grid stops arranging, so that cells do not move under
// it as goods are picked up; it arranges them again once the finger is up.
class ItemBox : public PointerHandler {
 public:
  bool isEnter = false;
  GridLayout* gridLayoutGroup = nullptr;

  void ToggleIsEnter(bool isActive) { isEnter = isActive; }

  bool WantsHover() const override { return true; }
  void OnPointerEnter(const PointerEvent&) override { ToggleIsEnter(true); }
  void OnPointerExit(const PointerEvent&) override { ToggleIsEnter(false); }

 protected:
  void OnFrame() override;
};
