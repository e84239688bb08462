#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/observable_map.h"
#include "platform/subscription.h"
#include "platform/task_handle.h"
#include "platform/timed_task.h"
#include "state/singleton_component.h"

class AreaManager;
class Button;
class GameObject;
class GetItemBox;
class GotoGemShopDialog;
class Image;
class SkipCollectDialog;
class Text;
class ToritateAnim;
class Item;
class ItemController;
class ItemDataBase;
class SaleBox;

// Everything the game counts per kind of goods, and the bag:
//   numOfItemDictionary    belongings: units held per item, ready for the mats    "DictSaveKey"
//   libraryItemDictionary  item ids ever obtained (always true)                    "libraryItemDictionary"
//   salesDictionary        units sold per item id                                  "salesDictionary"
//   rewardedItemList       item ids whose sales-goal reward was granted            "rewardedItemList"
//   the bag                cells holding single units until picked up by a swipe   "currentInBoxItemList" (save file)
// Each is written the moment it changes; the belongings only when an existing entry's value is replaced (a new
// entry waits for the next replacement, which writes the whole map).
//
// At its start it fills every dictionary with zeros for the catalogue and, outside the tutorial, loads the stored
// ones over them. A stored entry that is broken or names goods the catalogue no longer has is skipped on its own.
//
// Sales are counted here and the goal checked; the reward it earns is queued with the announcements:
//
//   ItemManager::Instance()->AddSales(item);   // the sale that reaches the goal queues the reward, once
//
// It also runs the collection. A timed one (Yamikin) counts down 30 s per district position from the start time
// stored under "startCountdownTime", always against the device clock, so a game closed or a clock moved meanwhile
// comes back to the right remaining time (a start that lies after the clock, set back meanwhile, is moved to now, so
// no collection lasts longer than its full length); at the end one draw per collector, each worth `getItemYield`
// units, fills the result boxes and "getItemDictionary" until the take button (or any tab change) moves it into the
// belongings:
//   ItemManager::Instance()->StartGenerateItem();   // a district was chosen: the countdown begins now
//   ItemManager::Instance()->GetItem();             // the waiting result goes into the belongings
// The other mode (TreasureHunt) instead drops one goods into the bag every `generateItemInterval` seconds.
class ItemManager : public SingletonComponent<ItemManager> {
 public:
  // How collecting works: a timed collection with a lottery, or a bag that fills by itself.
  enum class ItemBoxMode : std::int32_t { Yamikin = 0, TreasureHunt = 1 };
  using Belongings = ObservableMap<const Item*, std::int32_t>;
  // Goods asked for and how many of each, in the asker's order.
  using ItemCounts = std::vector<std::pair<const Item*, std::int32_t>>;

  const ItemDataBase* itemDataBase = nullptr;
  AreaManager* areaManager = nullptr;
  Belongings numOfItemDictionary;
  ObservableMap<std::int32_t, bool> libraryItemDictionary;
  ObservableMap<std::int32_t, std::int32_t> salesDictionary;
  std::vector<std::int32_t> rewardedItemList;
  ItemBoxMode itemBoxMode = ItemBoxMode::Yamikin;
  // The bag's container (it carries the ItemBox), its cells in display order and, position by position, their
  // goods (the catalogue's placeholder `empty` for an empty cell).
  GameObject* itemBox = nullptr;
  std::vector<ItemController*> currentInBoxItemControllerList;
  std::vector<const Item*> currentInBoxItemList;
  float generateItemInterval = 0.0F;  // seconds from one generated bag item to the next
  // The bag's background cells: the template, the built cells and where they stand.
  std::string itemBoxCellTemplate;
  std::vector<GameObject*> itemBoxCell;
  GameObject* itemBoxCells = nullptr;

  // The collection. `remainingTime` is whole seconds left, −1 once the result is in (0 before any countdown).
  TaskHandle collectionTask;
  std::int32_t remainingTime = 0;
  bool canCountDown = true;
  Text* remainingTimeText = nullptr;
  std::vector<GameObject*> inProgressObjects;
  std::vector<GameObject*> completedObjects;
  Image* remainingTimeGauge = nullptr;
  std::vector<float> proverbility;
  std::vector<GetItemBox*> getItemBox;
  // The result: units per goods, in draw order.
  ItemCounts getItemDict;
  Button* getItemButton = nullptr;
  Button* skipButton = nullptr;
  SkipCollectDialog* skipDialog = nullptr;
  GotoGemShopDialog* gotoGemShopDialog = nullptr;
  std::int32_t skipGemCost = 0;
  DateTime startCountdownTime;
  GameObject* badge = nullptr;
  ToritateAnim* toritateAnim = nullptr;

  bool Completed() const { return remainingTime <= 0; }
  bool fanfaleFlg() const { return remainingTime <= 0 && !getItemDict.empty(); }

  void StartGenerateItem();
  void StopCollectionTask();
  // Restarts a countdown from its stored start, after a start or a return to the foreground.
  void ResumeCountDown();
  void ToritateCompleted();
  void GetItem();
  // The lottery and the result boxes.
  void RoteryItems();
  void SetProverbility();
  void SetItemBox();
  void LoadGetItems();
  void ResetAllGetItemBox();

  // Belongings.
  void AddNumOfItems(const Item* item, std::int32_t addNum);
  void SetNumOfItems(const Item* item, std::int32_t setNum);
  // Units held, 0 for goods without an entry.
  std::int32_t NumOfItems(const Item* item) const;

  // Library, sales and rewards.
  void AddLibraryItem(std::int32_t itemID);
  void AddSales(const Item* item);
  // True only for the sale that makes the tally equal to the goal.
  bool SalesGoal(const Item* item) const;
  // True from the goal onwards.
  bool FulfillSalesGoal(const Item* item) const;
  void AddRewardedItemList(const Item* item);

  void LoadLibraryItemData();
  void LoadSalesData();
  void LoadRewardedItemList();
  void LoadBelongingItemData();

  // The bag.
  void GenerateItem(const Item* item, bool overwiriteEmpty);
  void GenerateEmptyItem();
  void SaveCurrentInBoxItemList();
  void LoadInBoxItemList();
  void ResetItem();
  void MaximizeItemBox();
  void GenerateItemBoxCell();
  void SetItemBoxCell();
  // Cells holding goods (placeholders do not count), and the free places at the current capacity.
  std::int32_t ExistingItemCount() const;
  std::int32_t MarginNumOfItemBox() const;

  // Goods leaving the mats, and the goods a story asks for. Mats count for the request only while they are
  // shown; removing takes from the belongings first, then from the mats holding those goods, last mat first.
  void ReturnItem(SaleBox* selectingSaleBox);
  // True when every kind asked for is covered by the belongings and the shown mats together.
  bool HasItems(const ItemCounts& items) const;
  void RemoveItems(const ItemCounts& items);

  // Debug.
  void SalesGoalCompleteDebug();
  void SalesGoalResetDebug();
  void AddItemDebug();

 protected:
  void OnStart() override;

 private:
  const ItemDataBase& Items() const;
  void InitializeBelongingItemData();
  void InitializeSalesData();
  void ValidateSalesData();
  void AttachBelongingsSaving();
  void SaveBelongings();
  void SaveLibrary();
  void SaveSales();
  void PickUp(ItemController& cell);
  ItemController* CreateCell(const std::string& templateName);
  TimedTask CountDown();
  TimedTask GenerateItemLoop();
  void OnSkipPressed();
  void SaveGetItemDict();
  void ShowAll(const std::vector<GameObject*>& objects, bool show);

  SubscriptionBag belongingsSaving_;
  SubscriptionBag collectionButtons_;
};
