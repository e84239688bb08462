#pragma once
#include <memory>

// A reference to a scene object or component that knows when its target has been destroyed, so that a holder
// (a pending callback, a list of shoppers) never reaches a removed object.
struct ObjectLifetime {
  bool alive = true;
};

template <class T>
class ObjectHandle {
 public:
  ObjectHandle() = default;
  ObjectHandle(T* target, std::shared_ptr<ObjectLifetime> lifetime) : target_(target), lifetime_(std::move(lifetime)) {}

  T* Get() const { return Alive() ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Alive(); }
  bool Alive() const {
    auto life = lifetime_.lock();
    return target_ != nullptr && life && life->alive;
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<ObjectLifetime> lifetime_;
};
