#pragma once
#include <string>
#include <typeinfo>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/type_name.h"

// Base of the game's managers: one instance per scene, registered at creation and otherwise found by searching the
// loaded scenes on first access. A second instance in the same scene removes itself (the component only). When no
// scene holds the manager, Instance() logs an error and yields nothing: the scene is broken, and callers check.
//
// Derived managers put their own creation step in OnSingletonCreate(); it runs only for the instance that stays.
template <class T>
class SingletonComponent : public Component {
 public:
  static T* Instance() {
    if (T* current = Slot().Get(); current != nullptr && !current->IsDestroyed()) return current;
    ++SearchCount();
    Engine* engine = Engine::Current();
    T* found = engine != nullptr ? engine->scenes().Find<T>() : nullptr;
    Slot() = found != nullptr ? found->gameObject().HandleOf(found) : ObjectHandle<T>();
    if (found == nullptr) Log::Error(TypeDisplayName() + "がアタッチされているGameObjectがシーンにありません");
    return found;
  }

  // True when this component is (now) the instance; false when it was removed as a duplicate.
  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    T* current = Slot().Get();
    if (current == nullptr || current->IsDestroyed()) {
      Slot() = gameObject().HandleOf(self);
      return true;
    }
    if (Instance() == self) return true;
    RemoveDuplicate();
    return false;
  }

  // How many times Instance() had to search the scenes (the slot was empty).
  static int& SearchCount() {
    static int count = 0;
    return count;
  }

 protected:
  void OnCreate() final {
    if (CheckInstance()) OnSingletonCreate();
  }
  virtual void OnSingletonCreate() {}
  // What a second instance does: by default it removes itself (the component only).
  virtual void RemoveDuplicate() { DestroySelf(); }

 private:
  static ObjectHandle<T>& Slot() {
    static ObjectHandle<T> slot;
    return slot;
  }
  static std::string TypeDisplayName() { return DemangledTypeName(typeid(T)); }
};
