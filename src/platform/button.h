#pragma once
#include "platform/event.h"
#include "platform/pointer_handler.h"

// A control: `onPress` fires when the pointer goes down on it, `onClick` when it goes down and comes up on it.
// A button that is not interactable fires neither.
class Button : public PointerHandler {
 public:
  Button();

  bool interactable = true;
  Event<> onPress;
  Event<> onClick;
  Event<> onRelease;

  bool IsInteractable() const;
  // What the headless driver and tests do: a press or a full click, as if the pointer did it.
  void SimulatePress();
  void SimulateClick();

  bool WantsPress() const override { return true; }
  bool WantsClick() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
};
