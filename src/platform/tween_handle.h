#pragma once
#include <functional>
#include <memory>

#include "platform/ease.h"

class Component;
class GameObject;
class Tween;

// A copyable reference to a tween. An empty handle, or one whose tween has ended, answers "not active" and
// ignores every call, so holders never need to check before killing. Setters return the handle for chaining:
//   runner.Float(...).SetEase(Ease::OutCubic).SetDelay(0.5).OnComplete([] { ... });
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

  bool Valid() const { return tween_ != nullptr; }
  bool Active() const;
  bool Started() const;
  bool IsPlaying() const;
  const void* Target() const;
  double Duration() const;
  double Elapsed() const;

  // complete: jump to the end value first and fire the completion callback.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  // Back to the start value, stopped, no completion.
  void Rewind();

  // Called once, after the end value has been set. Replaces an earlier callback.
  TweenHandle& OnComplete(std::function<void()> onComplete);
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(double seconds);
  // loops < 0: for ever. yoyo: every second loop runs backwards.
  TweenHandle& SetLoops(int loops, bool yoyo = false);
  // Runs on unscaled real time: for what must animate whatever the game speed.
  TweenHandle& SetRealTime(bool realTime = true);
  // Ends the tween, without touching its property again, when that component or object is destroyed; the
  // holder's Kill/Complete/Rewind reach it too. For adapters whose getter and setter capture the holder.
  TweenHandle& StopWith(const Component& holder);
  TweenHandle& StopWith(const GameObject& holder);
  TweenHandle& Pause();
  TweenHandle& Play();

  const std::shared_ptr<Tween>& Get() const { return tween_; }
  bool operator==(const TweenHandle& other) const { return tween_ == other.tween_; }

 private:
  std::shared_ptr<Tween> tween_;
};
