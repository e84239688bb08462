#pragma once
#include "platform/component.h"
#include "platform/subscription.h"

class GameObject;
class SaleBox;

// The invitation on an empty mat to lay goods on it: `hint` is shown exactly while the mat's count is 0.
class EmptyMatHint : public Component {
 public:
  SaleBox* mat = nullptr;
  GameObject* hint = nullptr;

 protected:
  void OnStart() override;

 private:
  SubscriptionBag subscriptions_;
};
