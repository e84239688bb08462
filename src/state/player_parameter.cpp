/*
 * Loads the player's counters from the save and then keeps the save, the labels and the scene
 * objects in step with them. OnStart loads first, letting a running tutorial reset most values,
 * and attaches the listeners afterwards. From then on an operation on an observable counter only
 * sets its value, and the listener stores it and refreshes what depends on it. The capacity level
 * is a plain integer without a listener, so the methods that raise it update the bag cells
 * themselves. Other managers are looked up at each use and skipped when absent.
 */
#include "state/player_parameter.h"

#include <algorithm>

#include "catalogue/area_data_base.h"
#include "catalogue/area_manager.h"
#include "catalogue/item_manager.h"
#include "catalogue/toritate_anim.h"
#include "goals/dialog_manager.h"
#include "market/sale_box_manager.h"
#include "market/shopper_manager.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "presentation/digit.h"
#include "state/saturating_int32.h"
#include "state/save_store.h"
#include "tutorial/tutrial_manager.h"

std::int32_t PlayerParameter::CapacityOfItemBox() const {
  // Level 1 adds nothing: with an initial capacity of 20 and 5 cells a level, level 4 gives 20 + 5
  // * 3 = 35, unless the maximum is lower.
  const std::int32_t added = SaturatingInt32::Multiply(addCapacityNum, SaturatingInt32::Add(capacityLevel, -1));
  return std::min(SaturatingInt32::Add(initialCapacityOfItemBox, added), maxCapacityOfItemBox);
}

void PlayerParameter::AddMoney(std::int32_t addNum) {
  // The product saturates before the sum does, so neither step can wrap. With a factor of 2, a
  // sale of 30 adds 60.
  money.SetValue(SaturatingInt32::Add(money.Value(), SaturatingInt32::Multiply(addNum, multiplySalesValue.Value())));
}

void PlayerParameter::AddMoneySaleDialog(std::int32_t addNum) {
  money.SetValue(SaturatingInt32::Add(money.Value(), addNum));
}

void PlayerParameter::AddGem(std::int32_t addNum) { gem.SetValue(SaturatingInt32::Add(gem.Value(), addNum)); }

void PlayerParameter::AddSaleBoxCapacity(std::int32_t addNum) {
  saleBoxCapacity.SetValue(SaturatingInt32::Add(saleBoxCapacity.Value(), addNum));
}

void PlayerParameter::AddCapacityLevel(std::int32_t addNum) {
  capacityLevel = SaturatingInt32::Add(capacityLevel, addNum);
  // No listener watches this field, so it is stored here, before the bag cells are set to the new
  // level.
  SaveStore::SetInt("capacityLevel", capacityLevel);
  if (ItemManager* items = ItemManager::Instance(); items != nullptr) items->SetItemBoxCell();
}

void PlayerParameter::MaximizeCapacityLevel() {
  // CapacityOfItemBox still holds the result at maxCapacityOfItemBox, however high the level is.
  capacityLevel = 99;
  if (ItemManager* items = ItemManager::Instance(); items != nullptr) items->SetItemBoxCell();
}

void PlayerParameter::AddGetItemYield() { getItemYield.SetValue(SaturatingInt32::Add(getItemYield.Value(), 1)); }

void PlayerParameter::AddNumOfCollector() {
  numOfCollector.SetValue(SaturatingInt32::Add(numOfCollector.Value(), 1));
}

void PlayerParameter::GetLuckyItem() { hasLuckyItem.SetValue(true); }

// The collection yield is the one counter a tutorial start keeps; "capacityLevel" is reset in memory only and
// stays stored as it was.
void PlayerParameter::ResetParameter() {
  // When LoadParameter calls this at start, no listener is attached yet, so these values reach the
  // save only once AttachReactions runs. Called later, each real change is stored at once.
  saleBoxNum.SetValue(initialSaleBoxNum);
  saleBoxCapacity.SetValue(initialSaleBoxCapacity);
  money.SetValue(initialMoney);
  gem.SetValue(initialGem);
  openedPlaceNum.SetValue(1);
  capacityLevel = 1;
  numOfCollector.SetValue(1);
  multiplySalesValue.SetValue(1);
  hasLuckyItem.SetValue(false);
}

void PlayerParameter::MaximizeRewardParameter() {
  // Without a catalogue the count is 0: the capacity then goes to its initial value and the loops
  // do nothing.
  const std::int32_t districts =
      areaDataBase != nullptr ? static_cast<std::int32_t>(areaDataBase->AreaList().size()) : 0;
  saleBoxCapacity.SetValue(SaturatingInt32::Add(initialSaleBoxCapacity, districts));
  // The yield grows from its present value, while the capacity above is set from its initial one.
  // With 5 districts, a second call adds another 5 to the yield but leaves the capacity as it is.
  for (std::int32_t i = 0; i < districts; ++i) AddGetItemYield();
  if (ShopperManager* shoppers = ShopperManager::Instance(); shoppers != nullptr) {
    for (std::int32_t i = 0; i < districts; ++i) shoppers->ReduceShopperInterval(0.0F);
  }
}

void PlayerParameter::ResetRewardParameter() {
  saleBoxCapacity.SetValue(initialSaleBoxCapacity);
  getItemYield.SetValue(0);
  if (ShopperManager* shoppers = ShopperManager::Instance(); shoppers != nullptr) {
    shoppers->intervalToGenerateShopper = shoppers->initialIntervalToGenerateShopper;
    // The interval is assigned directly, outside the counters' listeners, so it needs its own save
    // call.
    shoppers->SaveShopperInterval();
  }
}

void PlayerParameter::LoadParameter() {
  // The keys must match those the listeners in AttachReactions write; some differ from the field
  // names, such as "openedPlace" for openedPlaceNum.
  saleBoxNum.SetValue(SaveStore::GetInt("saleBoxNum", initialSaleBoxNum));
  saleBoxCapacity.SetValue(SaveStore::GetInt("maxNumOfItemsInSaleBox", initialSaleBoxCapacity));
  money.SetValue(SaveStore::GetInt("money", initialMoney));
  gem.SetValue(SaveStore::GetInt("gem", initialGem));
  openedPlaceNum.SetValue(SaveStore::GetInt("openedPlace", 1));
  capacityLevel = SaveStore::GetInt("capacityLevel", 1);
  // With nothing stored, the yield keeps the value it already has, as there is no separate initial
  // field for it.
  getItemYield.SetValue(SaveStore::GetInt("getItemYield", getItemYield.Value()));
  numOfCollector.SetValue(SaveStore::GetInt("numOfCollector", 1));
  multiplySalesValue.SetValue(SaveStore::GetInt("multiplySalesValue", 1));
  hasLuckyItem.SetValue(SaveStore::GetFlag("hasLuckyItem", false));
  if (ShopperManager* shoppers = ShopperManager::Instance(); shoppers != nullptr) shoppers->LoadShopperInterval();
  const TutrialManager* tutorial = TutrialManager::Instance();
  // The reset must follow the loading, or the stored values would overwrite it.
  if (tutorial != nullptr && tutorial->isTutrial()) ResetParameter();
  // The cells come last because their number depends on the capacity level, which the reset may
  // just have changed.
  if (ItemManager* items = ItemManager::Instance(); items != nullptr) {
    items->GenerateItemBoxCell();
    items->SetItemBoxCell();
  }
  ShowDebugText();
}

void PlayerParameter::ShowDebugText() {
  if (debugText == nullptr) return;
  debugText->text = "アイテムボックス数:" + std::to_string(saleBoxNum.Value()) + "\nアイテムボックスの容量:" +
                    std::to_string(saleBoxCapacity.Value()) + "\n開放済み地域数:" +
                    std::to_string(openedPlaceNum.Value());
}

std::string PlayerParameter::MoneyText(std::int32_t value) { return Digit().ToKansuji(value) + "円"; }

std::string PlayerParameter::GemText(std::int32_t value) { return std::to_string(value); }

void PlayerParameter::OnStart() {
  // Loading must come first: a listener runs as soon as it is attached and would store the
  // unloaded values over the player's save.
  LoadParameter();
  AttachReactions();
}

void PlayerParameter::AttachReactions() {
  reactions_.Add(money.Subscribe([this](std::int32_t value) {
    if (moneyText != nullptr) moneyText->text = MoneyText(value);
    SaveStore::SetInt("money", value);
  }));
  // This subscription stays out of reactions_ so that it can be dropped alone once the goal is
  // passed, while the money label and the save keep following.
  reviewWatch_ = money.Subscribe([this](std::int32_t value) { CheckReviewGoal(value); });
  // The first call came inside Subscribe, before the subscription was ours to drop.
  if (reviewGoalPassed_) reviewWatch_.Reset();
  reactions_.Add(gem.Subscribe([this](std::int32_t value) {
    for (Text* label : gemTexts) {
      if (label != nullptr) label->text = GemText(value);
    }
    SaveStore::SetInt("gem", value);
  }));
  reactions_.Add(saleBoxNum.Subscribe([this](std::int32_t value) {
    SaveStore::SetInt("saleBoxNum", value);
    if (SaleBoxManager* mats = SaleBoxManager::Instance(); mats != nullptr) mats->SetSaleBoxes();
    ShowDebugText();
  }));
  reactions_.Add(saleBoxCapacity.Subscribe([this](std::int32_t value) {
    SaveStore::SetInt("maxNumOfItemsInSaleBox", value);
    ShowDebugText();
  }));
  reactions_.Add(openedPlaceNum.Subscribe([this](std::int32_t value) {
    SaveStore::SetInt("openedPlace", value);
    if (AreaManager* areas = AreaManager::Instance(); areas != nullptr) areas->SetPlaceButtons();
    ShowDebugText();
  }));
  reactions_.Add(getItemYield.Subscribe([](std::int32_t value) { SaveStore::SetInt("getItemYield", value); }));
  reactions_.Add(numOfCollector.Subscribe([](std::int32_t value) {
    SaveStore::SetInt("numOfCollector", value);
    const ItemManager* items = ItemManager::Instance();
    if (items != nullptr && items->toritateAnim != nullptr) items->toritateAnim->SetCollecter();
  }));
  reactions_.Add(multiplySalesValue.Subscribe([this](std::int32_t value) {
    SaveStore::SetInt("multiplySalesValue", value);
    // Only the factor 2 swaps the two objects; at another value both stay as they are.
    if (value != 2) return;
    if (normalSabu != nullptr) normalSabu->SetActive(false);
    if (goldSabu != nullptr) goldSabu->SetActive(true);
  }));
  reactions_.Add(hasLuckyItem.Subscribe([this](bool owned) {
    SaveStore::SetFlag("hasLuckyItem", owned);
    // The charm is only ever switched on here; a false value is stored but does not hide it.
    if (owned && omamori != nullptr) omamori->SetActive(true);
  }));
}

// Asked once per start, the first time the money is above the goal; "reviewed" keeps it to once per installation.
void PlayerParameter::CheckReviewGoal(std::int32_t value) {
  // The money must exceed the goal: with a goal of 1000, 1000 does not count and 1001 does.
  if (reviewGoalPassed_ || value <= reviewGoal) return;
  // Set before the subscription is dropped, as AttachReactions reads this flag to learn that the
  // goal was passed during Subscribe itself.
  reviewGoalPassed_ = true;
  reviewWatch_.Reset();
  if (SaveStore::GetInt("reviewed", 0) == 1) return;
  SaveStore::SetInt("reviewed", 1);
  if (DialogManager* dialogs = DialogManager::Instance(); dialogs != nullptr) dialogs->EnqueueReview(reviewGoal);
}
