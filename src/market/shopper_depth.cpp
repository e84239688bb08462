#include "market/shopper_depth.h"

#include <algorithm>

#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "platform/affine2.h"
#include "platform/canvas.h"
#include "platform/game_object.h"

int ShopperDepth::OrderAt(float feet, const std::vector<float>& lineBases, const std::vector<int>& lineOrders) {
  int order = 0;
  for (std::size_t i = 0; i < lineBases.size() && i < lineOrders.size(); ++i) {
    if (feet < lineBases[i]) order = std::max(order, lineOrders[i]);
  }
  return order;
}

void ShopperDepth::OnStart() {
  // The lines' lower edges in the space the shopper walks in, one entry per mat with a layer of its own.
  const SaleBoxManager* mats = SaleBoxManager::Instance();
  const GameObject* parent = gameObject().parent();
  if (mats == nullptr || parent == nullptr) return;
  const Affine2 worldToParent = parent->LocalToWorld().Inverse();
  for (const SaleBox* mat : mats->saleBoxList) {
    const Canvas* layer = mat != nullptr ? mat->gameObject().GetComponent<Canvas>() : nullptr;
    if (layer == nullptr || !layer->overrideSorting) continue;
    const Rect r = mat->gameObject().WorldRect();
    lineBases_.push_back(worldToParent.Apply({r.x, r.y}).y);
    lineOrders_.push_back(layer->sortingOrder);
  }
  Apply();
}

void ShopperDepth::OnFrame() { Apply(); }

void ShopperDepth::Apply() {
  if (canvas == nullptr) return;
  const int order = OrderAt(gameObject().localPosition.y - footDrop, lineBases_, lineOrders_);
  // Behind every line with a layer of its own, the shopper draws with the screen, over the back line.
  canvas->overrideSorting = order > 0;
  canvas->sortingOrder = order;
}
