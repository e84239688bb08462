#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/coro.h"
#include "platform/event.h"
#include "platform/subscription.h"
#include "platform/task_record.h"
#include "platform/time_base.h"

// Awaitables of a TimedTask. Use them through the factory functions of Wait:
//   co_await Wait::Seconds(1.5);
//   const int pressed = co_await Wait::FirstOf(give.onPress, notGive.onPress);
// Every wait is over at a Step of the scheduler (a condition met at once does not suspend at all); an event that
// fires in between only marks the wait, and the task goes on at its next turn in a Step.

// Waits a duration on game or real time, counted from the time of the clock's frame in which the wait begins:
// over at the first later frame whose time is the full duration past it. With 1/60 s frames, a 1-second wait
// begun during frame N (in a frame step, a task, a callback) is over in frame N + 60, never N + 59. 0 (and
// anything not positive) means the next frame.
class DurationWait final : public task_detail::TaskWait {
 public:
  DurationWait(double seconds, TimeBase base) : seconds_(seconds > 0.0 ? seconds : 0.0), base_(base) {}
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(coro::coroutine_handle<Promise> at) {
    task_detail::TaskRecord* record = at.promise().Record();
    if (record->clock != nullptr) beganInFrame_ = record->clock->FrameCount();
    Park(record, at);
  }
  void await_resume() const noexcept {}
  bool IsOver(const task_detail::TaskStep& step) override;

 private:
  double seconds_;
  double elapsed_ = 0.0;
  std::int64_t beganInFrame_ = -1;  // that frame's time is the wait's start: its delta does not count
  TimeBase base_;
};

// Waits until a condition is true (or while it is true); checked at once, then at every Step. An empty
// condition does not wait.
class ConditionWait final : public task_detail::TaskWait {
 public:
  ConditionWait(std::function<bool()> condition, bool overWhen)
      : condition_(std::move(condition)), overWhen_(overWhen) {}
  bool await_ready() { return !condition_ || condition_() == overWhen_; }
  template <class Promise>
  void await_suspend(coro::coroutine_handle<Promise> at) {
    Park(at.promise().Record(), at);
  }
  void await_resume() const noexcept {}
  bool IsOver(const task_detail::TaskStep& step) override;

 private:
  std::function<bool()> condition_;
  bool overWhen_;
};

// Waits for the first firing of any of the events after the wait began; the result is the position of the
// event that fired first. Null entries never fire; with no events at all the wait is over at once with -1.
class EventWait final : public task_detail::TaskWait {
 public:
  explicit EventWait(Event<>& event) : single_(&event) {}
  explicit EventWait(std::vector<Event<>*> events) : events_(std::move(events)) {}
  bool await_ready() const noexcept { return single_ == nullptr && events_.empty(); }
  template <class Promise>
  void await_suspend(coro::coroutine_handle<Promise> at) {
    Listen();
    Park(at.promise().Record(), at);
  }
  int await_resume() noexcept;
  bool IsOver(const task_detail::TaskStep& step) override;

 private:
  void Listen();

  Event<>* single_ = nullptr;  // the common one-event case needs no vector
  std::vector<Event<>*> events_;
  Subscription singleSubscription_;
  std::vector<Subscription> subscriptions_;
  int fired_ = -1;
};

struct Wait {
  static DurationWait Seconds(double seconds) { return DurationWait(seconds, TimeBase::Game); }
  static DurationWait RealSeconds(double seconds) { return DurationWait(seconds, TimeBase::Real); }
  static DurationWait NextFrame() { return DurationWait(0.0, TimeBase::Game); }
  static ConditionWait Until(std::function<bool()> condition) { return ConditionWait(std::move(condition), true); }
  static ConditionWait While(std::function<bool()> condition) { return ConditionWait(std::move(condition), false); }
  static EventWait Next(Event<>& event) { return EventWait(event); }
  static EventWait FirstOf(std::vector<Event<>*> events) { return EventWait(std::move(events)); }
  // The same for a fixed set: Wait::FirstOf(give.onPress, notGive.onPress). Prefer this inside coroutines:
  // g++ 12 cannot compile a braced list written directly in a co_await expression.
  template <class... More>
  static EventWait FirstOf(Event<>& first, More&... more) {
    return EventWait(std::vector<Event<>*>{&first, &more...});
  }
};
