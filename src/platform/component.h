#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <exception>
#include <functional>
#include <memory>

#include "platform/object_handle.h"
#include "platform/task_handle.h"
#include "platform/time_base.h"
#include "platform/timer_handle.h"

class TimedTask;

class Engine;
class GameObject;
class Scene;

// Base of every behaviour attached to a scene object. The engine calls the hooks:
//   OnCreate   once, when the component's object is first active in a loaded scene (after the whole scene or
//              template it belongs to has been built, so wired fields are already set)
//   OnEnable / OnDisable   whenever it becomes active-and-enabled or stops being so
//   OnStart    once, just before its first frame step
//   OnFrame    every frame while active and enabled
//   OnAppPause / OnAppFocus / OnAppQuit   app notifications
//   OnDestroyed   when it is removed, at the end of the frame in which it was destroyed
// An exception escaping a hook (or a pointer handler) is caught at that call and logged with the component's type
// and object path; the frame goes on, and so does the app.
//
// A component has a lifetime of its own, apart from its object's: handles to it (GameObject::HandleOf, a tween
// bound with StopWith) empty as soon as it is destroyed, even when its object lives on.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy, enabled, and not being destroyed.
  bool IsActiveAndEnabled() const;

  // Lower values run first in every step (creation, start, frame). Scene descriptions use it to make start-up order
  // explicit; equal values keep the order in which components were added.
  int executionOrder() const { return executionOrder_; }
  void SetExecutionOrder(int order);

  // Removes only this component, at the end of the frame.
  void DestroySelf();
  bool IsDestroyed() const { return destroyRequested_; }
  bool HasStarted() const { return started_; }
  bool HasBeenCreated() const { return created_; }

  // Tasks and timers owned by this component: they stop when it is destroyed.
  TaskHandle StartTask(TimedTask task);
  TimerHandle After(double seconds, std::function<void()> callback, TimeBase base = TimeBase::Game);
  TimerHandle Every(double interval, std::function<void()> callback, TimeBase base = TimeBase::Game);

  // What the draw-list walk needs to know of a component without asking its type (the walk visits every
  // component of every shown object each frame).
  enum class DrawRole : std::uint8_t { None, Image, Text, Canvas, CanvasGroup, ScrollView, Outline };
  DrawRole drawRole() const { return drawRole_; }

  // The class name, for logs and the headless listing.
  virtual std::string TypeName() const;
  // "Button on Title/Canvas/Start": how log lines name this component.
  std::string Describe() const;

  // Read by anything that must not outlive this component (it turns dead when the component is destroyed).
  std::weak_ptr<const ObjectLifetime> Lifetime() const { return lifetime_; }

  // Runs `call` (one of this component's hooks, or a call into it) so that an exception from it is logged as
  // "<Describe()>: <what> threw: ..." and goes no further. Returns false when it threw.
  template <class Call>
  bool Shielded(const char* what, Call&& call) {
    try {
      call();
      return true;
    } catch (...) {
      ReportFailure(what, std::current_exception());
      return false;
    }
  }

 protected:
  void SetDrawRole(DrawRole role) { drawRole_ = role; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  // A component without a frame step of its own lands here once; the scene leaves it out of later frames.
  virtual void OnFrame() { noFrameStep_ = true; }
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}
  virtual void OnDestroyed() {}

 private:
  friend class GameObject;
  friend class Scene;

  void ReportFailure(const char* what, std::exception_ptr error) const;

  GameObject* object_ = nullptr;
  std::shared_ptr<ObjectLifetime> lifetime_ = std::make_shared<ObjectLifetime>();
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable was the last of OnEnable/OnDisable called
  bool destroyRequested_ = false;
  bool retired_ = false;
  bool noFrameStep_ = false;
  int executionOrder_ = 0;
  DrawRole drawRole_ = DrawRole::None;
  std::uint64_t sequence_ = 0;  // order of addition within the scene
};
