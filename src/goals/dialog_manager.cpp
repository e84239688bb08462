#include "goals/dialog_manager.h"

#include <memory>
#include <vector>

#include "catalogue/item.h"
#include "catalogue/item_data_base.h"
#include "platform/log.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"
#include "state/save_file.h"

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
      rewardQueue.push_back(*attr);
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

// Showing the announcements comes with the dialogs that show them.
void DialogManager::DequeueDialogQueue() {}
