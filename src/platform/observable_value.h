#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/event.h"
#include "platform/log.h"

// A value that tells its listeners about real changes. A new listener is called at once with the current value
// (unless it asks to skip it), afterwards on every change that makes the value differ (operator!=).
//
// Setting the value from inside a listener: the value changes at once (Value() reads the new one), but listeners
// are never called re-entrantly. The running round of calls finishes, every listener in it receiving the same
// value, and then a new round delivers the latest value. Several sets during one round collapse into one round,
// and none at all when they end on the value just delivered. So every listener sees the changes in the same order
// and the last value each one receives is the current value.
template <class T>
class ObservableValue {
 public:
  ObservableValue() = default;
  explicit ObservableValue(T initial) : value_(std::move(initial)) {}
  ObservableValue(const ObservableValue&) = delete;
  ObservableValue& operator=(const ObservableValue&) = delete;

  const T& Value() const { return value_; }

  void SetValue(T value) {
    if (!(value != value_)) return;
    value_ = std::move(value);
    if (notifying_) return;  // the round in progress delivers it when it ends
    notifying_ = true;
    struct Guard {
      bool& flag;
      ~Guard() { flag = false; }
    } guard{notifying_};
    for (int round = 0;; ++round) {
      if (round == kMaxRounds) {
        Log::Error("ObservableValue: listeners keep changing the value; notifications stopped");
        return;
      }
      const T delivered = value_;
      changed_.Invoke(delivered);
      if (!(value_ != delivered)) return;
    }
  }

  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> listener, bool skipCurrent = false) {
    if (!listener) return {};
    Subscription subscription = changed_.Subscribe(listener);
    if (!skipCurrent) {
      const T current = value_;  // the listener may set the value while it reads this
      listener(current);
    }
    return subscription;
  }

  std::size_t ListenerCount() const { return changed_.ListenerCount(); }

 private:
  static constexpr int kMaxRounds = 64;

  T value_{};
  Event<const T&> changed_;
  bool notifying_ = false;
};

using ObservableInt = ObservableValue<std::int32_t>;
using ObservableBool = ObservableValue<bool>;
