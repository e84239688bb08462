/*
 * Turns the common route into one shopper's own and decides whether it shops. At the start the
 * path is shifted, then a draw against the shopping chance may pick a mat, bend the path to it and
 * raise the cart's `buyFlag`. A shopper that fails the draw, or finds no filled mat, keeps the
 * flag down and walks through without stopping.
 */
#include "market/shopper_path_manager.h"

#include <algorithm>
#include <utility>

#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "market/shopper_dolly_cart.h"
#include "market/shopper_manager.h"
#include "platform/affine2.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "tutorial/tutrial_manager.h"

void ShopperPathManager::SetPosY() {
  const float shift = engine().random().Range(0.0F, MostUpwardShift);
  path.Translate({0.0F, shift});
}

void ShopperPathManager::RoteryBuyPath() {
  const float q = engine().random().Value();
  const ShopperManager* manager = ShopperManager::Instance();
  const TutrialManager* tutorial = TutrialManager::Instance();
  const bool tutorialRuns = tutorial != nullptr && tutorial->isTutrial();
  // Without a manager nobody shops outside the tutorial; in the tutorial every shopper tries to.
  if (!tutorialRuns && (manager == nullptr || q > manager->probabilityToShopping)) return;
  SetTargetSaleBox();
  SetSaleBoxWayPoint();
}

void ShopperPathManager::SetTargetSaleBox() {
  targetSaleBoxList.clear();
  if (const SaleBoxManager* mats = SaleBoxManager::Instance(); mats != nullptr) {
    std::vector<std::pair<float, SaleBox*>> keyed;
    // Sorting by a random key shuffles the mats. Only the first is visited, as `showSaleBoxNum` is
    // 1.
    for (SaleBox* mat : mats->inItemBoxList()) keyed.emplace_back(engine().random().Value(), mat);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : keyed) targetSaleBoxList.push_back(entry.second);
  }
  showSaleBoxNum = 1;
}

void ShopperPathManager::SetSaleBoxWayPoint() {
  if (targetSaleBoxList.empty()) return;
  // The path lies in the space of the shopper's parent; the mats are mapped there from the screen.
  const GameObject* parent = gameObject().parent();
  const Affine2 screenToParent = parent != nullptr ? parent->LocalToWorld().Inverse() : Affine2{};
  std::vector<Vec2> stops;
  for (SaleBox* mat : targetSaleBoxList) {
    const Vec2 local = screenToParent.Apply(mat->gameObject().WorldPosition());
    stops.push_back({local.x, local.y - StopBelowMat});
  }
  for (std::int32_t i = 0; i < showSaleBoxNum && static_cast<std::size_t>(i) < stops.size(); ++i) {
    const auto index = static_cast<std::size_t>(i) + 2;
    if (index < path.WaypointCount()) path.SetWaypoint(index, stops[static_cast<std::size_t>(i)]);
  }
  if (shopperDollyCart != nullptr) shopperDollyCart->buyFlag = true;
}

void ShopperPathManager::OnStart() {
  // The shift has to come first. Done after the stop is set, a shift of 150 would carry the stop
  // from 80 below the mat to 70 above it.
  SetPosY();
  RoteryBuyPath();
}
