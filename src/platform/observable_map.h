#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/event.h"

// A dictionary that keeps insertion order (removing an entry keeps the order of the rest) and reports added,
// replaced and removed entries separately. Meant for tens of entries: lookups are linear. Events are raised
// after the map has changed, with copies of the key and values, so listeners may change the map again.
template <class K, class V, class KeyEqual = std::equal_to<K>>
class ObservableMap {
 public:
  using Entry = std::pair<K, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  ObservableMap() = default;
  ObservableMap(ObservableMap&&) noexcept = default;
  ObservableMap& operator=(ObservableMap&&) noexcept = default;
  ObservableMap(const ObservableMap&) = delete;
  ObservableMap& operator=(const ObservableMap&) = delete;

  Event<const K&, const V&> onAdd;
  Event<const K&, const V&, const V&> onReplace;  // key, old value, new value
  Event<const K&, const V&> onRemove;
  Event<> onReset;

  // Adds a new key; false and no change when the key is already present.
  bool Add(K key, V value) {
    if (Find(key) != entries_.end()) return false;
    entries_.emplace_back(key, value);
    onAdd.Invoke(key, value);
    return true;
  }

  // Adds the key, or replaces its value (reported only when the value really differs).
  void Set(K key, V value) {
    auto it = Find(key);
    if (it == entries_.end()) {
      Add(std::move(key), std::move(value));
      return;
    }
    if (!(it->second != value)) return;
    V old = std::exchange(it->second, value);
    onReplace.Invoke(key, old, value);
  }

  bool Remove(const K& key) {
    auto it = Find(key);
    if (it == entries_.end()) return false;
    Entry removed = std::move(*it);
    entries_.erase(it);
    onRemove.Invoke(removed.first, removed.second);
    return true;
  }

  void Clear() {
    entries_.clear();
    onReset.Invoke();
  }

  const V* TryGet(const K& key) const {
    auto it = Find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  bool Contains(const K& key) const { return Find(key) != entries_.end(); }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  auto Find(const K& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return KeyEqual{}(e.first, key); });
  }
  auto Find(const K& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return KeyEqual{}(e.first, key); });
  }

  std::vector<Entry> entries_;
};
