/*
 * Flies a copied picture or a template coin to a target object and makes the target react on
 * landing. The money calls play a sound, find the counter and launch one coin or a burst. Each
 * flight goes from CopyToFly through a real-time tween sequence in Jump to Landed, which destroys
 * the copy. The caller's callback runs on a separate timer in Credit, so it does not depend on a
 * coin having flown.
 */
#include "presentation/effect_manager.h"

#include <cstddef>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object_tweens.h"
#include "platform/sequence_handle.h"
#include "platform/template_library.h"
#include "platform/text.h"
#include "platform/toggle.h"
#include "platform/tween_runner.h"
#include "platform/wait.h"
#include "presentation/picture_copy.h"
#include "presentation/smoke_effect.h"
#include "presentation/sound_manager.h"
#include "state/player_parameter.h"
#include "tutorial/tab_panel_manager.h"

namespace {

void PlayMoneySound() {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(EffectManager::MoneySe);
}

// A coin swells at the take-off and shrinks into the counter.
constexpr float kCoinSwell = 1.5F;
constexpr float kCoinShrink = 0.75F;
constexpr Vec2 kCoinBounce{0.25F, 0.25F};
constexpr double kCoinBounceSeconds = 0.5;
constexpr Vec2 kItemBounce{1.0F, 1.0F};

}  // namespace

GameObject* EffectManager::MoneyCounter() {
  const PlayerParameter* player = PlayerParameter::Instance();
  return player != nullptr && player->moneyText != nullptr ? &player->moneyText->gameObject() : nullptr;
}

GameObject* EffectManager::MarketTab() {
  const TabPanelManager* tabs = TabPanelManager::Instance();
  const auto index = static_cast<std::size_t>(TabPanelManager::kSaleTab);
  Toggle* tab = tabs != nullptr && index < tabs->toggle.size() ? tabs->toggle[index] : nullptr;
  return tab != nullptr ? &tab->gameObject() : nullptr;
}

// A null jumpObject means a coin from the template; otherwise the given object's picture is
// copied. The result is null when the template yields nothing, and Jump then gives up.
GameObject* EffectManager::CopyToFly(const GameObject* jumpObject, const GameObject& from) {
  GameObject* parent = jumpObject == nullptr ? moneyEffectParent : EffectCanvasTransform;
  if (parent == nullptr) parent = &gameObject();
  GameObject* copy = nullptr;
  if (jumpObject == nullptr) {
    copy = engine().templates().Instantiate(moneyTemplate, *parent);
  } else {
    copy = &PictureCopy::Make(*jumpObject, *parent);
  }
  if (copy != nullptr) copy->SetWorldPosition(from.WorldPosition());
  return copy;
}

void EffectManager::Jump(const GameObject& from, GameObject& to, const GameObject* jumpObject, bool toObjectShake,
                         bool smoke) {
  GameObject* copy = CopyToFly(jumpObject, from);
  if (copy == nullptr) return;
  const bool coin = jumpObject == nullptr;
  // Read once at take-off, so a target that moves during the flight is not followed.
  const Vec2 target = to.WorldPosition();
  // Both scale steps multiply this original scale, so a coin ends at 0.75 of it, not at 0.75 of
  // the swollen size.
  const Vec2 startScale = copy->localScale;
  SequenceHandle flight = engine().tweens().Sequence(copy);
  if (smoke) {
    const Vec2 top = itemEffectTopTransform != nullptr ? itemEffectTopTransform->WorldPosition() : target;
    flight.Append(ObjectTweens::Jump(*copy, top, jumpPower, 1, jumpItemDuration));
    flight.Append(ObjectTweens::Jump(*copy, target, jumpPower, 1, fallItemDuration).SetEase(Ease::InExpo));
    flight.Join(ObjectTweens::Scale(*copy, startScale * toScale, fallItemDuration).SetEase(Ease::InQuart));
  } else {
    flight.Insert(0.0, ObjectTweens::Jump(*copy, target, jumpPower, 1, jumpMoneyDuration));
    flight.Insert(0.0, ObjectTweens::Scale(*copy, startScale * kCoinSwell, jumpMoneyDuration * 0.125));
    // The swell fills the first eighth of the flight and the shrink its second half: for a 0.8 s
    // flight, 0 to 0.1 s and 0.4 to 0.8 s. The shrink thus ends with the jump.
    flight.Insert(jumpMoneyDuration * 0.5,
                  ObjectTweens::Scale(*copy, startScale * kCoinShrink, jumpMoneyDuration * 0.5));
  }
  flight.SetRealTime();
  // The completion callback holds the copy as a plain pointer, so the sequence must stop if the
  // copy goes first. The target may vanish in mid-flight, hence its handle.
  flight.Handle().StopWith(*copy);
  flight.OnComplete([this, copy, to = to.Handle(), coin, toObjectShake, smoke] {
    Landed(*copy, to, coin, toObjectShake, smoke);
  });
}

void EffectManager::Landed(GameObject& copy, const ObjectHandle<GameObject>& to, bool coin, bool toObjectShake,
                           bool smoke) {
  if (GameObject* target = to.Get(); target != nullptr) {
    if (toObjectShake) {
      ObjectTweens::Rewind(*target);
      ObjectTweens::PunchScale(*target, kItemBounce, punchDuration, 10, 1.0F).SetRealTime();
    }
    if (smoke && smokeEffect != nullptr) {
      if (const GameObject* tab = MarketTab(); tab != nullptr) {
        smokeEffect->gameObject().SetWorldPosition(tab->WorldPosition());
      }
      smokeEffect->Play();
    }
    if (coin) {
      // A punch swings around the scale it finds. Coins of a burst can land while the last punch
      // still runs, so the target is first put back to its start scale; otherwise the offsets
      // would add up.
      ObjectTweens::Rewind(*target);
      ObjectTweens::PunchScale(*target, kCoinBounce, kCoinBounceSeconds, 0, 0.0F).SetRealTime();
    }
  }
  copy.Destroy();
}

void EffectManager::Credit(std::function<void()> callback) {
  if (!callback) return;
  // Waits as long as a coin flies, on the same real-time base, so the credit coincides with a
  // landing. For a burst it is timed for one flight and does not wait for the later coins.
  After(jumpMoneyDuration, std::move(callback), TimeBase::Real);
}

void EffectManager::GetMoneyEffect(const GameObject& startTransform, std::function<void()> callback) {
  PlayMoneySound();
  if (GameObject* counter = MoneyCounter(); counter != nullptr) Jump(startTransform, *counter);
  Credit(std::move(callback));
}

void EffectManager::GetMoneyEffectSaleDialog(GameObject& startTransform, std::function<void()> callback) {
  PlayMoneySound();
  if (GameObject* counter = MoneyCounter(); counter != nullptr) BonusJump(startTransform, *counter);
  Credit(std::move(callback));
}

TaskHandle EffectManager::BonusJump(GameObject& from, GameObject& to) {
  return StartTask(BonusCoins(from.Handle(), to.Handle()));
}

// The handles are taken by value because the coroutine outlives its caller's references across
// each wait. They are checked again before every coin.
TimedTask EffectManager::BonusCoins(ObjectHandle<GameObject> from, ObjectHandle<GameObject> to) {
  PlayMoneySound();
  for (int i = 0; i < BonusCoinCount; ++i) {
    // Either end gone (the dialog destroyed, the scene closing): the rest of the burst has nowhere to fly.
    if (!from || !to) co_return;
    Jump(*from.Get(), *to.Get());
    co_await Wait::RealSeconds(BonusCoinGap);
  }
}
