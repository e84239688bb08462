#pragma once
#include <functional>
#include <memory>

#include "platform/ease.h"
#include "platform/object_handle.h"
#include "platform/tween_handle.h"

class SequenceTimeline;

// What a tween does to the property it animates. Every hook may be empty (a delayed call has none).
struct TweenHooks {
  std::function<void()> begin;         // read the start value, once, when the delay has passed
  std::function<void(float)> apply;    // set the value at eased progress
  std::function<void()> finish;        // set the exact end value
  std::function<void()> rewind;        // put the start value back (only called after begin)
};

// The shared state of one running animation: its clock (delay, duration, loops, which time it runs on), its
// curve, and its completion callback. Owned by a TweenRunner (or by the sequence it was added to) and reached
// through TweenHandle. Hooks and callbacks may kill or create tweens, including this one.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  enum class State { Waiting, Running, Finishing, Completed, Killed };

  Tween(const void* target, double duration, TweenHooks hooks);
  // A tween whose "property" is a timeline of other tweens.
  static std::shared_ptr<Tween> MakeSequence(const void* target);

  const void* Target() const { return target_; }
  // Ties the tween to what its hooks reach into (a component whose colour it fades): once `lifetime` is over the
  // tween ends without touching it again, and killing `holder`'s tweens reaches it as well as its target's.
  void BindTo(const void* holder, std::weak_ptr<const ObjectLifetime> lifetime);
  const void* BoundHolder() const { return holder_; }
  State CurrentState() const { return state_; }
  bool Active() const { return state_ == State::Waiting || state_ == State::Running; }
  bool Started() const { return started_; }
  bool Paused() const { return paused_; }
  bool RealTime() const { return realTime_; }
  bool InSequence() const { return inSequence_; }
  double Delay() const { return delay_; }
  double Duration() const;
  double Elapsed() const { return elapsed_; }
  int Loops() const { return loops_; }
  // Delay plus all loops: how long the tween occupies in a sequence (an endless tween counts one loop there).
  double Span() const;
  SequenceTimeline* Timeline() const { return timeline_.get(); }

  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(double seconds) { delay_ = seconds > 0.0 ? seconds : 0.0; }
  // loops < 0 repeats for ever; yoyo plays every second loop backwards.
  void SetLoops(int loops, bool yoyo = false);
  void SetRealTime(bool realTime) { realTime_ = realTime; }
  void SetPaused(bool paused) { paused_ = paused; }
  void SetOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }
  void MarkInSequence() { inSequence_ = true; }

  // Moves the tween's clock on by `delta` seconds (its owner chooses game or real time).
  void Advance(double delta);
  // Puts the tween's clock at `time` seconds since it was created (delay included) and applies that moment.
  void AdvanceTo(double time);
  // Stops the tween. With complete: first jumps to the end value and fires the completion callback.
  void Kill(bool complete = false);
  // Puts the start value back (everything a sequence had changed, for a sequence) and stops without completing.
  void Rewind();
  // Puts the start value back without changing the state; a sequence uses it on children that already finished.
  void RestoreStart();

 private:
  // True (and the tween killed, untouched) when what it is bound to is gone.
  bool DropIfOrphaned();
  void Begin();
  void Finish();
  void ApplyLoopTime(double loopTime);

  const void* target_;
  const void* holder_ = nullptr;
  std::weak_ptr<const ObjectLifetime> holderLifetime_;
  double duration_;
  TweenHooks hooks_;
  std::shared_ptr<SequenceTimeline> timeline_;
  std::function<void()> onComplete_;
  Ease ease_ = Ease::Linear;
  double delay_ = 0.0;
  double elapsed_ = 0.0;
  int loops_ = 1;
  bool yoyo_ = false;
  bool realTime_ = false;
  bool paused_ = false;
  bool started_ = false;
  bool inSequence_ = false;
  State state_ = State::Waiting;
};
