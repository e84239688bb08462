#pragma once
#include "platform/component.h"
#include "platform/subscription.h"

// Holds the event wiring a scene description makes (a button's click to a manager's operation) for as long as
// the object that carries it lives.
class Bindings : public Component {
 public:
  void Add(Subscription subscription) { subscriptions_.Add(std::move(subscription)); }

 private:
  SubscriptionBag subscriptions_;
};
