#pragma once
// Interim stand-in; replaced by the full implementation on merge.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/subscription.h"

template <class... Args>
class Event {
 public:
  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(std::function<void(Args...)> fn) {
    const std::size_t id = ++state_->nextId;
    state_->listeners.push_back({id, std::move(fn)});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) {
        for (auto& l : s->listeners) if (l.id == id) l.fn = nullptr;
      }
    });
  }
  void Invoke(Args... args) {
    auto keep = state_;
    const std::size_t n = keep->listeners.size();
    for (std::size_t i = 0; i < n && i < keep->listeners.size(); ++i) {
      auto fn = keep->listeners[i].fn;
      if (fn) fn(args...);
    }
    std::erase_if(keep->listeners, [](const Listener& l) { return !l.fn; });
  }
  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (auto& l : state_->listeners) n += l.fn ? 1 : 0;
    return n;
  }

 private:
  struct Listener { std::size_t id; std::function<void(Args...)> fn; };
  struct State { std::vector<Listener> listeners; std::size_t nextId = 0; };
  std::shared_ptr<State> state_;
};
