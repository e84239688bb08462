/*
 * Bounces the button when it is pressed. The rewind has to come before the punch, or a punch begun
 * mid-bounce would take the enlarged size as its base.
 */
#include "presentation/punch_effect.h"

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/object_tweens.h"

void PunchEffect::OnCreate() {
  Button* button = gameObject().GetComponent<Button>();
  if (button == nullptr) return;
  press_ = button->onPress.Subscribe([this] {
    GameObject& target = gameObject();
    ObjectTweens::Rewind(target);
    ObjectTweens::PunchScale(target, {punchScale, punchScale}, PunchSeconds, 0, 0.0F).SetRealTime();
  });
}
