#pragma once
#include <vector>

#include "platform/component.h"

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void NotifyToggleOn(Toggle& toggle);
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  bool AnyTogglesOn() const;
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 protected:
  // Its toggles may outlive it (a tab bar rebuilt under the same tabs): they forget it rather than call it.
  void OnDestroyed() override;

 private:
  std::vector<Toggle*> toggles_;
};
