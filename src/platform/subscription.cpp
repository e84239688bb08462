#include "platform/subscription.h"

#include <utility>

Subscription::Subscription(Subscription&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {
  other.source_.reset();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    source_ = std::move(other.source_);
    other.source_.reset();
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void Subscription::Reset() {
  // Forget the source before detaching, so that a listener destroyed by the detach cannot reach us again.
  std::weak_ptr<SubscriptionSource> source = std::move(source_);
  source_.reset();
  if (std::shared_ptr<SubscriptionSource> alive = source.lock()) alive->Unsubscribe(id_);
}

bool Subscription::Active() const {
  std::shared_ptr<SubscriptionSource> alive = source_.lock();
  return alive && alive->IsSubscribed(id_);
}

void SubscriptionBag::Clear() {
  // Move out first: a detached listener may add to or clear this bag while it is being emptied.
  std::vector<Subscription> old = std::move(subscriptions_);
  subscriptions_.clear();
  old.clear();
}
