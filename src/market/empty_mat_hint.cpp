/*
 * Ties the hint's visibility to the mat's count from OnStart on, provided both pointers are set by
 * then.
 */
#include "market/empty_mat_hint.h"

#include "market/sale_box.h"
#include "platform/game_object.h"

void EmptyMatHint::OnStart() {
  if (mat == nullptr || hint == nullptr) return;
  GameObject* shown = hint;
  subscriptions_.Add(mat->numOfItemsInSaleBox.Subscribe([shown](const std::int32_t& count) { shown->SetActive(count == 0); }));
}
