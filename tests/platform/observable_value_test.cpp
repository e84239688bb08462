/*
 * Checks when an observable value calls its listeners: once on subscribing unless the current
 * value is skipped, then for sets that really change it. Later tests let a listener set the value
 * it is hearing, which leads to further rounds of delivery until the value settles or a limit
 * stops them with a logged error. A Subscription must stay in scope for as long as its listener is
 * wanted, since its destruction unsubscribes.
 */
#include "platform/observable_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ObservableValue, NewListenerGetsCurrentValueThenOnlyRealChanges) {
  ObservableInt money(5);
  std::vector<int> seen;
  Subscription s = money.Subscribe([&](const int& v) { seen.push_back(v); });
  money.SetValue(5);
  money.SetValue(7);
  money.SetValue(7);
  money.SetValue(5);
  EXPECT_EQ(seen, (std::vector<int>{5, 7, 5}));
  EXPECT_EQ(money.Value(), 5);
}

TEST(ObservableValue, SkipCurrentWaitsForTheFirstChange) {
  ObservableBool muted(false);
  std::vector<bool> seen;
  Subscription s = muted.Subscribe([&](const bool& v) { seen.push_back(v); }, /*skipCurrent=*/true);
  EXPECT_TRUE(seen.empty());
  muted.SetValue(true);
  EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST(ObservableValue, UnsubscribedListenerHearsNothing) {
  ObservableInt value(0);
  int calls = 0;
  {
    Subscription s = value.Subscribe([&](const int&) { ++calls; });
  }
  value.SetValue(1);
  EXPECT_EQ(calls, 1);  // only the call at subscription
  EXPECT_EQ(value.ListenerCount(), 0u);
}

// A listener that corrects the value (a cap) must not leave later listeners believing the uncorrected value.
TEST(ObservableValue, SetFromListenerDeliversLatestValueToEveryoneInOrder) {
  ObservableInt value(0);
  std::vector<int> capSaw, laterSaw;
  Subscription cap = value.Subscribe([&](const int& v) {
    capSaw.push_back(v);
    if (v > 100) value.SetValue(100);
    EXPECT_EQ(v, capSaw.back());  // the argument does not change under the listener
  });
  Subscription later = value.Subscribe([&](const int& v) { laterSaw.push_back(v); });
  // The set to 100 made inside the first listener waits until the second has heard 150; a further
  // round then brings 100 to both.
  value.SetValue(150);
  EXPECT_EQ(value.Value(), 100);
  EXPECT_EQ(capSaw, (std::vector<int>{0, 150, 100}));
  EXPECT_EQ(laterSaw, (std::vector<int>{0, 150, 100}));
}

TEST(ObservableValue, SetsThatEndOnTheDeliveredValueNeedNoNewRound) {
  ObservableValue<std::string> name("a");
  std::vector<std::string> seen;
  Subscription flicker = name.Subscribe(
      [&](const std::string& v) {
        if (v == "b") {
          // The value is back at "b" before this listener returns, so the round under way already
          // carries the final value.
          name.SetValue("c");
          name.SetValue("b");
        }
      },
      true);
  Subscription record = name.Subscribe([&](const std::string& v) { seen.push_back(v); }, true);
  name.SetValue("b");
  EXPECT_EQ(seen, (std::vector<std::string>{"b"}));
}

TEST(ObservableValue, ListenerThatNeverSettlesIsCutOffWithAnError) {
  RecordingLogSink sink;
  ScopedLogSink scoped(sink);
  ObservableInt value(0);
  // Each delivery asks for a value one higher, so only the cut-off lets the outer SetValue return.
  Subscription s = value.Subscribe([&](const int& v) { value.SetValue(v + 1); }, true);
  value.SetValue(1);
  EXPECT_TRUE(sink.Contains("keep changing"));
  EXPECT_GT(value.Value(), 1);
}
