#include "catalogue/item_manager.h"

#include <algorithm>
#include <utility>

#include "catalogue/area_manager.h"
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
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/template_library.h"
#include "presentation/input_manager.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "tutorial/tutrial_manager.h"

namespace {

const char* const kBelongingsKey = "DictSaveKey";
const char* const kLibraryKey = "libraryItemDictionary";
const char* const kSalesKey = "salesDictionary";
const char* const kRewardedKey = "rewardedItemList";
const char* const kBagKey = "currentInBoxItemList";

template <class K, class V>
std::vector<std::pair<K, V>> Entries(const ObservableMap<K, V>& map) {
  return std::vector<std::pair<K, V>>(map.begin(), map.end());
}

template <class K, class V>
ObservableMap<K, V> MapOf(const std::vector<std::pair<K, V>>& entries) {
  ObservableMap<K, V> map;
  for (const auto& [k, v] : entries) map.Add(k, v);
  return map;
}

bool IsPlaceholder(const ItemController* cell) {
  return cell->gameObject().name().find("empty") != std::string::npos;
}

const ItemDataBase& NoCatalogue() {
  static const ItemDataBase none;
  return none;
}

}  // namespace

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
  if (tutorial == nullptr || !tutorial->isTutrial()) {
    LoadLibraryItemData();
    LoadSalesData();
    LoadRewardedItemList();
    LoadBelongingItemData();
  }
  AttachBelongingsSaving();
  // The collection cycle attaches its take and skip buttons after this.
}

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
  if (auto stored = StoredItemRecords::ReadIdFlags(kLibraryKey, Items())) libraryItemDictionary = MapOf(*stored);
}

void ItemManager::LoadSalesData() {
  if (auto stored = StoredItemRecords::ReadIdCounts(kSalesKey, Items())) salesDictionary = MapOf(*stored);
  InitializeSalesData();
}

void ItemManager::LoadRewardedItemList() {
  rewardedItemList = StoredItemRecords::ReadIdList(kRewardedKey, Items()).value_or(std::vector<std::int32_t>{});
}

void ItemManager::LoadBelongingItemData() {
  if (auto stored = StoredItemRecords::ReadItemCounts(kBelongingsKey, Items())) {
    numOfItemDictionary = MapOf(*stored);
    if (BelongingViewManager* view = BelongingViewManager::Instance(); view != nullptr) view->UpdateBelongingItemButton();
  }
  InitializeBelongingItemData();
}

// ---- saving ----

void ItemManager::SaveBelongings() {
  const ItemDataBase& items = Items();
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
    numOfItemDictionary.Set(item, SaturatingInt32::Add(*held, addNum));
  } else {
    numOfItemDictionary.Add(item, addNum);
  }
}

void ItemManager::SetNumOfItems(const Item* item, std::int32_t setNum) { numOfItemDictionary.Set(item, setNum); }

std::int32_t ItemManager::NumOfItems(const Item* item) const {
  const std::int32_t* held = numOfItemDictionary.TryGet(item);
  return held != nullptr ? *held : 0;
}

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
  salesDictionary.Set(id, SaturatingInt32::Add(sold != nullptr ? *sold : 0, 1));
  SaveSales();
  Log::Info("AddSales:" + item->ItemNameOneLine());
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

std::int32_t ItemManager::MarginNumOfItemBox() const {
  const PlayerParameter* player = PlayerParameter::Instance();
  const std::int32_t capacity = player != nullptr ? player->CapacityOfItemBox() : 0;
  return capacity - ExistingItemCount();
}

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
    copy->Destroy();
  }
  return cell;
}

void ItemManager::GenerateItem(const Item* item, bool overwiriteEmpty) {
  const PlayerParameter* player = PlayerParameter::Instance();
  if (player == nullptr || ExistingItemCount() >= player->CapacityOfItemBox()) return;
  const ItemBox* box = itemBox != nullptr ? itemBox->GetComponent<ItemBox>() : nullptr;
  const InputManager* input = InputManager::Instance();
  if (box != nullptr && box->isEnter && input != nullptr && input->isButtonDown) return;
  if (item == nullptr) {
    const std::vector<const Item*> candidates =
        areaManager != nullptr ? Items().AreaItemList(areaManager->currentAreaName) : std::vector<const Item*>{};
    if (candidates.empty()) {
      Log::Info("アイテムが設定されていません");
      return;
    }
    item = candidates[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(candidates.size())))];
  }
  ItemController* cell = CreateCell(Items().itemController);
  if (cell == nullptr) return;

  auto placeholder = std::find_if(currentInBoxItemControllerList.begin(), currentInBoxItemControllerList.end(),
                                  [](const ItemController* c) { return IsPlaceholder(c); });
  if (overwiriteEmpty && placeholder != currentInBoxItemControllerList.end()) {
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
  auto self = GameObject::HandleOf(this);
  cell->Keep(cell->onPointerEnter.Subscribe([self](ItemController& entered) {
    if (ItemManager* manager = self.Get()) manager->PickUp(entered);
  }));
  SaveCurrentInBoxItemList();
}

void ItemManager::PickUp(ItemController& cell) {
  const InputManager* input = InputManager::Instance();
  if (input == nullptr || !input->isButtonDown) return;
  if (IsPlaceholder(&cell) || cell.gameObject().IsDestroyed()) return;
  // The goods' jump to the market tab comes with the effects.
  auto found = std::find(currentInBoxItemControllerList.begin(), currentInBoxItemControllerList.end(), &cell);
  if (found == currentInBoxItemControllerList.end()) return;
  const auto p = static_cast<std::size_t>(found - currentInBoxItemControllerList.begin());
  const Item* item = cell.item;
  ItemController* placeholder = CreateCell(Items().emptyItemController);
  if (placeholder == nullptr) return;
  placeholder->gameObject().SetSiblingIndex(cell.gameObject().SiblingIndex());
  currentInBoxItemControllerList[p] = placeholder;
  currentInBoxItemList[p] = Items().Empty();
  cell.gameObject().Destroy();
  AddNumOfItems(item, 1);
  AddLibraryItem(Items().ItemId(item));
  SaveCurrentInBoxItemList();
}

void ItemManager::GenerateEmptyItem() {
  ItemController* placeholder = CreateCell(Items().emptyItemController);
  if (placeholder == nullptr) return;
  currentInBoxItemControllerList.push_back(placeholder);
  currentInBoxItemList.push_back(Items().Empty());
}

void ItemManager::SaveCurrentInBoxItemList() {
  std::vector<nlohmann::ordered_json> references;
  references.reserve(currentInBoxItemList.size());
  for (const Item* item : currentInBoxItemList) references.emplace_back(ItemReference::ToJson(item, Items()));
  SaveFile::SetList(kBagKey, references);
  SaveFile::Save();
}

void ItemManager::LoadInBoxItemList() {
  const std::vector<const Item*> stored = StoredItemRecords::ReadBagList(kBagKey, Items()).value_or(currentInBoxItemList);
  for (const Item* item : stored) {
    if (item == Items().Empty()) {
      GenerateEmptyItem();
    } else {
      GenerateItem(item, false);
    }
  }
}

void ItemManager::ResetItem() {
  for (ItemController* cell : currentInBoxItemControllerList) cell->gameObject().Destroy();
  currentInBoxItemControllerList.clear();
  currentInBoxItemList.clear();
  SaveCurrentInBoxItemList();
}

void ItemManager::MaximizeItemBox() {
  const std::int32_t free = MarginNumOfItemBox();
  for (std::int32_t i = 0; i < free; ++i) GenerateItem(nullptr, true);
}

void ItemManager::GenerateItemBoxCell() {
  const PlayerParameter* player = PlayerParameter::Instance();
  if (player == nullptr || itemBoxCells == nullptr) {
    Log::Error("ItemManager: the bag's background cells need the player's counters and itemBoxCells");
    return;
  }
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
    itemBoxCell[i]->SetActive(static_cast<std::int32_t>(i) < capacity);
  }
}

// ---- goods leaving the mats ----

void ItemManager::ReturnItem(SaleBox* selectingSaleBox) {
  if (selectingSaleBox == nullptr || selectingSaleBox->ItemOnSale() == nullptr) return;
  AddNumOfItems(selectingSaleBox->ItemOnSale(), selectingSaleBox->numOfItemsInSaleBox.Value());
  selectingSaleBox->ResetSaleBox();
  if (SaleBoxManager* mats = SaleBoxManager::Instance(); mats != nullptr) mats->SaveItemInSaleBox();
}

bool ItemManager::HasItems(const ItemCounts& wanted) const {
  const SaleBoxManager* mats = SaleBoxManager::Instance();
  const std::vector<SaleBox*> shown = mats != nullptr ? mats->inItemBoxList() : std::vector<SaleBox*>{};
  for (const auto& [item, needed] : wanted) {
    std::int32_t total = NumOfItems(item);
    for (const SaleBox* mat : shown) {
      if (mat->ItemOnSale() == item) total = SaturatingInt32::Add(total, mat->numOfItemsInSaleBox.Value());
    }
    if (total < needed) return false;
  }
  return true;
}

void ItemManager::RemoveItems(const ItemCounts& wanted) {
  SaleBoxManager* mats = SaleBoxManager::Instance();
  bool matsTouched = false;
  for (const auto& [item, needed] : wanted) {
    const std::int32_t held = NumOfItems(item);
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
  if (matsTouched) mats->SaveItemInSaleBox();
}

// ---- debug ----

void ItemManager::SalesGoalCompleteDebug() {
  const std::vector<const Item*>& items = Items().ItemLists();
  libraryItemDictionary.Clear();
  salesDictionary.Clear();
  for (std::size_t id = 0; id < items.size(); ++id) {
    libraryItemDictionary.Add(static_cast<std::int32_t>(id), true);
    salesDictionary.Add(static_cast<std::int32_t>(id), items[id]->SalesGoal());
  }
  SaveLibrary();
  SaveSales();
  if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) player->MaximizeRewardParameter();
}

void ItemManager::SalesGoalResetDebug() {
  libraryItemDictionary.Clear();
  SaveLibrary();
  for (const auto& [id, sold] : Entries(salesDictionary)) salesDictionary.Set(id, 0);
  SaveSales();
  if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) player->ResetRewardParameter();
}

void ItemManager::AddItemDebug() {
  for (const Item* item : Items().ItemLists()) AddNumOfItems(item, 50);
}
