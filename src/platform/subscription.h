#pragma once
// Interim stand-in; replaced by the full implementation on merge.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) { Reset(); cancel_ = std::exchange(o.cancel_, nullptr); }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() { if (cancel_) { auto c = std::exchange(cancel_, nullptr); c(); } }
  bool Active() const { return static_cast<bool>(cancel_); }
 private:
  std::function<void()> cancel_;
};

class SubscriptionBag {
 public:
  void Add(Subscription s) { items_.push_back(std::move(s)); }
  void Clear() { items_.clear(); }
 private:
  std::vector<Subscription> items_;
};
