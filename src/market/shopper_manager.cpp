/*
 * Runs the endless spawn loop that fills the market and the timed fever that speeds it up. Each
 * round waits, picks a catalogue entry that has not come lately, copies its template and hands the
 * copy its pictures, path and walking values. The live list holds plain pointers, so a shopper has
 * to be taken off it when it goes, through ForgetShopper. The fever overwrites the shared
 * tunables, restarts the loop and puts the old values back at its end; interval rewards take a
 * different route while it lasts.
 */
#include "market/shopper_manager.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "catalogue/shopper_data_base.h"
#include "market/shopper_controller.h"
#include "market/shopper_dolly_cart.h"
#include "market/shopper_path_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/template_library.h"
#include "platform/wait.h"
#include "presentation/sound_manager.h"
#include "services/ad_manager.h"
#include "state/player_parameter.h"
#include "state/save_store.h"
#include "story/story_character.h"
#include "story/story_manager.h"
#include "tutorial/tutrial_manager.h"

namespace {

// The entries a visiting story character's pick gives way to.
constexpr int kStandInA = 4;
constexpr int kStandInB = 8;

}  // namespace

const ShopperDataBase* ShopperManager::ShopperDataBaseInUse() const {
  const StoryManager* story = StoryManager::Instance();
  // Without a story manager the first catalogue is used.
  const bool late = story != nullptr && story->wholeStoryNum.Value() > Catalogue::kLastStoryNumOfFirstShoppers;
  return _shopperDataBase[late ? 1 : 0];
}

void ShopperManager::InitializeCountToSameShopper() {
  const ShopperDataBase* catalogue = ShopperDataBaseInUse();
  const auto size = catalogue != nullptr ? static_cast<std::int32_t>(catalogue->ShopperLists().size()) : 0;
  // With 10 entries a picked one is blocked for 8 spawns. At most 8 are then blocked at once,
  // which leaves at least 2 to draw from.
  initialCountToSameShopper = size - 2;
  CountToSameShopperList.assign(static_cast<std::size_t>(std::max(size, 0)), 0);
}

// Each start clears the repeat counts, so an entry seen just before a restart may come again at
// once.
void ShopperManager::StartShopperTask() {
  InitializeCountToSameShopper();
  _shopperTask = StartTask(ShopperTask());
}

void ShopperManager::StopShopperTask() { _shopperTask.Stop(); }

TimedTask ShopperManager::ShopperTask() {
  for (;;) {
    // The tunables are read once per round, before the wait. A change made during a wait shows
    // only in the next one, unless the task is restarted.
    const float spread = deltaTimeToGenerateShopper;
    const float wait = intervalToGenerateShopper + engine().random().Range(-spread, spread);
    // The spread can exceed the interval: a fever with six mats draws from 0.15 − 0.5 to 0.15 +
    // 0.5, and a negative result becomes no wait.
    co_await Wait::Seconds(std::max(0.0F, wait));
    GenerateShopper();
  }
}

int ShopperManager::PickShopperIndex(CharacterName visiting, CharacterName worn) {
  const ShopperDataBase* catalogue = ShopperDataBaseInUse();
  if (catalogue == nullptr || catalogue->ShopperLists().empty()) return -1;
  const auto size = catalogue->ShopperLists().size();
  // The catalogue can change with the story's progress; counts made for another size would be
  // indexed wrongly, so they start afresh.
  if (CountToSameShopperList.size() != size) InitializeCountToSameShopper();
  std::vector<int> eligible;
  for (std::size_t i = 0; i < size; ++i) {
    if (CountToSameShopperList[i] <= 0) eligible.push_back(static_cast<int>(i));
  }
  // Runs after the eligible entries are gathered, so a count of 1 still blocks this spawn and
  // frees the entry for the next. Counts may fall below zero, which the test above treats like
  // zero.
  for (std::int32_t& count : CountToSameShopperList) --count;
  if (eligible.empty()) return -1;  // only a catalogue of fewer than two entries gets here
  int pick = eligible[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(eligible.size())))];
  // Both the visitor's character and the looks it wears stay out of the crowd: during まゆみ's last visit the late
  // catalogue holds her twice, and neither of her may pass by beside the visitor.
  const bool taken = (visiting != CharacterName::Null && pick == catalogue->FindIndex(visiting)) ||
                     (worn != CharacterName::Null && pick == catalogue->FindIndex(worn));
  if (taken) {
    pick = engine().random().Range(0, 2) == 0 ? kStandInA : kStandInB;
    if (static_cast<std::size_t>(pick) >= size) pick = static_cast<int>(size) - 1;
  }
  CountToSameShopperList[static_cast<std::size_t>(pick)] = initialCountToSameShopper;
  return pick;
}

void ShopperManager::GenerateShopper() {
  if (shopperParent == nullptr) {
    Log::Error("ShopperManager: no shopperParent, no shopper comes");
    return;
  }
  const int pick = _storyCharacter != nullptr
                       ? PickShopperIndex(_storyCharacter->characterName, _storyCharacter->wornLooks)
                       : PickShopperIndex(CharacterName::Null);
  if (pick < 0) return;
  // The catalogue cannot be null here, since PickShopperIndex answers −1 without one.
  const Shopper& entry = ShopperDataBaseInUse()->ShopperLists()[static_cast<std::size_t>(pick)];
  GameObject* shopper = engine().templates().Instantiate(entry.shopperTemplate, *shopperParent);
  if (shopper == nullptr) {
    Log::Error("ShopperManager: no template \"" + entry.shopperTemplate + "\" for a shopper");
    return;
  }
  shopper->SetName(std::to_string(pick));
  if (auto* controller = shopper->GetComponent<ShopperController>(); controller != nullptr) {
    // The controller reports its removal through this handle. Without it a destroyed shopper would
    // stay in the live list as a dangling pointer.
    controller->manager = GameObject::HandleOf(this);
    for (std::size_t j = 0; j < 3 && j < controller->shopperImage.size() && j < entry.shopperSprite.size(); ++j) {
      if (controller->shopperImage[j] != nullptr) controller->shopperImage[j]->SetSprite(entry.shopperSprite[j]);
    }
  }
  // Must come before the path manager's start step, which shifts these waypoints and moves the
  // stop; waypoints set later would replace both edits.
  if (auto* path = shopper->GetComponent<ShopperPathManager>(); path != nullptr) path->path.SetWaypoints(pathWaypoints);
  if (auto* cart = shopper->GetComponent<ShopperDollyCart>(); cart != nullptr) {
    cart->initialBuyTime = initialBuyTime;
    cart->unitLength = unitLength;
  }
  _currentShopperList.push_back(shopper);
}

// The argument is ignored; a call is one fixed step. In a fever the step is only counted and the
// future interval stored, worked out anew from the value before the fever: from 4.0, a second
// reward stores 4.0 − 2 × 0.15625 = 3.6875 while the fever's own interval stays in force.
void ShopperManager::ReduceShopperInterval(float /*addParcentage*/) {
  if (IsFever()) {
    ++FeverEndCallReduceShopperInterval;
    float afterFever = intervalBeforeFever_;
    for (std::int32_t i = 0; i < FeverEndCallReduceShopperInterval; ++i) afterFever -= IntervalStep;
    SaveStore::SetFloat(IntervalKey, afterFever);
    return;
  }
  intervalToGenerateShopper -= IntervalStep;
  SaveShopperInterval();
}

void ShopperManager::ResetShopperInterval() {
  intervalToGenerateShopper = initialIntervalToGenerateShopper;
  SaveShopperInterval();
}

void ShopperManager::SaveShopperInterval() { SaveStore::SetFloat(IntervalKey, intervalToGenerateShopper); }

void ShopperManager::LoadShopperInterval() {
  intervalToGenerateShopper = SaveStore::GetFloat(IntervalKey, initialIntervalToGenerateShopper);
}

void ShopperManager::ResetShopper() {
  // Destroying a shopper can call back into ForgetShopper, which edits the live list, so the loop
  // runs over a copy and the list is emptied first.
  const std::vector<GameObject*> shoppers = _currentShopperList;
  _currentShopperList.clear();
  for (GameObject* shopper : shoppers) shopper->Destroy();
}

void ShopperManager::ToggleVisibleShopper(bool isEnable) {
  for (GameObject* shopper : _currentShopperList) {
    if (auto* image = shopper->GetComponentInChildren<Image>(); image != nullptr) image->SetEnabled(isEnable);
  }
}

void ShopperManager::ForgetShopper(const GameObject* shopper) {
  _currentShopperList.erase(std::remove(_currentShopperList.begin(), _currentShopperList.end(), shopper),
                            _currentShopperList.end());
}

float ShopperManager::FeverInterval(std::int32_t saleBoxNum) {
  switch (saleBoxNum) {
    case 2: return 0.6F;
    case 3: return 0.5F;
    case 4: return 0.4F;
    case 5: return 0.25F;
    case 6: return 0.15F;
    default: return 0.6F;
  }
}

bool ShopperManager::IsFever() const { return FeverEffePanel != nullptr && FeverEffePanel->activeSelf(); }

void ShopperManager::StartFever() { feverTask_ = StartTask(FeverTask()); }

TimedTask ShopperManager::FeverTask() {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlayBgm(4);
  const float interval = intervalToGenerateShopper;
  // The local copy serves the restore below; the field makes the same value available to
  // ReduceShopperInterval while this task waits.
  intervalBeforeFever_ = interval;
  const float delta = deltaTimeToGenerateShopper;
  const float shopping = probabilityToShopping;
  const float purchase = probabilityToPurchase;
  const float speed = shopperMoveSpeed;
  const PlayerParameter* player = PlayerParameter::Instance();
  // A missing player counts as 0 mats and gets the default of 0.6 seconds.
  intervalToGenerateShopper = FeverInterval(player != nullptr ? player->saleBoxNum.Value() : 0);
  deltaTimeToGenerateShopper = 0.5F;
  probabilityToShopping = 1.0F;
  probabilityToPurchase = 1.0F;
  shopperMoveSpeed = 5.0F;
  // The running wait was drawn from the old interval, up to several seconds long. Restarting drops
  // it, so the fever's pace begins at once.
  StopShopperTask();
  StartShopperTask();
  // No interstitial breaks into the first seconds of a fever the player paid for.
  if (AdManager* ads = AdManager::Instance(); ads != nullptr) ads->crntInsteInterval = 0.0F;
  if (FeverBtn != nullptr) FeverBtn->SetActive(false);
  if (FeverEffePanel != nullptr) FeverEffePanel->SetActive(true);
  co_await Wait::Seconds(FeverSeconds);
  intervalToGenerateShopper = interval;
  deltaTimeToGenerateShopper = delta;
  probabilityToShopping = shopping;
  probabilityToPurchase = purchase;
  shopperMoveSpeed = speed;
  if (FeverBtn != nullptr) FeverBtn->SetActive(true);
  if (FeverEffePanel != nullptr) FeverEffePanel->SetActive(false);
  const std::int32_t waiting = FeverEndCallReduceShopperInterval;
  // Needs the interval restored and the overlay hidden first: while IsFever is true, each call
  // would count another waiting step instead of shortening the interval. The spawn task is not
  // restarted and takes up the restored values in its next round.
  for (std::int32_t i = 0; i < waiting; ++i) ReduceShopperInterval(0.0F);
  FeverEndCallReduceShopperInterval = 0;
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlayBgm(1);
}

void ShopperManager::OnStart() {
  const TutrialManager* tutorial = TutrialManager::Instance();
  if (tutorial != nullptr && tutorial->isTutrial()) return;
  StartShopperTask();
}
