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
  ObjectHandle(T* target, std::shared_ptr<ObjectLifetime> lifetime)
      : target_(target), life_(lifetime.get()), lifetime_(std::move(lifetime)) {}

  T* Get() const { return Alive() ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Alive(); }
  // Asked many times a frame (a manager's Instance() per shopper), so it reads the lifetime without taking a
  // share of it: scene objects live and die on the frame's thread only, so one that has not expired cannot go
  // between the two reads.
  bool Alive() const { return target_ != nullptr && !lifetime_.expired() && life_->alive; }

 private:
  T* target_ = nullptr;
  const ObjectLifetime* life_ = nullptr;
  std::weak_ptr<ObjectLifetime> lifetime_;
};
