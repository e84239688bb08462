#pragma once
#include <memory>
#include <vector>

class Tween;

// The children of a sequence, each with its start time on the sequence's clock. The sequence drives them; they
// are never stepped on their own.
class SequenceTimeline {
 public:
  // Children are kept in order of start time, ties in the order they were added, so a big time step still runs
  // them (and their callbacks) in order.
  void Insert(double at, std::shared_ptr<Tween> child);
  void AppendInterval(double seconds);

  double Duration() const { return duration_; }
  double LastStart() const { return lastStart_; }
  std::size_t Size() const { return entries_.size(); }

  void AdvanceTo(double time);
  void KillChildren();
  // Latest first, so the earliest child's start value is what remains.
  void RestoreChildren();

 private:
  double NextBoundary(double after, double limit) const;
  void AdvanceAllTo(double time);

  struct Entry {
    double start;
    double span;
    std::shared_ptr<Tween> tween;
  };
  std::vector<Entry> entries_;
  double duration_ = 0.0;
  double lastStart_ = 0.0;
  double time_ = 0.0;
};
