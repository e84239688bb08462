#include "platform/component.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"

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

std::string Component::TypeName() const {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(*this).name());
}

TaskHandle Component::StartTask(TimedTask task) { return engine().tasks().Start(std::move(task), this); }

TimerHandle Component::After(double seconds, std::function<void()> callback, TimeBase base) {
  return engine().timers().After(seconds, std::move(callback), base, this);
}

TimerHandle Component::Every(double interval, std::function<void()> callback, TimeBase base) {
  return engine().timers().Every(interval, std::move(callback), base, this);
}
