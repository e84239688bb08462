/*
 * Stores named flags and triggers first and tells listeners afterwards, so a handler that reads
 * back sees the new state.
 */
#include "platform/animator.h"

void Animator::SetBool(const std::string& name, bool value) {
  auto it = bools_.find(name);
  // A first false is still stored and announced, although GetBool already answered false.
  if (it != bools_.end() && it->second == value) return;
  bools_[name] = value;
  onBoolChanged.Invoke(name, value);
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  triggers_.insert(name);
  onTrigger.Invoke(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

bool Animator::ConsumeTrigger(const std::string& name) { return triggers_.erase(name) != 0; }
