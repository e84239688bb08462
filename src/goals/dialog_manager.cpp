#include "goals/dialog_manager.h"

#include <algorithm>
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

void DialogManager::AddSalesAttr(const Item* item) {
  salesAttr.salesNum = SaturatingInt32::Add(salesAttr.salesNum, 1);
  const PlayerParameter* player = PlayerParameter::Instance();
  const std::int32_t factor = player != nullptr ? player->multiplySalesValue.Value() : 1;
  const std::int32_t value = item != nullptr ? item->Value() : 0;
  salesAttr.salesTotalValue = SaturatingInt32::Add(salesAttr.salesTotalValue, SaturatingInt32::Multiply(value, factor));
  StoreSalesAttr();
}

void DialogManager::LoadSalesAttr() {
  if (!SaveFile::ContainsKey("salesAttr")) return;
  const auto json = SaveFile::GetClass<nlohmann::ordered_json>("salesAttr", nullptr);
  if (std::optional<DialogAttr> attr = DialogAttr::FromJson(json, Items(), "salesAttr")) salesAttr = *attr;
}

void DialogManager::LoadRewardQueue() {
  for (int i = 0; i < kRewardQueueKeysRead; ++i) {
    const std::string key = RewardQueueKey(static_cast<std::size_t>(i));
    if (!SaveFile::ContainsKey(key)) continue;
    const auto json = SaveFile::GetClass<nlohmann::ordered_json>(key, nullptr);
    std::optional<DialogAttr> attr = DialogAttr::FromJson(json, Items(), key);
    // A reward for goods the catalogue no longer has cannot be shown or granted.
    if (attr && attr->item != nullptr) {
      // The file mirrors what is still queued from before the app went away: that entry is not queued twice.
      if (!IsRewardQueued(attr->item)) rewardQueue.push_back(*attr);
    } else {
      Log::Warning("\"" + key + "\": 報酬の記録にアイテムがないので捨てます");
    }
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

bool DialogManager::IsRewardQueued(const Item* item) const {
  return std::any_of(rewardQueue.begin(), rewardQueue.end(),
                     [item](const DialogAttr& attr) { return attr.item == item; });
}

void DialogManager::LoadReviewQueue() {
  if (!SaveFile::ContainsKey("reviewQueue")) return;
  const auto stored = SaveFile::GetList<nlohmann::ordered_json>("reviewQueue", nullptr);
  if (stored == nullptr) return;
  std::deque<DialogAttr> loaded;
  for (const nlohmann::ordered_json& json : *stored) {
    std::optional<DialogAttr> attr = DialogAttr::FromJson(json, Items(), "reviewQueue");
    if (!attr) return;
    loaded.push_back(*attr);
  }
  reviewQueue = std::move(loaded);
}

void DialogManager::SaveRewardQueue() {
  for (std::size_t i = 0; i < rewardQueue.size(); ++i) {
    SaveFile::SetClass(RewardQueueKey(i), rewardQueue[i].ToJson(Items()));
  }
  SaveFile::Save();
}

void DialogManager::StoreSalesAttr() {
  SaveFile::SetClass("salesAttr", salesAttr.ToJson(Items()));
  SaveFile::Save();
}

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
  if (ShowSales() || ShowNextReward() || ShowNextReview()) return;
  Log::Info("Queueはありません");
}

bool DialogManager::ShowSales() {
  if (salesAttr.salesNum < 1) return false;
  // Without its dialog the record stays: the sum is the player's money.
  if (!setPnl(salesAttr)) return true;
  salesAttr.ResetSales();
  StoreSalesAttr();
  return true;
}

bool DialogManager::ShowNextReward() {
  if (rewardQueue.empty()) return false;
  Log::Info("rewardQueue.Count:" + std::to_string(rewardQueue.size()));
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
  Log::Error("DialogManager: no dialog to show an announcement of type " +
             std::to_string(static_cast<int>(da.DialogType)) + "; it stays queued");
  return false;
}
