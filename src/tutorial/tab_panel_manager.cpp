#include "tutorial/tab_panel_manager.h"

#include <cstddef>
#include <cstdint>

#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/object_tweens.h"
#include "platform/toggle.h"
#include "presentation/sound_manager.h"
#include "services/ad_manager.h"
#include "state/save_store.h"
#include "story/library_manager.h"

namespace {

constexpr int kTapSe = 0;
constexpr int kFanfareSe = 4;
constexpr Vec2 kPunch{0.1f, 0.1f};
constexpr double kPunchSeconds = 0.3;

bool Shown(const Canvas* canvas) { return canvas != nullptr && canvas->gameObject().activeSelf(); }

}  // namespace

Toggle* TabPanelManager::Tab(int index) const {
  const auto i = static_cast<std::size_t>(index);
  return i < toggle.size() ? toggle[i] : nullptr;
}

bool TabPanelManager::IsOn(int index) const {
  const Toggle* tab = Tab(index);
  return tab != nullptr && tab->isOn();
}

bool TabPanelManager::isHuntingScene() const { return IsOn(kHuntingTab); }

bool TabPanelManager::isSaleScene() const {
  return IsOn(kSaleTab) && !Shown(storyCanvas) && !Shown(gemShopCanvas);
}

void TabPanelManager::ActivateRaycastTarget(int toggleNum) {
  for (std::size_t i = 0; i < toggleImages.size(); ++i) {
    if (toggleImages[i] != nullptr) toggleImages[i]->raycastTarget = static_cast<int>(i) == toggleNum;
  }
}

void TabPanelManager::ActivateAllRaycastTarget(bool isActivate) {
  for (Image* image : toggleImages) {
    if (image != nullptr) image->raycastTarget = isActivate;
  }
}

void TabPanelManager::SetLayerDefaultAndBehind(const std::string& canvasName) {
  if (huntingCanvas == nullptr) return;
  if (canvasName == "Hunting") {
    huntingCanvas->sortingLayer = "Forward";
  } else if (canvasName == "Sale") {
    huntingCanvas->sortingLayer = "Behind";
  }
}

void TabPanelManager::OnStart() {
  // Every reaction but the tap and the punch also runs once now, with each tab's current value: the start sets
  // up the tab in view as a switch to it would, silently and without a jump.
  for (std::size_t i = 0; i < toggle.size(); ++i) {
    Toggle* tab = toggle[i];
    if (tab == nullptr) continue;
    const int index = static_cast<int>(i);
    reactions_.Add(tab->onValueChanged.Subscribe([this, index](bool isOn) { OnTabValue(index, isOn); }));
    OnTabValue(index, tab->isOn());
  }
  if (Toggle* hunting = Tab(kHuntingTab); hunting != nullptr) {
    reactions_.Add(hunting->onValueChanged.Subscribe([this](bool isOn) { OnHuntingTab(isOn); }));
    OnHuntingTab(hunting->isOn());
  }
  if (Toggle* sale = Tab(kSaleTab); sale != nullptr) {
    reactions_.Add(sale->onValueChanged.Subscribe([this](bool isOn) { OnSaleTab(isOn); }));
    OnSaleTab(sale->isOn());
  }
  if (Toggle* library = Tab(kLibraryTab); library != nullptr) {
    // On the press itself, even with the library already in view: the library always opens on its first panel.
    reactions_.Add(library->onPress.Subscribe([] {
      if (LibraryManager* panels = LibraryManager::Instance(); panels != nullptr) panels->InitializePanels();
    }));
  }
  for (std::size_t i = 0; i < toggle.size(); ++i) {
    if (toggle[i] == nullptr) continue;
    const int index = static_cast<int>(i);
    reactions_.Add(toggle[i]->onValueChanged.Subscribe([this, index](bool isOn) { OnLaterSwitch(index, isOn); }));
  }
}

// Every change of every tab. The group switches the old tab off before the new one on, so the tab turned on
// has the last word.
// A waiting collection result is taken on any switch, as the take button would.
void TabPanelManager::OnTabValue(int index, bool isOn) {
  if (ItemManager* items = ItemManager::Instance(); items != nullptr) items->GetItem();
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->SetBgmOnTab(index);
  toggle[static_cast<std::size_t>(index)]->interactable = !isOn;
}

void TabPanelManager::OnHuntingTab(bool isOn) {
  if (!isOn) return;
  SetLayerDefaultAndBehind("Hunting");
  const ItemManager* items = ItemManager::Instance();
  if (items != nullptr && items->fanfaleFlg() && fanfaleFlg) {
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kFanfareSe);
    fanfaleFlg = false;
  }
}

void TabPanelManager::OnSaleTab(bool isOn) {
  if (!isOn) return;
  if (DialogManager* dialogs = DialogManager::Instance(); dialogs != nullptr) dialogs->DequeueDialogQueue();
  SetLayerDefaultAndBehind("Sale");
  // Past the tutorial's early steps a visit to the market is a moment for an announced interstitial; the step
  // that first leads the player here (3) is not.
  const std::int32_t tutrialNum = SaveStore::GetInt("tutrialNum", 0);
  if (tutrialNum > 2 && tutrialNum != 3) {
    if (AdManager* ads = AdManager::Instance(); ads != nullptr) ads->AddInsteCount(true);
  }
}

void TabPanelManager::OnLaterSwitch(int index, bool isOn) {
  if (!isOn) return;
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kTapSe);
  GameObject& tab = toggle[static_cast<std::size_t>(index)]->gameObject();
  // A tab switched back on while its last punch still runs would otherwise keep a part of that punch for good.
  ObjectTweens::Kill(tab, true);
  ObjectTweens::PunchScale(tab, kPunch, kPunchSeconds, 0, 0.0f);
}
