#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "state/singleton_component.h"

class AreaDataBase;
class GameObject;
class Text;

// The player's counters: money, fingers, mats and their size, districts opened, the bag's capacity level, the
// collection yield, the collectors, the sale value factor and the lucky charm. Everyone reads and changes them
// through Instance():
//
//   PlayerParameter* player = PlayerParameter::Instance();
//   if (player != nullptr) player->AddMoney(item.Value());
//
// At its start it loads every counter (the tutorial starts them afresh), then attaches one listener per counter
// that stores it and refreshes what shows it; a listener runs at once, so every counter is stored at start and
// on each real change afterwards. "capacityLevel" is the exception: only AddCapacityLevel stores it.
//
// The Add operations saturate at the ends of the 32-bit range instead of wrapping. They refuse nothing: whoever
// spends checks first that the money or the fingers suffice.
//
// Every field is set by the scene description; the component gives none of them a value of its own.
class PlayerParameter : public SingletonComponent<PlayerParameter> {
 public:
  ObservableInt saleBoxNum;
  ObservableInt saleBoxCapacity;
  ObservableInt money;  // 万円
  ObservableInt gem;
  ObservableInt openedPlaceNum;
  std::int32_t capacityLevel = 0;
  std::int32_t addCapacityNum = 0;
  std::int32_t initialCapacityOfItemBox = 0;
  std::int32_t maxCapacityOfItemBox = 0;
  ObservableInt getItemYield;
  ObservableInt numOfCollector;
  ObservableInt multiplySalesValue;
  GameObject* normalSabu = nullptr;
  GameObject* goldSabu = nullptr;
  ObservableBool hasLuckyItem;
  GameObject* omamori = nullptr;
  std::int32_t initialSaleBoxNum = 0;
  std::int32_t initialSaleBoxCapacity = 0;
  std::int32_t initialMoney = 0;
  std::int32_t initialGem = 0;
  Text* moneyText = nullptr;
  std::vector<Text*> gemTexts;
  Text* debugText = nullptr;
  std::int32_t reviewGoal = 0;
  // The district catalogue, for the debug operation that grants every district's reward at once.
  const AreaDataBase* areaDataBase = nullptr;

  // Bag cells at the current capacity level, never more than maxCapacityOfItemBox.
  std::int32_t CapacityOfItemBox() const;

  // A sale: the value times multiplySalesValue.
  void AddMoney(std::int32_t addNum);
  // The offline-sales total, which already holds the factor.
  void AddMoneySaleDialog(std::int32_t addNum);
  void AddGem(std::int32_t addNum);
  void AddSaleBoxCapacity(std::int32_t addNum);
  void AddCapacityLevel(std::int32_t addNum);
  // Debug: the largest bag until the next start; the level is not stored.
  void MaximizeCapacityLevel();
  void AddGetItemYield();
  void AddNumOfCollector();
  void GetLuckyItem();
  void ResetParameter();
  // Debug: every district's reward at once, and its undoing.
  void MaximizeRewardParameter();
  void ResetRewardParameter();

  void LoadParameter();
  void ShowDebugText();

  // Money and fingers the way the header shows them: "1億2345万円", "12".
  static std::string MoneyText(std::int32_t money);
  static std::string GemText(std::int32_t gem);

 protected:
  void OnStart() override;

 private:
  void AttachReactions();
  void CheckReviewGoal(std::int32_t value);

  SubscriptionBag reactions_;
  Subscription reviewWatch_;
  bool reviewGoalPassed_ = false;
};
