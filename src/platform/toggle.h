#pragma once
#include "platform/event.h"
#include "platform/pointer_handler.h"

class ToggleGroup;

// An on/off control. A click flips it (inside a group, a click only turns it on unless the group allows all off).
// `onValueChanged` fires on every real change. `onPress` fires when the pointer goes down on it, interactable or
// not: a tab that is already on takes no click, yet a finger on it is still heard.
class Toggle : public PointerHandler {
 public:
  Toggle() {
    onValueChanged.SetOwner(*this, "onValueChanged");
    onPress.SetOwner(*this, "onPress");
  }

  bool interactable = true;
  ToggleGroup* group = nullptr;
  Event<bool> onValueChanged;
  Event<> onPress;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Sets the value without telling listeners (scene set-up).
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  void SetGroup(ToggleGroup* newGroup);

  bool WantsPress() const override { return true; }
  bool WantsClick() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  // What the headless driver and tests do: the finger going down on it, or a full click (down, then the flip).
  void SimulatePress();
  void SimulateClick();

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void Flip();

  bool isOn_ = false;
};
