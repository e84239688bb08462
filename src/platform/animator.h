#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/component.h"
#include "platform/event.h"

// What the game asks of an animation state machine: named flags, triggers and a playback speed. Presentation
// components watch `onChanged` to play the matching motion.
class Animator : public Component {
 public:
  float speed = 1.0f;
  Event<const std::string&> onTrigger;
  Event<const std::string&, bool> onBoolChanged;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // True once per fired trigger: a consumer takes it.
  bool ConsumeTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
  const std::map<std::string, bool>& bools() const { return bools_; }

 private:
  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;
};
