/*
 * Turns a control on and off and, inside a group, keeps the other toggles in step. Clicks pass
 * through Flip to SetIsOn, which changes the value, has the group switch the others off and then
 * tells listeners. Groups and toggles hold raw pointers to each other, so each side removes itself
 * from the other when it is destroyed.
 */
#include "platform/toggle.h"

#include <algorithm>

#include "platform/toggle_group.h"

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  if (!on && group != nullptr && !group->allowSwitchOff && isOn_) {
    // The group keeps one toggle on: turning the only one off is refused.
    bool anotherOn = false;
    for (Toggle* t : group->toggles()) anotherOn = anotherOn || (t != this && t->isOn_);
    if (!anotherOn) return;
  }
  // Set before the group is told: switching the others off re-enters SetIsOn on them, and they
  // must find this one already on, or a group that forbids all off would refuse.
  isOn_ = on;
  if (on && group != nullptr) group->NotifyToggleOn(*this);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (group != nullptr) group->Unregister(*this);
  group = newGroup;
  if (group != nullptr && HasBeenCreated()) group->Register(*this);
}

void Toggle::OnCreate() {
  if (group != nullptr) group->Register(*this);
}

void Toggle::OnDestroyed() {
  if (group != nullptr) group->Unregister(*this);
}

void Toggle::OnPointerDown(const PointerEvent&) { SimulatePress(); }

void Toggle::OnPointerClick(const PointerEvent&) { Flip(); }

void Toggle::SimulatePress() {
  if (IsActiveAndEnabled()) onPress.Invoke();
}

void Toggle::SimulateClick() {
  SimulatePress();
  Flip();
}

void Toggle::Flip() {
  if (!interactable || !IsActiveAndEnabled()) return;
  if (group != nullptr && !group->allowSwitchOff) {
    SetIsOn(true);
  } else {
    SetIsOn(!isOn_);
  }
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  for (Toggle* t : toggles_) {
    if (t != &toggle && t->isOn()) t->SetIsOn(false);
  }
}

void ToggleGroup::OnDestroyed() {
  for (Toggle* t : toggles_) {
    if (t->group == this) t->group = nullptr;
  }
  toggles_.clear();
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}
