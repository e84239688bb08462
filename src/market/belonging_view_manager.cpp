/*
 * Slides the belongings view in and out, rebuilds its entries from the bag's counts and fills the
 * player's mats in one press. A rebuild destroys the entries and makes new ones, so
 * belongingItemButtons is the live list, while orderedButtonList is a sorted copy that goes stale
 * with each rebuild. The automatic fill depends on this: it sets selectingSaleBox, lets the front
 * entry lay its goods down, then sorts the new entries.
 */
#include "market/belonging_view_manager.h"

#include <algorithm>

#include "catalogue/item.h"
#include "catalogue/item_manager.h"
#include "market/belonging_item_button.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "platform/button.h"
#include "platform/ease.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/object_tweens.h"
#include "platform/template_library.h"
#include "platform/tween_handle.h"
#include "presentation/sound_manager.h"
#include "state/player_parameter.h"

namespace {

void PlayTap() {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(0);
}

}  // namespace

void BelongingViewManager::OnSingletonCreate() {
  if (autoSelectButton != nullptr) {
    subscriptions_.Add(autoSelectButton->onPress.Subscribe([this] {
      PlayTap();
      AutoSelectItemToSaleBox();
      CloseBelongingView();
    }));
  }
  if (closeButton != nullptr) {
    subscriptions_.Add(closeButton->onPress.Subscribe([this] {
      PlayTap();
      CloseBelongingView();
    }));
  }
}

float BelongingViewManager::HiddenY() const {
  const int height = static_cast<int>(engine().screen().Size().y);
  // The division is in whole numbers: a height of 1335 gives -667.
  return -static_cast<float>(height / 2);
}

void BelongingViewManager::OpenBelongingView() {
  // The view stays active while it slides out, so a request to open it during that time is
  // ignored.
  if (belongingView == nullptr || belongingView->activeSelf()) return;
  ObjectTweens::Kill(*belongingView);
  const Vec2 at = belongingView->WorldPosition();
  belongingView->SetWorldPosition({at.x, HiddenY()});
  belongingView->SetActive(true);
  ObjectTweens::Move(*belongingView, {at.x, 0.0f}, SlideSeconds).SetEase(Ease::Linear);
}

void BelongingViewManager::CloseBelongingView() {
  if (belongingView == nullptr || !belongingView->activeSelf()) return;
  // The automatic fill closes the view once per mat through SetItemToBox; killing the running
  // slide first leaves a single one, starting from where the view is now.
  ObjectTweens::Kill(*belongingView);
  GameObject* view = belongingView;
  ObjectTweens::Move(*view, {view->WorldPosition().x, HiddenY()}, SlideSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([view] { view->SetActive(false); });
}

void BelongingViewManager::UpdateBelongingItemButton() {
  DeleteAllBelongingItemButtons();
  InstantiateAllBelongingItemButtons();
}

void BelongingViewManager::DeleteAllBelongingItemButtons() {
  for (BelongingItemButton* entry : belongingItemButtons) entry->gameObject().Destroy();
  // Cleared at once, because the automatic fill checks this list right after an entry has laid its
  // goods down.
  belongingItemButtons.clear();
}

void BelongingViewManager::InstantiateAllBelongingItemButtons() {
  const ItemManager* items = ItemManager::Instance();
  if (items == nullptr || belongingItemView == nullptr) return;
  for (const auto& [item, count] : items->numOfItemDictionary) {
    // Skipping kinds at 0 lets the list run empty, which ends the automatic fill.
    if (count == 0) continue;
    GameObject* copy = engine().templates().Instantiate(belongingItemButton, *belongingItemView);
    BelongingItemButton* entry = copy != nullptr ? copy->GetComponent<BelongingItemButton>() : nullptr;
    if (entry == nullptr) {
      if (copy != nullptr) copy->Destroy();
      Log::Error("BelongingViewManager: the template \"" + belongingItemButton + "\" has no BelongingItemButton");
      // Gives up on the remaining kinds, since their copies would come from the same template.
      return;
    }
    copy->SetAsFirstSibling();
    copy->SetName(item->AssetName());
    entry->itemDataBase = items->itemDataBase;
    entry->Initialize(item, count);
    belongingItemButtons.push_back(entry);
  }
}

void BelongingViewManager::SortButtons() {
  orderedButtonList = belongingItemButtons;
  // The sort is stable, so entries of equal profit keep the order in which they were made.
  std::stable_sort(orderedButtonList.begin(), orderedButtonList.end(),
                   [](const BelongingItemButton* a, const BelongingItemButton* b) {
                     return a->TotalProfit() > b->TotalProfit();
                   });
}

void BelongingViewManager::AutoSelectItemToSaleBox() {
  ItemManager* items = ItemManager::Instance();
  SaleBoxManager* mats = SaleBoxManager::Instance();
  const PlayerParameter* player = PlayerParameter::Instance();
  if (items == nullptr || mats == nullptr || player == nullptr) return;
  for (SaleBox* mat : mats->saleBoxList) {
    // Mats are emptied before the sort so that the ranking counts the goods that lay on them.
    if (mat->gameObject().activeSelf()) items->ReturnItem(mat);
  }
  SortButtons();
  // A negative number becomes 0 before the cast, which would otherwise turn it into a huge size.
  const auto owned = static_cast<std::size_t>(std::max(0, player->saleBoxNum.Value()));
  for (std::size_t i = 0; i < owned && i < mats->saleBoxList.size() && !belongingItemButtons.empty(); ++i) {
    selectingSaleBox = mats->saleBoxList[i];
    // With room for 10, 25 units of value 3 rank at 30 and 4 units of value 5 at 20. The first
    // kind fills two mats; its last 5 units then rank at 15, so the second kind takes the third
    // mat.
    orderedButtonList.front()->SetItemToBox();
    // The bag has changed and the entries were rebuilt, so the sorted copy must be made anew
    // before its front is used again.
    if (!belongingItemButtons.empty()) SortButtons();
  }
}
