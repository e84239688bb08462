#include "market/background_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/area_manager.h"
#include "catalogue/item_data_base.h"
#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "market/sale_box_manager.h"
#include "market/shopper_manager.h"
#include "platform/device_clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/timers.h"
#include "state/save_store.h"
#include "state/saved_date_time.h"
#include "tutorial/tutrial_manager.h"

namespace {

const char* const kLastOnAppKey = "lastOnAppTime";

}  // namespace

void BackgroundManager::OnStart() {
  const TutrialManager* tutorial = TutrialManager::Instance();
  if (tutorial == nullptr || tutorial->isTutrial()) return;
  everySecond_ = engine().timers().Every(1.0, [this] { SavelastOnAppTime(); }, TimeBase::Game, this);
  if (ItemManager* items = ItemManager::Instance(); items != nullptr) items->LoadInBoxItemList();
  LoadElapsedSecond();
  Resume();
  // Stored with the sales of the time away, in the same frame's writes: a start cut short after those writes must
  // not count the same time away again.
  SavelastOnAppTime();
}

void BackgroundManager::OnAppPause(bool paused) {
  if (paused) {
    SavelastOnAppTime();
    return;
  }
  // While the lessons run the way back settles nothing: no time away is sold off the mat the selling lesson waits
  // on, and the countdown the collection lesson holds still is not restarted from its start (it would run out at
  // once and take away the skip button the lesson points at).
  if (const TutrialManager* tutorial = TutrialManager::Instance(); tutorial == nullptr || !tutorial->isTutrial()) {
    LoadElapsedSecond();
    Resume();
    SavelastOnAppTime();  // with the sales it settled, as at the start
  }
}

void BackgroundManager::SavelastOnAppTime() {
  lastOnAppTime = engine().deviceClock().Now();
  // Saved every second: the text is made in room kept for it, and the store takes it into the room of the last one.
  SavedDateTime::WriteText(lastOnAppTime, lastOnAppText_);
  SaveStore::SetString(kLastOnAppKey, lastOnAppText_);
}

// Time away during a fever counts for nothing: the fever's certain sales are not to be had offline. A clock set
// back (the stored moment lies ahead) is no time away; an unreadable stored moment reads as now.
void BackgroundManager::LoadElapsedSecond() {
  const DateTime now = engine().deviceClock().Now();
  lastOnAppTime = now;
  if (SaveStore::HasKey(kLastOnAppKey)) {
    const std::string stored = SaveStore::GetString(kLastOnAppKey);
    if (const std::optional<DateTime> parsed = DateTime::ParseDisplayText(stored)) {
      lastOnAppTime = *parsed;
    } else {
      Log::Warning(std::string("\"") + kLastOnAppKey + "\": stored \"" + stored +
                   "\" is not a date-time; no time away is counted");
    }
  }
  elapsedSecond = std::max(0.0, now.SecondsSince(lastOnAppTime) * 0.5);
  if (const ShopperManager* shoppers = ShopperManager::Instance(); shoppers != nullptr && shoppers->IsFever()) {
    elapsedSecond = 0.0;
  }
}

// The timed collection needs no catch-up of its own: restarted from its stored start, it comes back to the right
// remaining time or straight to its result.
void BackgroundManager::Resume() {
  if (AreaManager* areas = AreaManager::Instance(); areas != nullptr) areas->LoadCurrentPlace();
  SaleBoxManager* mats = SaleBoxManager::Instance();
  if (mats != nullptr) mats->LoadSaleBoxItemDatas();
  DialogManager* dialogs = DialogManager::Instance();
  if (dialogs != nullptr) {
    dialogs->LoadSalesAttr();
    dialogs->LoadRewardQueue();
    dialogs->LoadReviewQueue();
  }
  ItemManager* items = ItemManager::Instance();
  if (items != nullptr) items->LoadSalesData();
  BuyInBulk();
  if (items != nullptr && items->itemBoxMode == ItemManager::ItemBoxMode::TreasureHunt) GenerateItemsInBulk();
  if (items != nullptr && items->itemBoxMode == ItemManager::ItemBoxMode::Yamikin) items->ResumeCountDown();
  if (mats != nullptr) {
    mats->UpdateSaleBoxContents();
    mats->SaveItemInSaleBox();
  }
  if (dialogs != nullptr) dialogs->DequeueDialogQueue();
}

std::int32_t BackgroundManager::NumOfPurchased() const {
  const ShopperManager* shoppers = ShopperManager::Instance();
  if (shoppers == nullptr || shoppers->probabilityToShopping <= 0.0F) return 0;
  const float secondsPerPurchase = shoppers->intervalToGenerateShopper / shoppers->probabilityToShopping;
  if (!(secondsPerPurchase > 0.0F)) return 0;
  const double purchases = std::trunc(elapsedSecond / static_cast<double>(secondsPerPurchase));
  // A clock moved years ahead at a fast spawn rate would overflow the count; the mats run out long before (the
  // sale below stops at the last unit on them).
  return static_cast<std::int32_t>(std::clamp(purchases, 0.0, static_cast<double>(INT32_MAX)));
}

void BackgroundManager::BuyInBulk() {
  SaleBoxManager* mats = SaleBoxManager::Instance();
  ItemManager* items = ItemManager::Instance();
  DialogManager* dialogs = DialogManager::Instance();
  if (mats == nullptr || items == nullptr || dialogs == nullptr || itemDataBase == nullptr) return;
  // Mats sell out in order: the first filled one is emptied before the next loses anything. Goods the catalogue no
  // longer has cannot be sold and stay on their mat.
  auto sellable = [this](const SaleBoxItemData& record) {
    return record.itemNum > 0 && itemDataBase->ItemById(record.itemId) != nullptr;
  };
  std::size_t mat = 0;
  for (std::int32_t left = NumOfPurchased(); left > 0; --left) {
    while (mat < mats->saleBoxItemDatas.size() && !sellable(mats->saleBoxItemDatas[mat])) ++mat;
    if (mat == mats->saleBoxItemDatas.size()) return;
    SaleBoxItemData& record = mats->saleBoxItemDatas[mat];
    const Item* item = itemDataBase->ItemById(record.itemId);
    items->AddSales(item);
    dialogs->AddSalesAttr(item);
    --record.itemNum;
  }
}

void BackgroundManager::GenerateItemsInBulk() {
  ItemManager* items = ItemManager::Instance();
  if (items == nullptr || !(items->generateItemInterval > 0.0F)) return;
  const double earned = std::trunc(elapsedSecond / static_cast<double>(items->generateItemInterval));
  const auto count =
      static_cast<std::int32_t>(std::clamp(earned, 0.0, static_cast<double>(items->MarginNumOfItemBox())));
  for (std::int32_t i = 0; i < count; ++i) items->GenerateItem(nullptr, true);
}
