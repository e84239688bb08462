#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "goals/dialog_attr.h"
#include "state/singleton_component.h"

class GameObject;
class Item;
class ItemDataBase;
class ReviewDialog;
class RewardDialog;
class SaleDialog;

// The queue of announcements shown one at a time in the market: the offline sales, the rewards of reached sales
// goals and the store-review request.
//
// Every change is written to the save file at once and the file saved:
//   "salesAttr"                        the pending offline-sales record
//   "rewardQueue0", "rewardQueue1", …  one reward record per queue position, front first
//   "reviewQueue"                      {"target":[record, …]}, front first
// Saving the reward queue leaves keys beyond its length as they were, and loading reads back every stored position
// in index order, removing each key it reads and appending behind what is already queued (an entry for goods
// already queued is the saved copy of that entry and is not queued again), then writes the queue back at once: keys
// removed but not rewritten would lose a waiting reward at the next save. A stale key can still bring back a reward
// already granted; the queue drops a reward whose item was already rewarded when its turn comes.
//
// A stored record that cannot be read (broken JSON, a field of the wrong kind, a record of another announcement's
// kind, negative counts, a reward for goods the catalogue does not have) is logged with its key and position and
// dropped on its own; the rest of the queue loads.
//
// The pending sales stay stored until the sales dialog has credited them: an app killed with the dialog open or
// its coins in flight shows the same sum again at the next start. Only what the dialog paid is taken off the
// record, so sales added while it was up (a return from the background) are announced after it.
//
// Showing: one announcement at a time, and only while the market is in view. The offline sales come first, then
// the rewards in the order their goals were reached, then the review request; each dialog's close asks for the
// next. A call while one of the three dialogs is up does nothing, so a purchase during an announcement does not
// put the next one over it.
class DialogManager : public SingletonComponent<DialogManager> {
 public:
  DialogAttr salesAttr;
  std::deque<DialogAttr> rewardQueue;
  std::deque<DialogAttr> reviewQueue;
  SaleDialog* saleDialog = nullptr;
  RewardDialog* rewardDialog = nullptr;
  ReviewDialog* reviewDialog = nullptr;
  // The finger shop, hidden at the start (a scene without one has none).
  GameObject* GemShopObj = nullptr;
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
  // The sales dialog has credited `paid` (its count and sum): they leave the pending record, which is stored.
  void SalesCredited(const DialogAttr& paid);

  // Shows the next waiting announcement, if any, while the market is in view.
  void DequeueDialogQueue();
  // Hands `da` to the dialog of its type, which fills itself and shows; false (and an error line) when the scene has
  // no such dialog.
  bool setPnl(const DialogAttr& da);
  // One of the three announcement dialogs is on screen (closing included).
  bool IsShowingAnnouncement() const;

  static std::string RewardQueueKey(std::size_t index) { return "rewardQueue" + std::to_string(index); }
  // The index of a reward queue key ("rewardQueue" and a decimal index without leading zeros), or nothing.
  static std::optional<std::size_t> RewardQueueIndex(const std::string& key);

 protected:
  void OnStart() override;

 private:
  const ItemDataBase& Items() const;
  bool IsRewardQueued(const Item* item) const;
  // The stored record `json` (under `where`) when it is a readable announcement of `type`; otherwise a log line.
  std::optional<DialogAttr> ReadStored(const nlohmann::ordered_json& json, ::DialogType type,
                                       const std::string& where) const;
  bool ShowSales();
  bool ShowNextReward();
  bool ShowNextReview();
  void StoreSalesAttr();
  void StoreReviewQueue();
};
