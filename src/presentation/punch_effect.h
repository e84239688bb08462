#pragma once
#include "platform/component.h"
#include "platform/subscription.h"

// Put beside a Button: every press makes the button bulge by `punchScale` and spring back within 0.3 s. A press
// during a bounce starts the bounce again from the button's resting size, so quick taps never leave it enlarged.
class PunchEffect : public Component {
 public:
  float punchScale = 0.1F;

  static constexpr double PunchSeconds = 0.3;

 protected:
  void OnCreate() override;

 private:
  Subscription press_;
};
