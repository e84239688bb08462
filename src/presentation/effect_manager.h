#pragma once
#include <functional>
#include <string>

#include "platform/task_handle.h"
#include "platform/timed_task.h"
#include "platform/vec2.h"
#include "state/singleton_component.h"

class Canvas;
class GameObject;
class SmokeEffect;

// The flourishes that make a gain feel physical: a coin hopping from where money was earned to the money counter,
// goods hopping from the bag to the market tab, a burst of coins for a big payout.
//   EffectManager::Instance()->GetMoneyEffect(mat, [value] { PlayerParameter::Instance()->AddMoney(value); });
//   EffectManager::Instance()->Jump(cell, marketTab, &cell, true, true);
// The flights only decorate: the money of GetMoneyEffect and GetMoneyEffectSaleDialog is handed over by a timer of
// its own, `jumpMoneyDuration` seconds of real time after the call, whatever the animation or the game speed does,
// and exactly once (never, when the game scene closes first). Every flight and its timer run on real time, so the
// coin lands when the money arrives at any debug speed.
//
// A flying copy lives under `EffectCanvasTransform` (goods) or `moneyEffectParent` (coins) until its hops end, and
// is destroyed then; the target's bounce at the landing restarts from the target's resting size if an earlier
// bounce still runs. Several flights may be in the air at once.
class EffectManager : public SingletonComponent<EffectManager> {
 public:
  GameObject* EffectCanvasTransform = nullptr;
  GameObject* moneyEffectParent = nullptr;
  Canvas* saleCanvas = nullptr;
  // The template of the coin picture.
  std::string moneyTemplate;
  float jumpPower = 1.0F;
  float jumpMoneyDuration = 0.5F;
  float jumpItemDuration = 0.5F;
  float fallItemDuration = 0.5F;
  float toScale = 1.0F;
  float punchDuration = 0.2F;
  SmokeEffect* smokeEffect = nullptr;
  GameObject* itemEffectTopTransform = nullptr;

  static constexpr int MoneySe = 1;
  static constexpr int BonusCoinCount = 5;
  static constexpr double BonusCoinGap = 0.1;

  // One hop of a copy of `jumpObject` (of a coin when it is null) from `from` to `to`. Goods (`smoke`) first rise
  // to `itemEffectTopTransform`, then fall into `to`, shrinking; a coin hops straight there, swelling and
  // shrinking on the way. At the landing `to` bounces (hard with `toObjectShake`, a quarter of its size for a
  // coin) and, for goods, a puff of smoke rises at the market tab.
  void Jump(const GameObject& from, GameObject& to, const GameObject* jumpObject = nullptr, bool toObjectShake = false,
            bool smoke = false);
  // The money sound and one coin from `startTransform` to the money counter; `callback` credits the money.
  void GetMoneyEffect(const GameObject& startTransform, std::function<void()> callback);
  // The money sound and a burst of coins from `startTransform` to the money counter; `callback` credits the money.
  void GetMoneyEffectSaleDialog(GameObject& startTransform, std::function<void()> callback);
  // The money sound and five coins, 0.1 s apart, from `from` to `to`.
  TaskHandle BonusJump(GameObject& from, GameObject& to);

  // The money counter (the header's money text) and the market tab's button, or null when the scene has none.
  static GameObject* MoneyCounter();
  static GameObject* MarketTab();

 private:
  void Credit(std::function<void()> callback);
  TimedTask BonusCoins(ObjectHandle<GameObject> from, ObjectHandle<GameObject> to);
  GameObject* CopyToFly(const GameObject* jumpObject, const GameObject& from);
  void Landed(GameObject& copy, const ObjectHandle<GameObject>& to, bool coin, bool toObjectShake, bool smoke);
};
