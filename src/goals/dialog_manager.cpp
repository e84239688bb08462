/*
 * Keeps three kinds of announcement in memory, mirrors them in the save file and hands them one at
 * a time to their dialogs. Adding an announcement stores it at once, and loading passes the stored
 * records through one shared check, ReadStored. DequeueDialogQueue picks the kind whose turn it
 * is, and setPnl passes the record to its dialog. Rewards and reviews leave their queue when their
 * turn is taken, while pending sales stay until SalesCredited subtracts what was paid.
 */
#include "goals/dialog_manager.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <memory>
#include <vector>

#include "catalogue/item.h"
#include "catalogue/item_data_base.h"
#include "catalogue/item_manager.h"
#include "goals/review_dialog.h"
#include "goals/reward_dialog.h"
#include "market/sale_dialog.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"
#include "state/save_file.h"
#include "presentation/confetti_manager.h"
#include "tutorial/tab_panel_manager.h"

namespace {

// A single shared empty catalogue, so Items can return a valid reference when none is set.
const ItemDataBase& NoCatalogue() {
  static const ItemDataBase empty;
  return empty;
}

}  // namespace

const ItemDataBase& DialogManager::Items() const {
  if (itemDataBase != nullptr) return *itemDataBase;
  Log::Error("DialogManager: itemDataBase is not set; queued goods cannot be saved or read back");
  return NoCatalogue();
}

void DialogManager::EnqueueReward(const Item* item) {
  DialogAttr attr;
  attr.setReward(item);
  rewardQueue.push_back(attr);
  SaveRewardQueue();
  Log::Info("EnqueueReward:" + (item != nullptr ? item->ItemName() : std::string()));
}

void DialogManager::EnqueueReview(std::int32_t gemNum) {
  DialogAttr attr;
  attr.setReview(gemNum);
  reviewQueue.push_back(attr);
  StoreReviewQueue();
  Log::Info("EnqueueReview:" + std::to_string(gemNum));
}

// A unit of value 50 with a multiplier of 2 adds 1 to the count and 100 to the sum. Without a
// player the factor is 1, and a null item still counts as one unit, worth 0. The arithmetic
// saturates, so a long absence cannot wrap the totals to negative numbers, which ReadStored would
// refuse.
void DialogManager::AddSalesAttr(const Item* item) {
  salesAttr.salesNum = SaturatingInt32::Add(salesAttr.salesNum, 1);
  const PlayerParameter* player = PlayerParameter::Instance();
  const std::int32_t factor = player != nullptr ? player->multiplySalesValue.Value() : 1;
  const std::int32_t value = item != nullptr ? item->Value() : 0;
  salesAttr.salesTotalValue = SaturatingInt32::Add(salesAttr.salesTotalValue, SaturatingInt32::Multiply(value, factor));
  StoreSalesAttr();
}

namespace {

const char* KindName(::DialogType type) {
  switch (type) {
    case ::DialogType::Sales:
      return "Sales";
    case ::DialogType::Reward:
      return "Reward";
    case ::DialogType::Review:
      return "Review";
  }
  return "?";
}

void Dropped(const std::string& where, const nlohmann::ordered_json& json, const std::string& why) {
  Log::Warning("保存された告知を捨てます: \"" + where + "\" " + json.dump() + ": " + why);
}

}  // namespace

std::optional<DialogAttr> DialogManager::ReadStored(const nlohmann::ordered_json& json, ::DialogType type,
                                                   const std::string& where) const {
  std::optional<DialogAttr> attr = DialogAttr::FromJson(json, Items(), where);
  if (!attr) {
    Dropped(where, json, "not a readable record");
    return std::nullopt;
  }
  if (attr->DialogType != type) {
    Dropped(where, json, std::string("field \"DialogType\": expected ") + KindName(type) + ", got " +
                             KindName(attr->DialogType));
    return std::nullopt;
  }
  if (attr->salesNum < 0 || attr->salesTotalValue < 0) {
    Dropped(where, json, "negative sales");
    return std::nullopt;
  }
  // FromJson lets a reference that leads nowhere through as no item, so such a reward is caught
  // here, by its negative id. The other kinds need no item and skip this check.
  if (type == ::DialogType::Reward && Items().ItemId(attr->item) < 0) {
    Dropped(where, json, "field \"item\": not goods of the catalogue");
    return std::nullopt;
  }
  return attr;
}

void DialogManager::LoadSalesAttr() {
  if (!SaveFile::ContainsKey("salesAttr")) return;
  const auto json = SaveFile::GetClass<nlohmann::ordered_json>("salesAttr", nullptr);
  if (std::optional<DialogAttr> attr = ReadStored(json, ::DialogType::Sales, "salesAttr")) {
    salesAttr = *attr;
  } else {
    StoreSalesAttr();  // the unreadable text goes; what is pending in memory stays
  }
}

// "rewardQueue12" gives 12; "rewardQueue07" and "rewardQueue3x" give nothing, and neither does a
// number too large for size_t, which from_chars reports as an error.
std::optional<std::size_t> DialogManager::RewardQueueIndex(const std::string& key) {
  static const std::string prefix = "rewardQueue";
  // The size check also guarantees a character after the prefix, so reading *first below is valid.
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const char* first = key.data() + prefix.size();
  const char* last = key.data() + key.size();
  if (*first == '0' && last - first > 1) return std::nullopt;
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(first, last, index);
  if (error != std::errc() || end != last) return std::nullopt;
  return index;
}

void DialogManager::LoadRewardQueue() {
  // Every stored position, however long the queue grew: a reward saved at position 6 or beyond is still owed.
  std::vector<std::pair<std::size_t, std::string>> stored;
  // The matching keys are gathered first, which keeps the removals below out of this walk.
  for (const std::string& key : SaveFile::Store().Keys()) {
    if (const std::optional<std::size_t> index = RewardQueueIndex(key)) stored.emplace_back(*index, key);
  }
  // Sorted by the parsed number: sorted as text, "rewardQueue10" would come before "rewardQueue2".
  std::sort(stored.begin(), stored.end());
  for (const auto& [index, key] : stored) {
    const auto json = SaveFile::GetClass<nlohmann::ordered_json>(key, nullptr);
    if (std::optional<DialogAttr> attr = ReadStored(json, ::DialogType::Reward, key)) {
      // The file mirrors what is still queued from before the app went away: that entry is not queued twice.
      if (!IsRewardQueued(attr->item)) rewardQueue.push_back(*attr);
    }
    // Removed whether or not the record was taken, so a dropped one does not return at the next
    // load. With nothing queued in memory, records at 0, 2 and 5 of which 2 is unreadable end up
    // rewritten at 0 and 1.
    SaveFile::Remove(key);
  }
  std::string names;
  for (const DialogAttr& attr : rewardQueue) {
    if (!names.empty()) names += ',';
    names += attr.item != nullptr ? attr.item->ItemNameOneLine() : std::string("-");
  }
  Log::Info("LoadRewardQueue: " + std::to_string(rewardQueue.size()) + " [" + names + "]");
  // The keys just read are gone; written back at once, so a queue that waits for its turn (the market out of view,
  // another announcement first) survives the next save of the file and the app's quit.
  SaveRewardQueue();
}

// Compares addresses: two entries match only when they point to the same Item object.
bool DialogManager::IsRewardQueued(const Item* item) const {
  return std::any_of(rewardQueue.begin(), rewardQueue.end(),
                     [item](const DialogAttr& attr) { return attr.item == item; });
}

void DialogManager::LoadReviewQueue() {
  if (!SaveFile::ContainsKey("reviewQueue")) return;
  const auto stored = SaveFile::GetList<nlohmann::ordered_json>("reviewQueue", nullptr);
  if (stored == nullptr) {
    StoreReviewQueue();  // the unreadable text goes; what is queued in memory stays
    return;
  }
  std::deque<DialogAttr> loaded;
  for (std::size_t i = 0; i < stored->size(); ++i) {
    const std::string where = "reviewQueue[" + std::to_string(i) + "]";
    if (std::optional<DialogAttr> attr = ReadStored((*stored)[i], ::DialogType::Review, where)) {
      loaded.push_back(*attr);
    }
  }
  // When nothing was dropped the stored list already equals the loaded one, and no write is
  // needed.
  const bool droppedAny = loaded.size() != stored->size();
  // Replaces the queue in memory where LoadRewardQueue appends, so loading twice does not double
  // the requests.
  reviewQueue = std::move(loaded);
  if (droppedAny) StoreReviewQueue();
}

void DialogManager::SaveRewardQueue() {
  for (std::size_t i = 0; i < rewardQueue.size(); ++i) {
    SaveFile::SetClass(RewardQueueKey(i), rewardQueue[i].ToJson(Items()));
  }
  SaveFile::Save();
}

// A record reset to zero is stored like any other; it loads as valid, and ShowSales passes over
// counts below 1.
void DialogManager::StoreSalesAttr() {
  SaveFile::SetClass("salesAttr", salesAttr.ToJson(Items()));
  SaveFile::Save();
}

// The whole list is rewritten each time, even when empty, so a request already shown does not come
// back at the next load.
void DialogManager::StoreReviewQueue() {
  std::vector<nlohmann::ordered_json> entries;
  entries.reserve(reviewQueue.size());
  for (const DialogAttr& attr : reviewQueue) entries.push_back(attr.ToJson(Items()));
  SaveFile::SetList("reviewQueue", entries);
  SaveFile::Save();
}

void DialogManager::OnStart() {
  if (GemShopObj != nullptr) {
    GemShopObj->SetActive(false);
    GemShopObj->localScale = {1.0f, 1.0f};
  }
}

namespace {

// An object stays active through its shrink animation, so a closing dialog still counts as up.
bool Up(const DialogBase* dialog) { return dialog != nullptr && dialog->gameObject().activeSelf(); }

void Celebrate() {
  if (ConfettiManager* confetti = ConfettiManager::Instance(); confetti != nullptr) confetti->Confetti();
}

}  // namespace

bool DialogManager::IsShowingAnnouncement() const {
  return Up(saleDialog) || Up(rewardDialog) || Up(reviewDialog);
}

void DialogManager::DequeueDialogQueue() {
  const TabPanelManager* tabs = TabPanelManager::Instance();
  if (tabs == nullptr || !tabs->isSaleScene()) return;
  if (IsShowingAnnouncement()) return;
  // Each call returns true when it took the turn, and the short circuit then skips the rest, so
  // one call hands over at most one announcement.
  if (ShowSales() || ShowNextReward() || ShowNextReview()) return;
  Log::Info("Queueはありません");
}

// The record stays stored while the dialog is up and its coins fly: it is cleared by what the dialog credits.
bool DialogManager::ShowSales() {
  if (salesAttr.salesNum < 1) return false;
  // A sum on its way to the counter is not shown again; sales added since wait for it to land.
  if (saleDialog != nullptr && saleDialog->IsSettling()) return false;
  setPnl(salesAttr);  // without its dialog only the error line: the sum stays the player's
  return true;
}

void DialogManager::SalesCredited(const DialogAttr& paid) {
  // With 5 sales worth 900 pending and 3 worth 600 paid, 2 worth 300 remain. A paid count that
  // reaches the pending one means nothing was added meanwhile, and the record is cleared whole.
  if (paid.salesNum >= salesAttr.salesNum) {
    salesAttr.ResetSales();
  } else {
    // The shown sum may have stopped at the 32-bit limit while the count went on: the rest is never below 0.
    salesAttr.setSales(salesAttr.salesNum - paid.salesNum,
                       std::max<std::int32_t>(0, salesAttr.salesTotalValue - paid.salesTotalValue));
  }
  StoreSalesAttr();
  // ShowSales holds back sales added while the paid sum was settling, so they are asked for again
  // here.
  if (salesAttr.salesNum >= 1) DequeueDialogQueue();
}

bool DialogManager::ShowNextReward() {
  if (rewardQueue.empty()) return false;
  Log::Info("rewardQueue.Count:" + std::to_string(rewardQueue.size()));
  // A copy, because pop_front destroys the queued element while setPnl still needs the record.
  const DialogAttr front = rewardQueue.front();
  if (rewardDialog == nullptr) {
    setPnl(front);  // only the error line: the entry stays queued
    return true;
  }
  rewardQueue.pop_front();
  const ItemManager* items = ItemManager::Instance();
  const std::int32_t id = Items().ItemId(front.item);
  const bool rewarded = items != nullptr && std::find(items->rewardedItemList.begin(), items->rewardedItemList.end(),
                                                      id) != items->rewardedItemList.end();
  if (!rewarded) {
    setPnl(front);
    Celebrate();
  }
  SaveRewardQueue();
  return true;
}

bool DialogManager::ShowNextReview() {
  if (reviewQueue.empty()) return false;
  const DialogAttr front = reviewQueue.front();
  // The entry is popped only after a dialog has accepted it; without one it stays queued and
  // stored, and the turn still ends.
  if (!setPnl(front)) return true;
  reviewQueue.pop_front();
  Celebrate();
  StoreReviewQueue();
  return true;
}

bool DialogManager::setPnl(const DialogAttr& da) {
  switch (da.DialogType) {
    case DialogType::Sales:
      if (saleDialog == nullptr) break;
      saleDialog->Initialize(da);
      return true;
    case DialogType::Reward:
      if (rewardDialog == nullptr) break;
      rewardDialog->Initialize(da);
      return true;
    case DialogType::Review:
      if (reviewDialog == nullptr) break;
      reviewDialog->Initialize(da);
      return true;
  }
  // Reached when the matching dialog is null, since each successful case returns from inside the
  // switch.
  Log::Error("DialogManager: no dialog to show an announcement of type " +
             std::to_string(static_cast<int>(da.DialogType)) + "; it stays queued");
  return false;
}
