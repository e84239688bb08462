/*
 * Connects a component to the scene and engine it reaches through its object. Enabling changes go
 * to the scene, while tasks and timers go to the engine with this component as their owner.
 * Failures are logged under the name that Describe builds.
 */
#include "platform/component.h"

#include <typeinfo>

#include "platform/engine.h"
#include "platform/exception_text.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/type_name.h"

// Whoever has locked Lifetime() keeps the block allocated past this point, so the flag tells them
// the component is gone.
Component::~Component() { lifetime_->alive = false; }

Scene& Component::scene() const { return object_->scene(); }

Engine& Component::engine() const { return object_->scene().engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene& s = scene();
  // The new flag is stored either way; the scene hears of it only for a created component on an
  // active object.
  if (!created_ || destroyRequested_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    s.Enable(*this);
  } else {
    s.Disable(*this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyRequested_ && object_ != nullptr && object_->activeInHierarchy();
}

void Component::SetExecutionOrder(int order) {
  if (executionOrder_ == order) return;
  executionOrder_ = order;
  // Before attachment there is no scene to mark for sorting.
  if (object_ != nullptr) scene().sortNeeded_ = true;
}

void Component::DestroySelf() { scene().QueueDestroy(*this); }

std::string Component::TypeName() const { return DemangledTypeName(typeid(*this)); }

std::string Component::Describe() const {
  return TypeName() + " on " + (object_ != nullptr ? object_->Path() : std::string("no object"));
}

void Component::ReportFailure(const char* what, std::exception_ptr error) const {
  const std::string reason = ExceptionText(error);
  Log::Error(Describe() + ": " + what + " threw: " + reason);
}

TaskHandle Component::StartTask(TimedTask task) { return engine().tasks().Start(std::move(task), this, Describe()); }

// The timer is cancelled when this component is destroyed, so the callback may name it.
TimerHandle Component::After(double seconds, std::function<void()> callback, TimeBase base) {
  if (!callback) return {};
  // Shielded logs an exception from the callback, so it never reaches the timer code.
  return engine().timers().After(
      seconds, [this, call = std::move(callback)] { Shielded("a timer callback", call); }, base, this);
}

TimerHandle Component::Every(double interval, std::function<void()> callback, TimeBase base) {
  if (!callback) return {};
  return engine().timers().Every(
      interval, [this, call = std::move(callback)] { Shielded("a timer callback", call); }, base, this);
}
