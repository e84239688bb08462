/*
 * Plays the ribbon's appearance from real-time tweens queued together when it is shown: the drop,
 * a bounce delayed until the landing, and a call that hides the ribbon.
 */
#include "presentation/ribbon_motion.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object_tweens.h"
#include "platform/tween_runner.h"

namespace {

constexpr Vec2 kLandingBounce{0.12F, 0.12F};
constexpr double kBounceSeconds = 0.35;

}  // namespace

void RibbonMotion::OnCreate() { home_ = gameObject().localPosition; }

void RibbonMotion::OnEnable() {
  GameObject& ribbon = gameObject();
  // Stopping an earlier run can leave the ribbon mid-bounce or mid-drop, so scale and position are
  // both set anew.
  ObjectTweens::Kill(ribbon);
  ribbon.localScale = {1.0F, 1.0F};
  ribbon.localPosition = home_ + Vec2{0.0F, dropHeight};
  ObjectTweens::MoveLocal(ribbon, home_, dropSeconds).SetEase(Ease::OutBack).SetRealTime();
  ObjectTweens::PunchScale(ribbon, kLandingBounce, kBounceSeconds, 4, 0.5F).SetDelay(dropSeconds).SetRealTime();
  GameObject* self = &ribbon;
  // With the defaults it hides 0.45 + 1.6 = 2.05 s after showing. The call is tied to the ribbon
  // because its callback holds a bare pointer.
  engine()
      .tweens()
      .DelayedCall(dropSeconds + hangSeconds, [self] { self->SetActive(false); })
      .SetRealTime()
      .StopWith(ribbon);
}
