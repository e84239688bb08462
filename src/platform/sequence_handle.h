#pragma once
#include <functional>
#include <memory>

#include "platform/tween_handle.h"

class Tween;

// Builds and controls a sequence: tweens placed on one timeline and driven by it (not by the runner on their
// own). Set a tween's delay and duration before adding it: its place on the timeline is fixed when added.
// Converts to a TweenHandle, so a sequence can be nested in another or killed like any tween.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::shared_ptr<Tween> sequence) : sequence_(std::move(sequence)) {}

  // At the current end of the sequence.
  SequenceHandle& Append(const TweenHandle& tween);
  // At the same start as the tween added last.
  SequenceHandle& Join(const TweenHandle& tween);
  // At `at` seconds from the sequence's start, whatever else is there.
  SequenceHandle& Insert(double at, const TweenHandle& tween);
  SequenceHandle& AppendInterval(double seconds);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  SequenceHandle& InsertCallback(double at, std::function<void()> callback);

  SequenceHandle& OnComplete(std::function<void()> onComplete);
  SequenceHandle& SetDelay(double seconds);
  SequenceHandle& SetRealTime(bool realTime = true);
  SequenceHandle& Pause();
  SequenceHandle& Play();
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Rewind();

  bool Active() const;
  double Duration() const;
  TweenHandle Handle() const { return TweenHandle(sequence_); }
  operator TweenHandle() const { return Handle(); }  // NOLINT: a sequence is a tween

 private:
  bool Accepts(const TweenHandle& tween) const;
  std::shared_ptr<Tween> MakeCallback(std::function<void()> callback) const;

  std::shared_ptr<Tween> sequence_;
};
