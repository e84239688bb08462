#include "platform/component.h"

#include <typeinfo>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/type_name.h"

Scene& Component::scene() const { return object_->scene(); }

Engine& Component::engine() const { return object_->scene().engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene& s = scene();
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
  if (object_ != nullptr) scene().sortNeeded_ = true;
}

void Component::DestroySelf() { scene().QueueDestroy(*this); }

std::string Component::TypeName() const { return DemangledTypeName(typeid(*this)); }

TaskHandle Component::StartTask(TimedTask task) { return engine().tasks().Start(std::move(task), this); }

TimerHandle Component::After(double seconds, std::function<void()> callback, TimeBase base) {
  return engine().timers().After(seconds, std::move(callback), base, this);
}

TimerHandle Component::Every(double interval, std::function<void()> callback, TimeBase base) {
  return engine().timers().Every(interval, std::move(callback), base, this);
}
