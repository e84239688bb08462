#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/object_handle.h"
#include "platform/subscription.h"

class Component;

namespace event_detail {

// Whose event this is, for the log line when one of its listeners throws.
struct EventOwner {
  const Component* component = nullptr;
  std::weak_ptr<const ObjectLifetime> lifetime;
  const char* eventName = "";
};

std::unique_ptr<EventOwner> MakeOwner(const Component& component, const char* eventName);
// Logs a listener's exception, naming the owner's type and object path when the event has a live owner.
void ReportListenerFailure(const EventOwner* owner, std::exception_ptr error);

// The listener list of one Event, shared with its subscriptions (weakly) and with running Invokes (strongly), so
// that destroying the Event inside one of its own listeners is safe.
template <class... Args>
class EventCore final : public SubscriptionSource {
 public:
  struct Listener {
    std::uint64_t id;
    std::function<void(Args...)> callback;
    bool live;
  };

  std::uint64_t Add(std::function<void(Args...)> callback) {
    const std::uint64_t id = nextId_++;
    // While an Invoke runs, `listeners_` must not move (a running callback lives in it), and a listener added
    // now must not be called by that Invoke: newcomers wait in `joining_` until the outermost Invoke ends.
    (depth_ > 0 ? joining_ : listeners_).push_back(Listener{id, std::move(callback), true});
    ++liveCount_;
    return id;
  }

  void Unsubscribe(std::uint64_t id) override {
    for (std::vector<Listener>* list : {&listeners_, &joining_}) {
      auto it = Find(*list, id);
      if (it == list->end() || !it->live) continue;
      it->live = false;
      --liveCount_;
      if (depth_ == 0) {
        list->erase(it);
      } else {
        hasDead_ = true;  // the callback may be the one running; it is dropped when the Invoke ends
      }
      return;
    }
  }

  bool IsSubscribed(std::uint64_t id) const override {
    if (closed_) return false;
    for (const std::vector<Listener>* list : {&listeners_, &joining_}) {
      auto it = Find(*list, id);
      if (it != list->end()) return it->live;
    }
    return false;
  }

  void Invoke(const EventOwner* owner, Args... args) {
    ++depth_;
    struct DepthGuard {
      EventCore& core;
      ~DepthGuard() {
        if (--core.depth_ == 0) core.Settle();
      }
    } guard{*this};
    // Only the listeners present when this Invoke began; a nested Invoke has its own bound.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && !closed_; ++i) {
      Listener& listener = listeners_[i];
      if (!listener.live) continue;
      try {
        listener.callback(args...);
      } catch (...) {
        ReportListenerFailure(owner, std::current_exception());
      }
    }
  }

  // The Event is gone: no listener is called any more and every subscription reads as inactive.
  void Close() {
    closed_ = true;
    liveCount_ = 0;
    if (depth_ == 0) {
      listeners_.clear();
      joining_.clear();
    }
  }

  std::size_t LiveCount() const { return liveCount_; }

 private:
  // Ids only grow and lists keep their order, so each list is sorted by id.
  template <class List>
  static auto Find(List& list, std::uint64_t id) {
    auto it = std::lower_bound(list.begin(), list.end(), id,
                               [](const Listener& l, std::uint64_t wanted) { return l.id < wanted; });
    return (it != list.end() && it->id == id) ? it : list.end();
  }

  void Settle() {
    if (closed_) {
      listeners_.clear();
      joining_.clear();
      return;
    }
    if (hasDead_) {
      std::erase_if(listeners_, [](const Listener& l) { return !l.live; });
      std::erase_if(joining_, [](const Listener& l) { return !l.live; });
      hasDead_ = false;
    }
    if (!joining_.empty()) {
      for (Listener& l : joining_) listeners_.push_back(std::move(l));
      joining_.clear();
    }
  }

  std::vector<Listener> listeners_;
  std::vector<Listener> joining_;
  std::uint64_t nextId_ = 1;
  std::size_t liveCount_ = 0;
  int depth_ = 0;
  bool hasDead_ = false;
  bool closed_ = false;
};

}  // namespace event_detail

// A list of listeners called in subscription order. Listeners may subscribe (the newcomer is first called by
// the next Invoke), unsubscribe themselves or others, invoke the same event again, or destroy the event while it
// is being invoked. A listener added during an Invoke is not called by Invokes nested inside that one either.
// A listener that throws is logged (naming the owning component, when one was set) and the others still run.
template <class... Args>
class Event {
 public:
  Event() = default;
  ~Event() { Close(); }
  Event(Event&& other) noexcept : core_(std::move(other.core_)), owner_(std::move(other.owner_)) {}
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      Close();
      core_ = std::move(other.core_);
      owner_ = std::move(other.owner_);
    }
    return *this;
  }

  // The component whose event this is (a button's onClick), so a failing listener's log line says where it was.
  void SetOwner(const Component& component, const char* eventName) {
    owner_ = event_detail::MakeOwner(component, eventName);
  }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> listener) {
    if (!listener) return {};
    if (!core_) core_ = std::make_shared<Core>();
    const std::uint64_t id = core_->Add(std::move(listener));
    return Subscription(std::weak_ptr<SubscriptionSource>(core_), id);
  }

  void Invoke(Args... args) {
    if (!core_ || core_->LiveCount() == 0) return;
    std::shared_ptr<Core> keepAlive = core_;  // a listener may destroy this Event, and with it its owner record
    if (!owner_) {
      keepAlive->Invoke(nullptr, args...);
      return;
    }
    const event_detail::EventOwner owner = *owner_;
    keepAlive->Invoke(&owner, args...);
  }

  std::size_t ListenerCount() const { return core_ ? core_->LiveCount() : 0; }

 private:
  using Core = event_detail::EventCore<Args...>;

  void Close() {
    if (core_) {
      core_->Close();
      core_.reset();
    }
  }

  std::shared_ptr<Core> core_;
  std::unique_ptr<event_detail::EventOwner> owner_;
};
