#pragma once
#include "platform/event.h"
#include "platform/pointer_handler.h"

class ToggleGroup;

// An on/off control. A click flips it (inside a group, a click only turns it on unless the group allows all off).
// `onValueChanged` fires on every real change.
class Toggle : public PointerHandler {
 public:
  Toggle() { onValueChanged.SetOwner(*this, "onValueChanged"); }

  bool interactable = true;
  ToggleGroup* group = nullptr;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Sets the value without telling listeners (scene set-up).
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  void SetGroup(ToggleGroup* newGroup);

  bool WantsClick() const override { return true; }
  void OnPointerClick(const PointerEvent&) override;
  void SimulateClick();

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  bool isOn_ = false;
};
