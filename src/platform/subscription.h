#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// Whatever a Subscription can detach itself from (an Event's listener list). Sources are owned through
// shared_ptr so that a subscription which outlives its source finds it gone and does nothing.
class SubscriptionSource {
 public:
  virtual ~SubscriptionSource() = default;
  virtual void Unsubscribe(std::uint64_t id) = 0;
  virtual bool IsSubscribed(std::uint64_t id) const = 0;
};

// A listener's registration. Move-only; destroying it or calling Reset() detaches the listener. Safe in either
// order with its source: once the source is gone, Reset() and destruction do nothing.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<SubscriptionSource> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}
  ~Subscription() { Reset(); }
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void Reset();
  bool Active() const;

 private:
  std::weak_ptr<SubscriptionSource> source_;
  std::uint64_t id_ = 0;
};

// Keeps many subscriptions for the life of an owner (a component's listeners on several values).
class SubscriptionBag {
 public:
  void Add(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
  void Clear();
  std::size_t Size() const { return subscriptions_.size(); }

 private:
  std::vector<Subscription> subscriptions_;
};
