/*
 * Moves a shopper along its path and turns its stop at a mat into a sale. Each frame either runs
 * down the standing time or adds to the walked distance, then places the figure through
 * SetCartPosition, which also detects the stop and the path's end. The path manager raises
 * `buyFlag` beforehand; StopToBuy lowers it and starts the stand, and BuyItem ends the stand and
 * settles the sale. `numOfStopPoint` ties these together: it selects both the mat in the path
 * manager's list and the waypoint two places further on.
 */
#include "market/shopper_dolly_cart.h"

#include <algorithm>

#include "catalogue/item.h"
#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "market/shopper_controller.h"
#include "market/shopper_manager.h"
#include "market/shopper_path_manager.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/path_track.h"
#include "presentation/effect_manager.h"
#include "state/player_parameter.h"
#include "tutorial/tab_panel_manager.h"
#include "tutorial/tutrial_manager.h"

namespace {

bool TutorialRuns() {
  const TutrialManager* tutorial = TutrialManager::Instance();
  return tutorial != nullptr && tutorial->isTutrial();
}

}  // namespace

// With `showSaleBoxNum` at 1 this holds before the first stop (0 < 1) and fails after it (1 < 1),
// so the shopper then walks straight on to the end.
bool ShopperDollyCart::existNextTargetSaleBox() const {
  return shopperPathManager != nullptr && numOfStopPoint < shopperPathManager->showSaleBoxNum;
}

void ShopperDollyCart::OnFrame() {
  const auto dt = static_cast<float>(engine().clock().DeltaTime());
  if (isBuying) {
    buyTime -= dt;
    if (buyTime < 0.0F) BuyItem();
  } else {
    const ShopperManager* manager = ShopperManager::Instance();
    m_Position += (manager != nullptr ? manager->shopperMoveSpeed : 0.0F) * dt;
  }
  SetCartPosition(m_Position);
}

void ShopperDollyCart::SetCartPosition(float distanceAlongPath) {
  if (m_Path == nullptr || unitLength <= 0.0F) return;
  // The path is measured in logical units and the position in walking units: a path 2000 long with
  // `unitLength` 100 ends at position 20.
  const float length = m_Path->Length() / unitLength;
  m_Position = std::clamp(distanceAlongPath, 0.0F, length);
  GameObject& shopper = gameObject();
  shopper.localPosition = m_Path->PositionAtDistance(m_Position * unitLength);
  // In the screen's plane the turn towards the way of travel only tells right from left: the figure mirrors
  // when walking left, on top of the shopper's own mirroring chosen at its creation.
  if (shopperController != nullptr && shopperController->figure != nullptr) {
    shopperController->figure->localScale.x = m_Path->TangentAtDistance(m_Position * unitLength).x < 0.0F ? -1.0F : 1.0F;
  }
  // The first two waypoints are no stops; stop 0 is waypoint 2, the one SetSaleBoxWayPoint moves
  // below the mat. The two offsets must stay equal.
  const auto stopIndex = static_cast<std::size_t>(numOfStopPoint) + 2;
  if (buyFlag && stopIndex < m_Path->WaypointCount()) {
    const Vec2 stop = m_Path->Waypoint(stopIndex);
    // With `unitLength` 100 this is 5 logical units to either side. The height has only a lower
    // bound, so a shopper above the stop point also counts as arrived.
    const float window = StopWindow * unitLength;
    if (shopper.localPosition.x >= stop.x - window && shopper.localPosition.x <= stop.x + window &&
        shopper.localPosition.y >= stop.y - window) {
      StopToBuy();
    }
  }
  if (m_Position >= length && shopperController != nullptr) shopperController->DeleteShopper();
}

void ShopperDollyCart::StopToBuy() {
  // The shopper stays inside the window while it stands. If the flag stayed up, every frame would
  // start the stand again and `buyTime` would never run out.
  buyFlag = false;
  isBuying = true;
  buyTime = initialBuyTime;
}

void ShopperDollyCart::SetNextTargetSaleBox() {
  if (shopperPathManager == nullptr) return;
  const auto& list = shopperPathManager->targetSaleBoxList;
  if (numOfStopPoint < shopperPathManager->showSaleBoxNum && static_cast<std::size_t>(numOfStopPoint) < list.size()) {
    targetSaleBox = list[static_cast<std::size_t>(numOfStopPoint)];
  }
}

void ShopperDollyCart::BuyItem() {
  isBuying = false;
  SetNextTargetSaleBox();
  // The mat was chosen when the shopper started, but its stock is read only now: if it has been
  // emptied meanwhile, the stop ends without a sale.
  const std::int32_t n = targetSaleBox != nullptr ? targetSaleBox->numOfItemsInSaleBox.Value() : 0;
  const float r = engine().random().Value();
  const ShopperManager* manager = ShopperManager::Instance();
  const float chance = manager != nullptr ? manager->probabilityToPurchase : 0.0F;
  if (n > 0 && (r <= chance || TutorialRuns())) {
    const Item* item = targetSaleBox->ItemOnSale();
    if (item != nullptr) {
      // The price is copied for the callback, which needs neither this shopper nor the item when
      // the money is credited.
      const std::int32_t value = item->value;
      const TabPanelManager* tabs = TabPanelManager::Instance();
      EffectManager* effects = tabs != nullptr && tabs->isSaleScene() ? EffectManager::Instance() : nullptr;
      if (effects != nullptr) {
        effects->GetMoneyEffect(targetSaleBox->gameObject(), [value] {
          if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) player->AddMoney(value);
        });
      } else if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) {
        player->AddMoney(value);
      }
    }
    targetSaleBox->numOfItemsInSaleBox.SetValue(n - 1);
    if (item != nullptr) {
      if (ItemManager* items = ItemManager::Instance(); items != nullptr) items->AddSales(item);
    }
    if (DialogManager* dialogs = DialogManager::Instance(); dialogs != nullptr) dialogs->DequeueDialogQueue();
    // Saving comes after the count has dropped, so the stored mat no longer holds the sold piece.
    if (SaleBoxManager* mats = SaleBoxManager::Instance(); mats != nullptr) mats->SaveItemInSaleBox();
  }
  ++numOfStopPoint;
  SetNextTargetSaleBox();
  buyFlag = existNextTargetSaleBox();
  // Every stop, with or without a sale: the selling lesson waits for the first shopper to have stood at a mat.
  if (TutrialManager* tutorial = TutrialManager::Instance(); tutorial != nullptr) tutorial->isSold = true;
}
