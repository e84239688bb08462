#include "market/background_manager.h"

#include "catalogue/area_manager.h"
#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "market/sale_box_manager.h"
#include "market/shopper_manager.h"
#include "platform/device_clock.h"
#include "platform/engine.h"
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
  // The first save waits for the next frame: the time away below is read from the one stored before this start.
  firstSave_ = engine().timers().After(0.0, [this] { SavelastOnAppTime(); }, TimeBase::Game, this);
  everySecond_ = engine().timers().Every(1.0, [this] { SavelastOnAppTime(); }, TimeBase::Game, this);
  if (ItemManager* items = ItemManager::Instance(); items != nullptr) items->LoadInBoxItemList();
  LoadElapsedSecond();
  Resume();
}

void BackgroundManager::OnAppPause(bool paused) {
  if (paused) {
    SavelastOnAppTime();
  } else {
    LoadElapsedSecond();
    Resume();
  }
}

void BackgroundManager::SavelastOnAppTime() {
  lastOnAppTime = engine().deviceClock().Now();
  SaveStore::SetString(kLastOnAppKey, SavedDateTime::ToText(lastOnAppTime));
}

// Time away during a fever counts for nothing: the fever's certain sales are not to be had offline.
void BackgroundManager::LoadElapsedSecond() {
  const DateTime now = engine().deviceClock().Now();
  lastOnAppTime = SaveStore::HasKey(kLastOnAppKey) ? SavedDateTime::FromText(SaveStore::GetString(kLastOnAppKey), now)
                                                   : now;
  elapsedSecond = now.SecondsSince(lastOnAppTime) * 0.5;
  if (const ShopperManager* shoppers = ShopperManager::Instance(); shoppers != nullptr && shoppers->IsFever()) {
    elapsedSecond = 0.0;
  }
}

// The purchases and bag goods earned while away are not settled here yet. The timed collection needs no catch-up of
// its own: restarted from its stored start, it comes back to the right remaining time or straight to its result.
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
  if (items != nullptr && items->itemBoxMode == ItemManager::ItemBoxMode::Yamikin) items->ResumeCountDown();
  if (mats != nullptr) {
    mats->UpdateSaleBoxContents();
    mats->SaveItemInSaleBox();
  }
  if (dialogs != nullptr) dialogs->DequeueDialogQueue();
}
