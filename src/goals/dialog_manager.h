#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "goals/dialog_attr.h"
#include "state/singleton_component.h"

class Item;
class ItemDataBase;

// The queue of announcements shown one at a time in the market: the offline sales, the rewards of reached sales
// goals and the store-review request.
//
// Every change is written to the save file at once and the file saved:
//   "salesAttr"                        the pending offline-sales record
//   "rewardQueue0", "rewardQueue1", …  one reward record per queue position, front first
//   "reviewQueue"                      {"target":[record, …]}, front first
// Saving the reward queue leaves keys beyond its length as they were, and loading reads back only positions 0 to
// 5, removing each key it reads and appending behind what is already queued. So the same reward can be queued
// twice; the queue drops a reward whose item was already rewarded when its turn comes.
class DialogManager : public SingletonComponent<DialogManager> {
 public:
  static constexpr int kRewardQueueKeysRead = 6;

  DialogAttr salesAttr;
  std::deque<DialogAttr> rewardQueue;
  std::deque<DialogAttr> reviewQueue;
  // The goods catalogue the saved records refer to.
  const ItemDataBase* itemDataBase = nullptr;

  void EnqueueReward(const Item* item);
  // `gemNum` is the money (万円) that raised the request.
  void EnqueueReview(std::int32_t gemNum);
  // One unit sold while the app was away.
  void AddSalesAttr(const Item* item);

  void LoadSalesAttr();
  void LoadRewardQueue();
  void LoadReviewQueue();
  void SaveRewardQueue();

  // Shows the next waiting announcement, if any, while the market is in view.
  void DequeueDialogQueue();

  static std::string RewardQueueKey(std::size_t index) { return "rewardQueue" + std::to_string(index); }

 private:
  const ItemDataBase& Items() const;
  void StoreSalesAttr();
  void StoreReviewQueue();
};
