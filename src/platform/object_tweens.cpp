/*
 * Each tween is a getter and a setter for one property, handed to the engine's TweenRunner with
 * the game object's address as key and then bound by StopWith. The runner is reached through the
 * object's scene. Kill and Rewind pass the same address, which is how one call covers moves,
 * scales and fades alike.
 */
#include "platform/object_tweens.h"

#include "platform/canvas_group.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"

namespace {
TweenRunner& Runner(const GameObject& object) { return object.scene().engine().tweens(); }
}  // namespace

TweenHandle ObjectTweens::Move(GameObject& object, Vec2 worldTo, double duration) {
  // The getter and setter are kept for later frames and hold a bare pointer, so the StopWith at
  // the end is what keeps them from reaching a destroyed object. A new tween here needs the same
  // ending.
  GameObject* o = &object;
  return Runner(object).Vec2To(o, [o] { return o->WorldPosition(); }, [o](Vec2 p) { o->SetWorldPosition(p); },
                               worldTo, duration)
      .StopWith(object);
}

TweenHandle ObjectTweens::MoveLocal(GameObject& object, Vec2 localTo, double duration) {
  GameObject* o = &object;
  // Reads and writes localPosition directly, while Move goes through the world position.
  // PunchPosition and ShakePosition set this same field, so running one of them beside this tween
  // gives the field two writers.
  return Runner(object).Vec2To(o, [o] { return o->localPosition; }, [o](Vec2 p) { o->localPosition = p; }, localTo,
                               duration)
      .StopWith(object);
}

TweenHandle ObjectTweens::Jump(GameObject& object, Vec2 worldTo, float jumpPower, int numJumps, double duration) {
  GameObject* o = &object;
  return Runner(object).Jump(o, [o] { return o->WorldPosition(); }, [o](Vec2 p) { o->SetWorldPosition(p); }, worldTo,
                             jumpPower, numJumps, duration)
      .StopWith(object);
}

TweenHandle ObjectTweens::Scale(GameObject& object, Vec2 to, double duration) {
  GameObject* o = &object;
  return Runner(object).Vec2To(o, [o] { return o->localScale; }, [o](Vec2 s) { o->localScale = s; }, to, duration)
      .StopWith(object);
}

TweenHandle ObjectTweens::PunchScale(GameObject& object, Vec2 punch, double duration, int vibrato, float elasticity) {
  // The scale is both read and set through localScale, as in Scale, so the two compete if they run
  // on one object together.
  GameObject* o = &object;
  return Runner(object).Punch(o, [o] { return o->localScale; }, [o](Vec2 s) { o->localScale = s; }, punch, duration,
                              vibrato, elasticity)
      .StopWith(object);
}

TweenHandle ObjectTweens::PunchPosition(GameObject& object, Vec2 punch, double duration, int vibrato,
                                        float elasticity) {
  GameObject* o = &object;
  return Runner(object).Punch(o, [o] { return o->localPosition; }, [o](Vec2 p) { o->localPosition = p; }, punch,
                              duration, vibrato, elasticity)
      .StopWith(object);
}

TweenHandle ObjectTweens::ShakePosition(GameObject& object, double duration, float strength, int vibrato,
                                        float randomness) {
  GameObject* o = &object;
  return Runner(object).Shake(o, [o] { return o->localPosition; }, [o](Vec2 p) { o->localPosition = p; }, duration,
                              strength, vibrato, randomness)
      .StopWith(object);
}

TweenHandle ObjectTweens::Fade(Image& image, float alphaTo, double duration) {
  Image* i = &image;
  // The key is the game object but the stop is bound to the image, so Kill needs only the object.
  // The setter touches color.a alone, which leaves red, green and blue free to change during the
  // fade.
  return Runner(image.gameObject())
      .Float(&image.gameObject(), [i] { return i->color.a; }, [i](float a) { i->color.a = a; }, alphaTo, duration)
      .StopWith(image);
}

TweenHandle ObjectTweens::Fade(Text& text, float alphaTo, double duration) {
  Text* t = &text;
  return Runner(text.gameObject())
      .Float(&text.gameObject(), [t] { return t->color.a; }, [t](float a) { t->color.a = a; }, alphaTo, duration)
      .StopWith(text);
}

TweenHandle ObjectTweens::Fade(CanvasGroup& group, float alphaTo, double duration) {
  CanvasGroup* g = &group;
  // Changes the group's own alpha and leaves the colors of images and texts as they are.
  return Runner(group.gameObject())
      .Float(&group.gameObject(), [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alphaTo, duration)
      .StopWith(group);
}

// The key is this object's address alone; tweens made here for a child object carry the child's
// address instead.
int ObjectTweens::Kill(GameObject& object, bool complete) { return Runner(object).Kill(&object, complete); }

int ObjectTweens::Rewind(GameObject& object) { return Runner(object).Rewind(&object); }
