#pragma once
#include "platform/ease.h"
#include "platform/tween.h"
#include "platform/vec2.h"

class CanvasGroup;
class GameObject;
class Image;
class Text;

// Tweens of scene objects: each animates one property of an object and is keyed by that object, so killing,
// completing or rewinding "the object's tweens" reaches them, and destroying the object stops them. A fade is
// also bound to its component: destroying only the image, text or canvas group stops it too.
class ObjectTweens {
 public:
  static TweenHandle Move(GameObject& object, Vec2 worldTo, double duration);
  static TweenHandle MoveLocal(GameObject& object, Vec2 localTo, double duration);
  // The anchored position is the object's local position relative to its anchors.
  static TweenHandle AnchorMove(GameObject& object, Vec2 anchoredTo, double duration) {
    return MoveLocal(object, anchoredTo, duration);
  }
  static TweenHandle Jump(GameObject& object, Vec2 worldTo, float jumpPower, int numJumps, double duration);
  static TweenHandle Scale(GameObject& object, Vec2 to, double duration);
  static TweenHandle PunchScale(GameObject& object, Vec2 punch, double duration, int vibrato = 10,
                                float elasticity = 1.0f);
  static TweenHandle PunchPosition(GameObject& object, Vec2 punch, double duration, int vibrato = 10,
                                   float elasticity = 1.0f);
  static TweenHandle ShakePosition(GameObject& object, double duration, float strength, int vibrato = 10,
                                   float randomness = 90.0f);
  static TweenHandle Fade(Image& image, float alphaTo, double duration);
  static TweenHandle Fade(Text& text, float alphaTo, double duration);
  static TweenHandle Fade(CanvasGroup& group, float alphaTo, double duration);
  static int Kill(GameObject& object, bool complete = false);
  static int Rewind(GameObject& object);
};
