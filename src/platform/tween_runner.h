#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/color.h"
#include "platform/ease.h"
#include "platform/sequence_handle.h"
#include "platform/shake_curve.h"
#include "platform/tween_handle.h"
#include "platform/vec2.h"

class Tween;

// Owns and steps every animation of a scene. Tweens reach their property through a getter and a setter and are
// grouped by a target key (normally the object they move) for Kill/Complete/Rewind; a null target belongs to no
// group. An adapter for an object property is a one-liner:
//   runner.Vec2To(&obj, [&obj] { return obj.Position(); }, [&obj](Vec2 p) { obj.SetPosition(p); }, to, 0.3);
// Kill a target's tweens before the target goes away (the setters hold plain references), or bind the tween to
// its target's lifetime with TweenHandle::StopWith, as the scene-object adapters (ObjectTweens) do.
//
// The start value is read from the getter when a tween begins (after its delay), unless a `from` is given.
// Tweens may be created, killed or completed from inside setters and completion callbacks; a tween created
// during Step first moves on the next Step.
class TweenRunner {
 public:
  using FloatGetter = std::function<float()>;
  using FloatSetter = std::function<void(float)>;
  using Vec2Getter = std::function<Vec2()>;
  using Vec2Setter = std::function<void(Vec2)>;
  using ColorGetter = std::function<Color()>;
  using ColorSetter = std::function<void(Color)>;

  TweenRunner();
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  TweenHandle Float(const void* target, FloatGetter get, FloatSetter set, float to, double duration);
  TweenHandle FloatFromTo(const void* target, FloatSetter set, float from, float to, double duration);
  TweenHandle Vec2To(const void* target, Vec2Getter get, Vec2Setter set, Vec2 to, double duration);
  TweenHandle Vec2FromTo(const void* target, Vec2Setter set, Vec2 from, Vec2 to, double duration);
  TweenHandle ColorTo(const void* target, ColorGetter get, ColorSetter set, Color to, double duration);
  // `numJumps` hops of height `jumpPower` (up is +y) from the current value to `to`, landing exactly there.
  TweenHandle Jump(const void* target, Vec2Getter get, Vec2Setter set, Vec2 to, float jumpPower, int numJumps,
                   double duration);
  // Swings around the current value and comes back exactly to it. Linear by default.
  TweenHandle Punch(const void* target, Vec2Getter get, Vec2Setter set, Vec2 punch, double duration,
                    int vibrato = 10, float elasticity = 1.0f);
  // `vibrato` jolts of `strength` around the current value, ending exactly on it. Linear by default.
  TweenHandle Shake(const void* target, Vec2Getter get, Vec2Setter set, double duration, float strength,
                    int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
  TweenHandle DelayedCall(double delay, std::function<void()> call);
  SequenceHandle Sequence(const void* target = nullptr);

  // Moves every tween on by its clock's delta. Tweens inside sequences move with their sequence.
  void Step(double gameDelta, double realDelta);

  // Stops every tween of `target` (complete: snapped to its end, completion fired). Returns how many.
  int Kill(const void* target, bool complete = false);
  int Complete(const void* target) { return Kill(target, true); }
  // Puts `target` back at the start value of each of its running tweens and stops them. Returns how many.
  int Rewind(const void* target);
  void KillAll();

  // Running tweens not inside a sequence (a sequence counts once).
  std::size_t ActiveCount() const;

  // Ease given to new moves, jumps, float and colour tweens.
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease DefaultEase() const { return defaultEase_; }
  // Where shakes draw their directions; the game's random source plugs in here. A fixed-seed source by default.
  void SetRandom(RandomRange random);

 private:
  TweenHandle Add(std::shared_ptr<Tween> tween, Ease ease);
  std::vector<std::shared_ptr<Tween>> Matching(const void* target) const;
  void DropEnded();

  std::vector<std::shared_ptr<Tween>> tweens_;
  Ease defaultEase_ = Ease::OutQuad;
  RandomRange random_;
  int busy_ = 0;
};
