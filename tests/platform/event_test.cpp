/*
 * Each test subscribes lambdas that write to local vectors or counters, invokes the event and
 * compares what was recorded, so both the set of calls and their order are checked. The
 * subscription handle decides how long a listener lives: resetting it, letting it leave its scope
 * or clearing the bag that holds it ends the calls. Most cases make that change from inside a
 * running listener, where the event must cope with its own list changing under the call.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/subscription.h"

TEST(Event, CallsListenersInSubscriptionOrderWithArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> calls;
  std::vector<int> numbers;
  Subscription a = event.Subscribe([&](int n, const std::string& s) {
    numbers.push_back(n);
    calls.push_back(s);
  });
  // Both listeners append to the same vector, so the order between them shows: Invoke(1) gives 1
  // then 10, Invoke(2) gives 2 then 20.
  Subscription b = event.Subscribe([&](int n, const std::string&) { numbers.push_back(n * 10); });
  event.Invoke(1, "x");
  event.Invoke(2, "y");
  EXPECT_EQ(numbers, (std::vector<int>{1, 10, 2, 20}));
  EXPECT_EQ(calls, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(Event, ListenersMayUnsubscribeThemselvesOrOthersDuringInvoke) {
  Event<> event;
  std::vector<int> calls;
  // The handles are declared before the lambdas so that the first listener can capture them by
  // reference and reset them while it runs.
  Subscription first, second, third;
  first = event.Subscribe([&] {
    calls.push_back(1);
    first.Reset();   // itself
    third.Reset();   // one not yet called in this Invoke
  });
  second = event.Subscribe([&] { calls.push_back(2); });
  third = event.Subscribe([&] { calls.push_back(3); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_FALSE(first.Active());
  EXPECT_TRUE(second.Active());
  EXPECT_EQ(event.ListenerCount(), 1u);
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST(Event, ListenerSubscribedDuringInvokeIsCalledFromTheNextInvoke) {
  Event<> event;
  std::vector<std::string> calls;
  std::vector<Subscription> added;
  Subscription adder = event.Subscribe([&] {
    calls.push_back("adder");
    // The handle must be kept in a vector outside the lambda. As a temporary it would be destroyed
    // at the end of the statement and detach the new listener at once.
    added.push_back(event.Subscribe([&] { calls.push_back("new"); }));
  });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
  EXPECT_EQ(event.ListenerCount(), 2u);
  calls.clear();
  // Without this reset the second Invoke would record "adder" again and subscribe one more
  // listener.
  adder.Reset();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST(Event, ReentrantInvokeRunsNestedRoundInside) {
  Event<int> event;
  std::vector<int> calls;
  Subscription a = event.Subscribe([&](int depth) {
    calls.push_back(depth * 10 + 1);
    // The depth check ends the recursion. Invoke(0) records 1, the nested round runs both
    // listeners with depth 1 (11, 12), and then the outer round goes on with 2.
    if (depth == 0) event.Invoke(1);
  });
  Subscription b = event.Subscribe([&](int depth) { calls.push_back(depth * 10 + 2); });
  event.Invoke(0);
  EXPECT_EQ(calls, (std::vector<int>{1, 11, 12, 2}));
}

TEST(Event, SubscriptionOutlivingEventIsHarmless) {
  Subscription subscription;
  {
    Event<> event;
    subscription = event.Subscribe([] {});
    EXPECT_TRUE(subscription.Active());
  }
  EXPECT_FALSE(subscription.Active());
  subscription.Reset();  // nothing left to detach from
}

TEST(Event, EventOutlivingSubscriptionStopsCallingIt) {
  Event<> event;
  int calls = 0;
  {
    Subscription subscription = event.Subscribe([&] { ++calls; });
    event.Invoke();
  }
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, ListenerMayDestroyTheEventItIsCalledFrom) {
  auto event = std::make_unique<Event<>>();
  auto alive = std::make_shared<int>(0);
  std::vector<int> calls;
  // The shared pointer is captured by copy, so the lambda itself holds a reference to the integer,
  // while the event pointer is captured by reference so that the listener can reset the test's own
  // variable.
  Subscription a = event->Subscribe([&, alive] {
    calls.push_back(1);
    event.reset();
    ++*alive;  // this listener's captures must still exist
  });
  Subscription b = event->Subscribe([&] { calls.push_back(2); });
  event->Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_EQ(*alive, 1);
  EXPECT_FALSE(a.Active());
  EXPECT_FALSE(b.Active());
}

TEST(Event, MovedSubscriptionKeepsTheListener) {
  Event<> event;
  int calls = 0;
  Subscription moved;
  {
    Subscription original = event.Subscribe([&] { ++calls; });
    // The source handle is destroyed at the end of this scope, and that must not detach the
    // listener the target now holds.
    moved = std::move(original);
    EXPECT_FALSE(original.Active());  // NOLINT(bugprone-use-after-move): a moved-from handle is empty
  }
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(moved.Active());
}

TEST(SubscriptionBag, ClearDetachesEverything) {
  Event<> event;
  int calls = 0;
  SubscriptionBag bag;
  bag.Add(event.Subscribe([&] { ++calls; }));
  bag.Add(event.Subscribe([&] { ++calls; }));
  event.Invoke();
  EXPECT_EQ(calls, 2);
  bag.Clear();
  EXPECT_EQ(bag.Size(), 0u);
  event.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(SubscriptionBag, ListenerMayClearItsOwnBagDuringInvoke) {
  Event<> event;
  std::vector<int> calls;
  SubscriptionBag bag;
  bag.Add(event.Subscribe([&] {
    calls.push_back(1);
    // This drops the running listener's own handle together with the second one, so 2 is never
    // recorded and the second Invoke finds nobody to call.
    bag.Clear();
  }));
  bag.Add(event.Subscribe([&] { calls.push_back(2); }));
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1}));
}
