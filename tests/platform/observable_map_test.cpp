/*
 * Checks the events, order and key comparison of ObservableMap. MapLog subscribes to the four
 * kinds of change and writes each as a line, so a test can compare a whole history at once.
 * Further tests cover iteration order, lookup, pointer keys, and listeners that change the map
 * while it is reporting a change.
 */
#include "platform/observable_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The callbacks capture this, so an attached log must stay where it is and not be copied or moved.
// The bag holds the subscriptions for as long as the log lives.
struct MapLog {
  std::vector<std::string> lines;
  SubscriptionBag bag;

  void Attach(ObservableMap<int, int>& map) {
    bag.Add(map.onAdd.Subscribe([this](const int& k, const int& v) { Line("add", k, v); }));
    bag.Add(map.onReplace.Subscribe([this](const int& k, const int& o, const int& n) {
      lines.push_back("replace " + std::to_string(k) + " " + std::to_string(o) + "->" + std::to_string(n));
    }));
    bag.Add(map.onRemove.Subscribe([this](const int& k, const int& v) { Line("remove", k, v); }));
    bag.Add(map.onReset.Subscribe([this] { lines.push_back("reset"); }));
  }
  void Line(const char* what, int k, int v) {
    lines.push_back(std::string(what) + " " + std::to_string(k) + " " + std::to_string(v));
  }
};

std::vector<int> Keys(const ObservableMap<int, int>& map) {
  std::vector<int> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

}  // namespace

TEST(ObservableMap, ReportsEachKindOfChangeOnce) {
  ObservableMap<int, int> map;
  MapLog log;
  log.Attach(map);
  EXPECT_TRUE(map.Add(3, 10));
  EXPECT_FALSE(map.Add(3, 99));  // present: no change, no event
  map.Set(3, 10);                // same value: nothing
  map.Set(3, 12);
  map.Set(4, 1);                 // absent: an add
  EXPECT_TRUE(map.Remove(3));
  EXPECT_FALSE(map.Remove(3));
  // Key 4 is still present, yet clearing reports one reset and no remove line for it.
  map.Clear();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"add 3 10", "replace 3 10->12", "add 4 1", "remove 3 12", "reset"}));
  EXPECT_EQ(map.Count(), 0u);
}

TEST(ObservableMap, KeepsInsertionOrderAcrossRemovalAndReplacement) {
  ObservableMap<int, int> map;
  for (int key : {5, 1, 9, 2, 7}) map.Add(key, key * 10);
  // Removing 9 from 5, 1, 9, 2, 7 closes the gap. Set keeps 5 in first place with its new value,
  // and the 9 added again goes to the end instead of its old position.
  map.Remove(9);
  map.Set(5, 0);
  map.Add(9, 1);
  EXPECT_EQ(Keys(map), (std::vector<int>{5, 1, 2, 7, 9}));
  const int* five = map.TryGet(5);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(*five, 0);
  EXPECT_EQ(map.TryGet(42), nullptr);
  EXPECT_TRUE(map.Contains(7));
  EXPECT_FALSE(map.Contains(42));
}

TEST(ObservableMap, PointerKeysCompareByIdentity) {
  // Two equal texts at different addresses. The map compares the pointers, so the second Add
  // succeeds and leaves the first count alone.
  const std::string shirt = "tshirt1", alsoShirt = "tshirt1";
  ObservableMap<const std::string*, int> map;
  map.Add(&shirt, 1);
  EXPECT_TRUE(map.Add(&alsoShirt, 2));
  const int* shirtCount = map.TryGet(&shirt);
  ASSERT_NE(shirtCount, nullptr);
  EXPECT_EQ(*shirtCount, 1);
  EXPECT_EQ(map.Count(), 2u);
}

// A listener that reacts to a change by changing the map again (a bag that drops entries that reach 0); later
// listeners of the same change still get its true key and values.
TEST(ObservableMap, ListenersMayChangeTheMapAgain) {
  ObservableMap<int, int> map;
  for (int key = 0; key < 10; ++key) map.Add(key, 1);
  // Subscribed before watch, so key 3 is already gone when watch runs. Its arguments must not
  // depend on the removed entry: it still sees "3:1->0".
  Subscription dropZero = map.onReplace.Subscribe([&](const int& key, const int&, const int& now) {
    if (now == 0) map.Remove(key);
  });
  std::vector<std::string> seen;
  Subscription watch = map.onReplace.Subscribe([&](const int& key, const int& old, const int& now) {
    seen.push_back(std::to_string(key) + ":" + std::to_string(old) + "->" + std::to_string(now));
  });
  map.Set(3, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"3:1->0"}));
  EXPECT_FALSE(map.Contains(3));
  // Only key 3 has left, and the other nine keep their order after a removal made in the middle of
  // a Set.
  EXPECT_EQ(Keys(map), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
}
