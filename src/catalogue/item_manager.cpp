#include "catalogue/item_manager.h"

#include <algorithm>
#include <utility>

#include <cmath>
#include <string>

#include "catalogue/area_data_base.h"
#include "catalogue/area_manager.h"
#include "catalogue/get_item_box.h"
#include "catalogue/goto_gem_shop_dialog.h"
#include "catalogue/skip_collect_dialog.h"
#include "catalogue/toritate_anim.h"
#include "catalogue/item.h"
#include "catalogue/item_box.h"
#include "catalogue/item_controller.h"
#include "catalogue/item_data_base.h"
#include "catalogue/item_reference.h"
#include "catalogue/stored_item_records.h"
#include "goals/dialog_manager.h"
#include "market/belonging_view_manager.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/template_library.h"
#include "presentation/effect_manager.h"
#include "presentation/input_manager.h"
#include "presentation/sound_manager.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"
#include "state/save_file.h"
#include "state/saved_date_time.h"
#include "state/save_store.h"
#include "story/story_manager.h"
#include "tutorial/tab_panel_manager.h"
#include "tutorial/tutrial_manager.h"

namespace {

// The bag's key is used with SaveFile, the others with SaveStore. Renaming a key cuts the game off
// from what players already have stored under it.
const char* const kBelongingsKey = "DictSaveKey";
const char* const kLibraryKey = "libraryItemDictionary";
const char* const kSalesKey = "salesDictionary";
const char* const kRewardedKey = "rewardedItemList";
const char* const kBagKey = "currentInBoxItemList";
const char* const kStartKey = "startCountdownTime";
const char* const kResultKey = "getItemDictionary";
// Stored as the start time before any countdown was ever started.
const char* const kNeverStarted = "初回起動";
constexpr int kTapSe = 0;
constexpr int kFanfareSe = 4;
constexpr int kMarketBgm = 1;
constexpr int kSecondsPerDistrictStep = 30;

// Returns a copy, so the caller may change the map while walking the entries, as
// SalesGoalResetDebug does.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const ObservableMap<K, V>& map) {
  return std::vector<std::pair<K, V>>(map.begin(), map.end());
}

// Builds a separate map, so the loaders that assign it replace the zero-filled map as a whole
// instead of merging into it.
template <class K, class V>
ObservableMap<K, V> MapOf(const std::vector<std::pair<K, V>>& entries) {
  ObservableMap<K, V> map;
  for (const auto& [k, v] : entries) map.Add(k, v);
  return map;
}

// An empty cell is recognised by its object's name alone. The placeholder's object must therefore
// carry "empty" in its name, and goods names, which GenerateItem gives to their cells, must not.
bool IsPlaceholder(const ItemController* cell) {
  return cell->gameObject().name().find("empty") != std::string::npos;
}

// The static instance lives until the program ends, so the reference handed out by Items() stays
// valid.
const ItemDataBase& NoCatalogue() {
  static const ItemDataBase none;
  return none;
}

}  // namespace

// Gives a catalogue even when none is set, so callers can use the result without a null check; the
// error is logged on each such call.
const ItemDataBase& ItemManager::Items() const {
  if (itemDataBase != nullptr) return *itemDataBase;
  Log::Error("ItemManager: itemDataBase is not set");
  return NoCatalogue();
}

// ---- start ----

void ItemManager::OnStart() {
  InitializeBelongingItemData();
  InitializeSalesData();
  const TutrialManager* tutorial = TutrialManager::Instance();
  // In the tutorial the stored progress is not read, and the zeros filled in above are what the
  // player starts with.
  if (tutorial == nullptr || !tutorial->isTutrial()) {
    LoadLibraryItemData();
    LoadSalesData();
    LoadRewardedItemList();
    LoadBelongingItemData();
  }
  // Comes after the loads, so restoring the belongings at the start does not set off the handler
  // that writes them back.
  AttachBelongingsSaving();
  // Emptied before subscribing, so running this again does not leave one press calling GetItem
  // twice.
  collectionButtons_.Clear();
  if (getItemButton != nullptr) collectionButtons_.Add(getItemButton->onPress.Subscribe([this] { GetItem(); }));
  if (skipButton != nullptr) collectionButtons_.Add(skipButton->onPress.Subscribe([this] { OnSkipPressed(); }));
}

// Fills an empty map only. A stored map that lacks some goods is left as it is: NumOfItems reads 0
// for them and AddNumOfItems creates their entry on the first gain.
void ItemManager::InitializeBelongingItemData() {
  if (!numOfItemDictionary.Empty()) return;
  for (const Item* item : Items().ItemLists()) numOfItemDictionary.Add(item, 0);
}

void ItemManager::InitializeSalesData() {
  if (salesDictionary.Empty()) {
    const auto count = static_cast<std::int32_t>(Items().ItemLists().size());
    for (std::int32_t id = 0; id < count; ++id) salesDictionary.Add(id, 0);
  }
  ValidateSalesData();
}

// Gives a zero to each catalogue id without a tally and leaves the others alone. With three goods
// and stored tallies for ids 0 and 2, only id 1 is added.
void ItemManager::ValidateSalesData() {
  const auto count = static_cast<std::int32_t>(Items().ItemLists().size());
  for (std::int32_t id = 0; id < count; ++id) {
    if (!salesDictionary.Contains(id)) salesDictionary.Add(id, 0);
  }
}

// Only a changed count of goods already listed is written; adding or removing entries is not.
void ItemManager::AttachBelongingsSaving() {
  belongingsSaving_.Clear();
  belongingsSaving_.Add(numOfItemDictionary.onReplace.Subscribe([this](const Item*, std::int32_t, std::int32_t) {
    if (BelongingViewManager* view = BelongingViewManager::Instance(); view != nullptr) view->UpdateBelongingItemButton();
    SaveBelongings();
    SaveStore::Flush();
  }));
}

// ---- loading ----

void ItemManager::LoadLibraryItemData() {
  // When nothing can be read, the map keeps its present content.
  if (auto stored = StoredItemRecords::ReadIdFlags(kLibraryKey, Items())) libraryItemDictionary = MapOf(*stored);
}

void ItemManager::LoadSalesData() {
  if (auto stored = StoredItemRecords::ReadIdCounts(kSalesKey, Items())) salesDictionary = MapOf(*stored);
  // The stored map has just replaced the zeros, so ids it does not mention need their entry again.
  InitializeSalesData();
}

void ItemManager::LoadRewardedItemList() {
  // Unlike the maps, which keep their content when nothing is read, this list becomes empty.
  rewardedItemList = StoredItemRecords::ReadIdList(kRewardedKey, Items()).value_or(std::vector<std::int32_t>{});
}

void ItemManager::LoadBelongingItemData() {
  if (auto stored = StoredItemRecords::ReadItemCounts(kBelongingsKey, Items())) {
    numOfItemDictionary = MapOf(*stored);
    if (BelongingViewManager* view = BelongingViewManager::Instance(); view != nullptr) view->UpdateBelongingItemButton();
  }
  // Has an effect only if the map is empty by now, for example when the stored record yielded no
  // entries.
  InitializeBelongingItemData();
}

// ---- saving ----

void ItemManager::SaveBelongings() {
  const ItemDataBase& items = Items();
  // Pointers mean nothing in the next run, so each key is written as a reference resolved through
  // the catalogue. The flush is left to the replacement handler that calls this.
  SaveStore::SetDictionaryRecord<const Item*, std::int32_t>(
      kBelongingsKey, Entries(numOfItemDictionary),
      [&items](const Item* const& item) { return ItemReference::ToJson(item, items); });
}

void ItemManager::SaveLibrary() {
  SaveStore::SetDictionaryRecord<std::int32_t, bool>(kLibraryKey, Entries(libraryItemDictionary));
  SaveStore::Flush();
}

void ItemManager::SaveSales() {
  SaveStore::SetDictionaryRecord<std::int32_t, std::int32_t>(kSalesKey, Entries(salesDictionary));
  SaveStore::Flush();
}

// ---- belongings, library, sales ----

void ItemManager::AddNumOfItems(const Item* item, std::int32_t addNum) {
  if (const std::int32_t* held = numOfItemDictionary.TryGet(item)) {
    // The saturating sum stops at the 32-bit limit, so a huge stock cannot wrap round to a
    // negative count.
    numOfItemDictionary.Set(item, SaturatingInt32::Add(*held, addNum));
  } else {
    numOfItemDictionary.Add(item, addNum);
  }
}

// Stores the number as given, without a range check, so the caller has to keep it at zero or
// above. RemoveItems does so by taking no more than is held.
void ItemManager::SetNumOfItems(const Item* item, std::int32_t setNum) { numOfItemDictionary.Set(item, setNum); }

std::int32_t ItemManager::NumOfItems(const Item* item) const {
  const std::int32_t* held = numOfItemDictionary.TryGet(item);
  return held != nullptr ? *held : 0;
}

// Goods that are already known simply get the same true again, and the record is written each
// time.
void ItemManager::AddLibraryItem(std::int32_t itemID) {
  libraryItemDictionary.Set(itemID, true);
  SaveLibrary();
}

void ItemManager::AddSales(const Item* item) {
  const std::int32_t id = Items().ItemId(item);
  // A tally under -1 would be stored and read back as broken: goods outside the catalogue are not counted.
  if (id < 0) {
    Log::Error("AddSales: カタログにないアイテムの売上は数えません: " + (item != nullptr ? item->ItemNameOneLine() : "-"));
    return;
  }
  const std::int32_t* sold = salesDictionary.TryGet(id);
  // An id without a tally counts from 0, so its first sale makes it 1.
  salesDictionary.Set(id, SaturatingInt32::Add(sold != nullptr ? *sold : 0, 1));
  SaveSales();
  Log::Info("AddSales:" + item->ItemNameOneLine());
  // Tested after the tally is raised. With a goal of 100, the step from 99 to 100 queues the
  // reward, and at 101 the test for equality no longer holds.
  if (!SalesGoal(item)) return;
  if (DialogManager* dialogs = DialogManager::Instance(); dialogs != nullptr) dialogs->EnqueueReward(item);
}

bool ItemManager::SalesGoal(const Item* item) const {
  const std::int32_t* sold = salesDictionary.TryGet(Items().ItemId(item));
  return item != nullptr && sold != nullptr && *sold == item->SalesGoal();
}

bool ItemManager::FulfillSalesGoal(const Item* item) const {
  const std::int32_t* sold = salesDictionary.TryGet(Items().ItemId(item));
  return item != nullptr && sold != nullptr && *sold >= item->SalesGoal();
}

// An id enters the list once at the most, however often its reward is reported; the record is
// written either way.
void ItemManager::AddRewardedItemList(const Item* item) {
  const std::int32_t id = Items().ItemId(item);
  if (std::find(rewardedItemList.begin(), rewardedItemList.end(), id) == rewardedItemList.end()) {
    rewardedItemList.push_back(id);
  }
  SaveStore::SetListRecord(kRewardedKey, rewardedItemList);
}

// ---- the bag ----

std::int32_t ItemManager::ExistingItemCount() const {
  std::int32_t count = 0;
  for (const ItemController* cell : currentInBoxItemControllerList) count += IsPlaceholder(cell) ? 0 : 1;
  return count;
}

// Placeholders leave their place free: capacity 10 with 4 goods and 3 placeholders gives 6.
// Without a player the capacity counts as 0, so the result is zero or negative and MaximizeItemBox
// adds nothing.
std::int32_t ItemManager::MarginNumOfItemBox() const {
  const PlayerParameter* player = PlayerParameter::Instance();
  const std::int32_t capacity = player != nullptr ? player->CapacityOfItemBox() : 0;
  return capacity - ExistingItemCount();
}

// Returns null on failure, and callers test for that before they touch the two bag lists, which
// keeps the lists parallel.
ItemController* ItemManager::CreateCell(const std::string& templateName) {
  if (itemBox == nullptr) {
    Log::Error("ItemManager: itemBox is not set; the bag cannot hold goods");
    return nullptr;
  }
  GameObject* copy = engine().templates().Instantiate(templateName, *itemBox);
  if (copy == nullptr) return nullptr;
  ItemController* cell = copy->GetComponent<ItemController>();
  if (cell == nullptr) {
    Log::Error("ItemManager: the template \"" + templateName + "\" has no ItemController");
    // The copy already stands in the bag's container, so it is removed rather than left there as a
    // cell that no list knows.
    copy->Destroy();
  }
  return cell;
}

// Null goods ask for a random pick from the current area. With overwiriteEmpty the first
// placeholder is replaced; otherwise, or if there is none, the cell goes to the end.
void ItemManager::GenerateItem(const Item* item, bool overwiriteEmpty) {
  const PlayerParameter* player = PlayerParameter::Instance();
  if (player == nullptr || ExistingItemCount() >= player->CapacityOfItemBox()) return;
  const ItemBox* box = itemBox != nullptr ? itemBox->GetComponent<ItemBox>() : nullptr;
  const InputManager* input = InputManager::Instance();
  // Nothing is added while the button is held with the pointer over the bag, the state in which
  // entering a cell picks it up.
  if (box != nullptr && box->isEnter && input != nullptr && input->isButtonDown) return;
  if (item == nullptr) {
    const std::vector<const Item*> candidates =
        areaManager != nullptr ? Items().AreaItemList(areaManager->currentAreaName) : std::vector<const Item*>{};
    if (candidates.empty()) {
      Log::Info("アイテムが設定されていません");
      return;
    }
    // The upper bound must be exclusive: three candidates give index 0, 1 or 2. Rarity carries no
    // weight here, unlike in RoteryItems.
    item = candidates[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(candidates.size())))];
  }
  ItemController* cell = CreateCell(Items().itemController);
  if (cell == nullptr) return;

  auto placeholder = std::find_if(currentInBoxItemControllerList.begin(), currentInBoxItemControllerList.end(),
                                  [](const ItemController* c) { return IsPlaceholder(c); });
  if (overwiriteEmpty && placeholder != currentInBoxItemControllerList.end()) {
    // The same position serves both lists, so the new cell and its goods stay paired.
    const auto p = static_cast<std::size_t>(placeholder - currentInBoxItemControllerList.begin());
    GameObject& old = (*placeholder)->gameObject();
    // The placeholder's own place among the children: cells destroyed earlier in this frame are still there.
    cell->gameObject().SetSiblingIndex(old.SiblingIndex());
    currentInBoxItemControllerList[p] = cell;
    currentInBoxItemList[p] = item;
    old.Destroy();
  } else {
    currentInBoxItemControllerList.push_back(cell);
    currentInBoxItemList.push_back(item);
  }
  cell->gameObject().SetName(item->ItemName());
  cell->Initialize(item);
  // The lambda holds a handle instead of this, because a cell may still report an entry when the
  // manager is gone; the handle then yields null and nothing happens.
  auto self = GameObject::HandleOf(this);
  cell->Keep(cell->onPointerEnter.Subscribe([self](ItemController& entered) {
    if (ItemManager* manager = self.Get()) manager->PickUp(entered);
  }));
  SaveCurrentInBoxItemList();
}

// Runs whenever the pointer enters a cell, but takes the goods only while the button is held, so
// mere hovering leaves the bag alone.
void ItemManager::PickUp(ItemController& cell) {
  const InputManager* input = InputManager::Instance();
  if (input == nullptr || !input->isButtonDown) return;
  // A destroyed cell can stay around until the frame ends, and a second entry must not count its
  // unit again.
  if (IsPlaceholder(&cell) || cell.gameObject().IsDestroyed()) return;
  auto found = std::find(currentInBoxItemControllerList.begin(), currentInBoxItemControllerList.end(), &cell);
  if (found == currentInBoxItemControllerList.end()) return;
  const auto p = static_cast<std::size_t>(found - currentInBoxItemControllerList.begin());
  const Item* item = cell.item;
  // The goods fly off to the market tab, where they will be sold.
  if (EffectManager* effects = EffectManager::Instance(); effects != nullptr) {
    if (GameObject* marketTab = EffectManager::MarketTab(); marketTab != nullptr) {
      effects->Jump(cell.gameObject(), *marketTab, &cell.gameObject(), true, true);
    }
  }
  // Made before the lists and counts change, so if it fails the goods remain in the bag and are
  // not counted.
  ItemController* placeholder = CreateCell(Items().emptyItemController);
  if (placeholder == nullptr) return;
  placeholder->gameObject().SetSiblingIndex(cell.gameObject().SiblingIndex());
  // The position is swapped, not erased, so the rest of the bag keeps its order: picking B out of
  // A, B, C leaves A, empty, C.
  currentInBoxItemControllerList[p] = placeholder;
  currentInBoxItemList[p] = Items().Empty();
  cell.gameObject().Destroy();
  AddNumOfItems(item, 1);
  AddLibraryItem(Items().ItemId(item));
  SaveCurrentInBoxItemList();
}

// Needs no capacity test, since placeholders do not count as goods. It does not write the bag
// either.
void ItemManager::GenerateEmptyItem() {
  ItemController* placeholder = CreateCell(Items().emptyItemController);
  if (placeholder == nullptr) return;
  currentInBoxItemControllerList.push_back(placeholder);
  currentInBoxItemList.push_back(Items().Empty());
}

// Placeholders are written along with the goods, so the gaps between them come back in the same
// places.
void ItemManager::SaveCurrentInBoxItemList() {
  std::vector<nlohmann::ordered_json> references;
  references.reserve(currentInBoxItemList.size());
  for (const Item* item : currentInBoxItemList) references.emplace_back(ItemReference::ToJson(item, Items()));
  SaveFile::SetList(kBagKey, references);
  SaveFile::Save();
}

void ItemManager::LoadInBoxItemList() {
  // Has to be a copy: the loop below appends to the live list, and GenerateItem rewrites the
  // stored bag after each cell. If no bag can be read, the goods already in the list are used.
  const std::vector<const Item*> stored = StoredItemRecords::ReadBagList(kBagKey, Items()).value_or(currentInBoxItemList);
  for (const Item* item : stored) {
    if (item == Items().Empty()) {
      GenerateEmptyItem();
    } else {
      // Appending matters here. With overwriting, a stored bag of empty, A would come back as A
      // alone, because A would replace the placeholder just made.
      GenerateItem(item, false);
    }
  }
}

// Goods still in the bag are discarded, not moved to the belongings, and the empty bag is stored.
void ItemManager::ResetItem() {
  for (ItemController* cell : currentInBoxItemControllerList) cell->gameObject().Destroy();
  currentInBoxItemControllerList.clear();
  currentInBoxItemList.clear();
  SaveCurrentInBoxItemList();
}

void ItemManager::MaximizeItemBox() {
  // Read once before the loop, because each new unit lowers the margin. Asking again on each pass
  // would stop after 2 of 4 free places.
  const std::int32_t free = MarginNumOfItemBox();
  for (std::int32_t i = 0; i < free; ++i) GenerateItem(nullptr, true);
}

void ItemManager::GenerateItemBoxCell() {
  const PlayerParameter* player = PlayerParameter::Instance();
  if (player == nullptr || itemBoxCells == nullptr) {
    Log::Error("ItemManager: the bag's background cells need the player's counters and itemBoxCells");
    return;
  }
  // Builds cells for the largest capacity the bag can reach; SetItemBoxCell then decides how many
  // of them show. Each call appends a further set, so it is meant to run once.
  for (std::int32_t i = 0; i < player->maxCapacityOfItemBox; ++i) {
    GameObject* cell = engine().templates().Instantiate(itemBoxCellTemplate, *itemBoxCells);
    if (cell == nullptr) return;
    cell->SetName("Cell" + std::to_string(itemBoxCell.size()));
    itemBoxCell.push_back(cell);
  }
}

void ItemManager::SetItemBoxCell() {
  const PlayerParameter* player = PlayerParameter::Instance();
  if (player == nullptr) return;
  const std::int32_t capacity = player->CapacityOfItemBox();
  for (std::size_t i = 0; i < itemBoxCell.size(); ++i) {
    // With 20 cells built and a capacity of 12, cells 0 to 11 are active and 12 to 19 hidden.
    itemBoxCell[i]->SetActive(static_cast<std::int32_t>(i) < capacity);
  }
}

// ---- goods leaving the mats ----

void ItemManager::ReturnItem(SaleBox* selectingSaleBox) {
  if (selectingSaleBox == nullptr || selectingSaleBox->ItemOnSale() == nullptr) return;
  // The goods and their number are read from the mat before ResetSaleBox, and the mats are saved
  // after it, so the units move over instead of being lost or doubled.
  AddNumOfItems(selectingSaleBox->ItemOnSale(), selectingSaleBox->numOfItemsInSaleBox.Value());
  selectingSaleBox->ResetSaleBox();
  if (SaleBoxManager* mats = SaleBoxManager::Instance(); mats != nullptr) mats->SaveItemInSaleBox();
}

bool ItemManager::HasItems(const ItemCounts& wanted) const {
  const SaleBoxManager* mats = SaleBoxManager::Instance();
  const std::vector<SaleBox*> shown = mats != nullptr ? mats->inItemBoxList() : std::vector<SaleBox*>{};
  for (const auto& [item, needed] : wanted) {
    // With 3 units held and shown mats carrying 2 and 4 of the same goods, the total is 9. Each
    // entry is tested against the whole stock, so a kind should appear once in the request; an
    // empty request is fulfilled.
    std::int32_t total = NumOfItems(item);
    for (const SaleBox* mat : shown) {
      if (mat->ItemOnSale() == item) total = SaturatingInt32::Add(total, mat->numOfItemsInSaleBox.Value());
    }
    if (total < needed) return false;
  }
  return true;
}

// Takes what it can find and reports no shortage, so HasItems should be asked first. For 5 wanted
// with 3 held, a last mat of 1 and an earlier one of 4, the belongings drop to 0, the last mat to
// 0 and the earlier one to 3.
void ItemManager::RemoveItems(const ItemCounts& wanted) {
  SaleBoxManager* mats = SaleBoxManager::Instance();
  bool matsTouched = false;
  for (const auto& [item, needed] : wanted) {
    const std::int32_t held = NumOfItems(item);
    // The lower bound of 0 keeps a negative count or request from adding units.
    const std::int32_t fromBelongings = std::max(0, std::min(held, needed));
    if (fromBelongings > 0) SetNumOfItems(item, held - fromBelongings);
    std::int32_t missing = needed - fromBelongings;
    if (missing <= 0 || mats == nullptr) continue;
    for (auto it = mats->saleBoxList.rbegin(); it != mats->saleBoxList.rend() && missing > 0; ++it) {
      SaleBox& mat = **it;
      if (mat.ItemOnSale() != item) continue;
      const std::int32_t onMat = mat.numOfItemsInSaleBox.Value();
      const std::int32_t taken = std::min(onMat, missing);
      mat.numOfItemsInSaleBox.SetValue(onMat - taken);
      missing -= taken;
      matsTouched = true;
    }
  }
  // One write covers all the mats changed above.
  if (matsTouched) mats->SaveItemInSaleBox();
}

// ---- debug ----

void ItemManager::SalesGoalCompleteDebug() {
  const std::vector<const Item*>& items = Items().ItemLists();
  libraryItemDictionary.Clear();
  salesDictionary.Clear();
  for (std::size_t id = 0; id < items.size(); ++id) {
    libraryItemDictionary.Add(static_cast<std::int32_t>(id), true);
    // The tally is set straight to the goal without AddSales, so no reward is queued. The next
    // sale is already past the goal and queues none either.
    salesDictionary.Add(static_cast<std::int32_t>(id), items[id]->SalesGoal());
  }
  SaveLibrary();
  SaveSales();
  if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) player->MaximizeRewardParameter();
}

void ItemManager::SalesGoalResetDebug() {
  libraryItemDictionary.Clear();
  SaveLibrary();
  // Zeroes the tallies instead of clearing the map, so each listed id keeps its entry.
  for (const auto& [id, sold] : Entries(salesDictionary)) salesDictionary.Set(id, 0);
  SaveSales();
  if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) player->ResetRewardParameter();
}

void ItemManager::AddItemDebug() {
  for (const Item* item : Items().ItemLists()) AddNumOfItems(item, 50);
}

// ---- the collection ----

void ItemManager::ShowAll(const std::vector<GameObject*>& objects, bool show) {
  for (GameObject* object : objects) {
    if (object != nullptr) object->SetActive(show);
  }
}

void ItemManager::StartGenerateItem() {
  // The hunt needs no start time, so none is stored.
  if (itemBoxMode == ItemBoxMode::TreasureHunt) {
    collectionTask = StartTask(GenerateItemLoop());
    return;
  }
  startCountdownTime = engine().deviceClock().Now().TruncatedToSeconds();
  // Stored before the task begins, so that ResumeCountDown can work out the remaining time if the
  // game closes at once.
  SaveStore::SetString(kStartKey, SavedDateTime::ToText(startCountdownTime));
  SaveStore::Flush();
  collectionTask = StartTask(CountDown());
}

void ItemManager::StopCollectionTask() {
  collectionTask.Stop();
  collectionTask = TaskHandle();
}

TimedTask ItemManager::GenerateItemLoop() {
  if (areaManager != nullptr) areaManager->ShowHuntingPlaceView(false);
  // The wait comes first, so the first goods appear one full interval after the start. With a full
  // bag GenerateItem does nothing, yet the loop goes on and refills places as they are freed.
  for (;;) {
    co_await Wait::Seconds(generateItemInterval);
    GenerateItem(nullptr, true);
  }
}

TimedTask ItemManager::CountDown() {
  canCountDown = true;
  if (areaManager != nullptr) areaManager->ShowHuntingPlaceView(false);
  ShowAll(inProgressObjects, true);
  ShowAll(completedObjects, false);
  if (toritateAnim != nullptr) toritateAnim->Initialize();
  if (badge != nullptr) badge->SetActive(false);

  const int position = areaManager != nullptr && areaManager->areaDataBase != nullptr
                           ? areaManager->areaDataBase->AreaIndex(areaManager->currentAreaName)
                           : -1;
  if (position < 0) {
    Log::Error("ItemManager: the countdown has no district to count for");
    co_return;
  }
  const double initial = kSecondsPerDistrictStep * (position + 1);
  // Always from the stored start against the device clock: no catching up step by step after a pause.
  const DateTime now = engine().deviceClock().Now();
  double left = startCountdownTime.AddSeconds(initial).SecondsSince(now);
  if (left > initial) {
    // The clock was set back since the start: counted from its real start the collection would last until the
    // clock caught up again, maybe years. It starts over from now instead, and the new start is kept, so the next
    // return does not start it over once more.
    Log::Warning("ItemManager: \"" + std::string(kStartKey) + "\" " + SavedDateTime::ToText(startCountdownTime) +
                 " lies after the device's clock; the collection starts over from now");
    startCountdownTime = now.TruncatedToSeconds();
    SaveStore::SetString(kStartKey, SavedDateTime::ToText(startCountdownTime));
    SaveStore::Flush();
    left = startCountdownTime.AddSeconds(initial).SecondsSince(now);
  }
  // A clock moved far ahead leaves the start years back: done, whatever the count would have been.
  remainingTime = static_cast<std::int32_t>(std::nearbyint(std::max(left, -1.0)));
  for (;;) {
    if (remainingTime < 0) {
      ToritateCompleted();
      co_return;
    }
    if (remainingTimeText != nullptr) {
      remainingTimeText->SetText("残り " + std::to_string(remainingTime / 60) + "分" +
                                 std::to_string(remainingTime % 60) + "秒");
    }
    if (remainingTimeGauge != nullptr) {
      remainingTimeGauge->fillAmount = static_cast<float>(1.0 - remainingTime / initial);
    }
    co_await Wait::Seconds(1);
    if (canCountDown) --remainingTime;
  }
}

void ItemManager::ResumeCountDown() {
  const std::string stored = SaveStore::GetString(kStartKey, kNeverStarted);
  if (SaveStore::GetInt("isWaitingSelectPlace", 0) != 0 || stored == kNeverStarted) return;
  // An unreadable start counts as now: the collection starts over rather than completing on a guess.
  startCountdownTime = SavedDateTime::FromText(stored, engine().deviceClock().Now().TruncatedToSeconds());
  // The old task must go first, or two of them would lower remainingTime together, two steps a
  // second.
  StopCollectionTask();
  collectionTask = StartTask(CountDown());
}

void ItemManager::ToritateCompleted() {
  if (TabPanelManager* tabs = TabPanelManager::Instance(); tabs != nullptr && tabs->isHuntingScene()) {
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kFanfareSe);
    // Lowered once the fanfare has been played; GetItem raises it again.
    tabs->fanfaleFlg = false;
  }
  if (itemBoxMode == ItemBoxMode::Yamikin && toritateAnim != nullptr) toritateAnim->StopToritateAnim();
  if (badge != nullptr) badge->SetActive(true);
  ShowAll(inProgressObjects, false);
  ShowAll(completedObjects, true);
  // This method can also be called while the countdown is still ticking; stopping the task keeps
  // it from completing a second time.
  StopCollectionTask();
  remainingTime = -1;
  // A result drawn before the game was closed is shown again as it was. Drawing without this look
  // would give the player a new result at each restart.
  LoadGetItems();
  if (!getItemDict.empty()) {
    SetItemBox();
    return;
  }
  RoteryItems();
}

void ItemManager::LoadGetItems() {
  if (auto stored = StoredItemRecords::ReadItemCounts(kResultKey, Items())) getItemDict = *stored;
}

// Starts from the area's own weights on each call, so the lucky item's factors do not pile up.
// They apply with three or more weights: 1, 9, 90 become 5, 45, 180, which lifts the chance of the
// first from 1 in 100 to 5 in 230.
void ItemManager::SetProverbility() {
  const Area* area = areaManager != nullptr ? areaManager->currentArea : nullptr;
  proverbility = area != nullptr ? area->ItemProvability() : std::vector<float>{};
  const PlayerParameter* player = PlayerParameter::Instance();
  if (player != nullptr && player->hasLuckyItem.Value() && proverbility.size() >= 3) {
    proverbility[2] *= 2;
    proverbility[1] *= 5;
    proverbility[0] *= 5;
  }
}

void ItemManager::RoteryItems() {
  SetProverbility();
  const PlayerParameter* player = PlayerParameter::Instance();
  const std::int32_t collectors = player != nullptr ? player->numOfCollector.Value() : 0;
  const std::int32_t yield = player != nullptr ? player->getItemYield.Value() : 0;
  const StoryManager* story = StoryManager::Instance();
  const std::vector<const Item*> areaItems =
      areaManager != nullptr ? Items().AreaItemList(areaManager->currentAreaName) : std::vector<const Item*>{};
  // The weights need not add up to 100. They are summed in the same order as in the draw, so a
  // value at the very top still falls within the last running sum.
  float total = 0.0f;
  for (float weight : proverbility) total += weight;
  const auto entries = static_cast<std::int32_t>(proverbility.size());
  for (std::int32_t draw = 0; draw < collectors; ++draw) {
    std::string weights;
    for (std::size_t i = 0; i < proverbility.size() && i < 6; ++i) {
      weights += (i == 0 ? "" : ",") + std::to_string(proverbility[i]);
    }
    Log::Info(weights);
    const float r = engine().random().Range(0.0f, total);
    std::int32_t rarity = 0;
    float sum = 0.0f;
    for (std::int32_t k = 0; k < entries; ++k) {
      sum += proverbility[static_cast<std::size_t>(k)];
      // Counts the running sums that reach r, so the first weight belongs to the highest rarity.
      // With weights 1, 9, 90 the sums are 1, 10, 100: r = 0.5 gives 3, r = 5 gives 2 and r = 50
      // gives 1.
      if (r <= sum) ++rarity;
    }
    // Until the first episode is cleared every draw is common goods: the first visitor asks for one of them.
    if (story != nullptr && story->wholeStoryNum.Value() == 0) rarity = 1;
    // The first goods of that rarity in the area's list is taken, so a second one of the same
    // rarity would not come up.
    auto found = std::find_if(areaItems.begin(), areaItems.end(),
                              [rarity](const Item* item) { return item->Rarity() == rarity; });
    if (found == areaItems.end()) {
      Log::Info("設定アイテムが見つかりません");
      found = std::find_if(areaItems.begin(), areaItems.end(), [](const Item* item) { return item->Rarity() == 1; });
    }
    // With no goods of rarity 1 to fall back on either, this collector brings nothing.
    if (found == areaItems.end()) continue;
    // Repeated goods share one entry and keep the place of their first draw. With a yield of 5,
    // draws A, B, A give A 10 and B 5.
    auto entry = std::find_if(getItemDict.begin(), getItemDict.end(),
                              [item = *found](const auto& e) { return e.first == item; });
    if (entry == getItemDict.end()) {
      getItemDict.emplace_back(*found, yield);
    } else {
      entry->second = SaturatingInt32::Add(entry->second, yield);
    }
  }
  SetItemBox();
}

// The goods at index i go to box i. Kinds beyond the last box are not shown, but they remain in
// the result, are stored with it and are credited by GetItem.
void ItemManager::SetItemBox() {
  for (std::size_t i = 0; i < getItemDict.size(); ++i) {
    if (i >= getItemBox.size()) {
      Log::Error("ItemManager: " + std::to_string(getItemDict.size()) + " kinds of goods came back but only " +
                 std::to_string(getItemBox.size()) + " result boxes are there to show them");
      break;
    }
    if (getItemBox[i] != nullptr) getItemBox[i]->Initialize(getItemDict[i].first, getItemDict[i].second);
  }
  SaveGetItemDict();
}

void ItemManager::SaveGetItemDict() {
  const ItemDataBase& items = Items();
  SaveStore::SetDictionaryRecord<const Item*, std::int32_t>(
      kResultKey, getItemDict, [&items](const Item* const& item) { return ItemReference::ToJson(item, items); });
  SaveStore::Flush();
}

void ItemManager::ResetAllGetItemBox() {
  getItemDict.clear();
  // The empty result has to be stored too, or the next completion would load the old one and show
  // it again. Goods not yet taken are dropped here, so GetItem credits them first.
  SaveGetItemDict();
  for (GetItemBox* box : getItemBox) {
    if (box != nullptr) box->ResetSaleBox();
  }
}

void ItemManager::GetItem() {
  // With no result waiting nothing changes, not even the sound or the view, so a repeated call is
  // harmless.
  if (getItemDict.empty()) return;
  // The loop walks a copy, so changes to getItemDict set off by the count handlers cannot disturb
  // it.
  const ItemCounts taken = getItemDict;
  for (const auto& [item, units] : taken) {
    AddNumOfItems(item, units);
    AddLibraryItem(Items().ItemId(item));
  }
  getItemDict.clear();
  // The stored result is emptied after the belongings are credited; the other way round, a stop in
  // between would lose it.
  ResetAllGetItemBox();
  // The badge tells of a result waiting; none is once it is taken.
  if (badge != nullptr) badge->SetActive(false);
  if (areaManager != nullptr) areaManager->ShowHuntingPlaceView(true);
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) {
    sound->PlaySe(kTapSe);
    sound->PlayBgm(kMarketBgm);
  }
  if (TabPanelManager* tabs = TabPanelManager::Instance(); tabs != nullptr) tabs->fanfaleFlg = true;
}

// Spends nothing itself, it only picks the dialog. With a cost of 10, a player with 9 is sent to
// the shop and one with exactly 10 gets the skip dialog; without a player the balance counts as 0.
void ItemManager::OnSkipPressed() {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kTapSe);
  const PlayerParameter* player = PlayerParameter::Instance();
  const std::int32_t fingers = player != nullptr ? player->gem.Value() : 0;
  if (fingers < skipGemCost) {
    if (gotoGemShopDialog != nullptr) gotoGemShopDialog->ShowDialog();
  } else if (skipDialog != nullptr) {
    skipDialog->ShowDialog();
  }
}
