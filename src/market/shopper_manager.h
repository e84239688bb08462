#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/character_name.h"
#include "platform/task_handle.h"
#include "platform/timed_task.h"
#include "platform/vec2.h"
#include "state/singleton_component.h"

class GameObject;
class ShopperDataBase;
class StoryCharacter;

// Brings shoppers into the market and owns the tunables their walk reads. A spawn task waits the interval give or
// take the spread, then copies one catalogue entry's template under `shopperParent`:
//
//   ShopperManager::Instance()->ReduceShopperInterval(0);   // a sales-goal reward: shoppers come more often
//   ShopperManager::Instance()->StartFever();               // twenty seconds of certain, fast sales
//
// A picked entry cannot come again by chance for the next catalogue size − 2 spawns; the visiting story
// character never walks by as a shopper, nor do the looks it wears (either entry gives way to entry 4 or 8). During a fever the interval
// shrinks by the mats in use and every shopper buys; the fever's values are never saved, and interval rewards
// that arrive meanwhile wait for its end. No spawning starts in tutorial mode: the tutorial starts it itself.
class ShopperManager : public SingletonComponent<ShopperManager> {
 public:
  // [0] while the story counter is 35 or less, [1] once it is above.
  std::array<const ShopperDataBase*, 2> _shopperDataBase{};
  // The visitor in the market: its character never walks by as an ordinary shopper while assigned to it.
  StoryCharacter* _storyCharacter = nullptr;
  GameObject* shopperParent = nullptr;
  TaskHandle _shopperTask;
  std::vector<GameObject*> _currentShopperList;
  std::vector<std::int32_t> CountToSameShopperList;
  std::int32_t initialCountToSameShopper = 0;
  float intervalToGenerateShopper = 4.0F;
  float initialIntervalToGenerateShopper = 4.0F;
  float deltaTimeToGenerateShopper = 0.0F;
  float probabilityToShopping = 0.5F;
  float probabilityToPurchase = 0.7F;
  float shopperMoveSpeed = 1.0F;
  GameObject* FeverBtn = nullptr;
  GameObject* FeverEffePanel = nullptr;
  std::int32_t FeverEndCallReduceShopperInterval = 0;

  // What every new shopper is given (scene content): its path's waypoints in `shopperParent`'s space, the
  // logical units one unit of walking distance spans and its standing time at a mat.
  std::vector<Vec2> pathWaypoints;
  float unitLength = 100.0F;
  float initialBuyTime = 1.0F;

  static constexpr const char* IntervalKey = "intervalToGenerateShopper";
  static constexpr float IntervalStep = 0.15625F;
  static constexpr double FeverSeconds = 20.0;

  // The catalogue in use, read afresh at every use from the story's progress (C++ keeps the class's own name for
  // the record type).
  const ShopperDataBase* ShopperDataBaseInUse() const;
  void InitializeCountToSameShopper();
  void StartShopperTask();
  void StopShopperTask();
  void GenerateShopper();
  // The repeat block and the story character's swap: the catalogue entry the next spawn copies. `visiting` is
  // the visiting story character (Null when none), `worn` the catalogue looks it wears (Null when its own).
  int PickShopperIndex(CharacterName visiting, CharacterName worn = CharacterName::Null);
  void ReduceShopperInterval(float addParcentage);
  void ResetShopperInterval();
  void SaveShopperInterval();
  void LoadShopperInterval();
  void ResetShopper();
  void ToggleVisibleShopper(bool isEnable);
  void StartFever();
  // Fever is on exactly while its overlay is shown.
  bool IsFever() const;
  // Drops a shopper from the live list (its controller's removal, however it comes).
  void ForgetShopper(const GameObject* shopper);

  // The spawn interval of a fever with that many mats in use.
  static float FeverInterval(std::int32_t saleBoxNum);

 protected:
  void OnStart() override;

 private:
  TimedTask ShopperTask();
  TimedTask FeverTask();

  TaskHandle feverTask_;
  // The interval the fever will give back; steps that wait for its end are stored against it at once, so a
  // reward granted during a fever is not lost when the app ends before the fever does.
  float intervalBeforeFever_ = 0.0F;
};
