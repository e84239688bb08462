/*
 * Shows the picture of one item and passes pointer events on to the bag around it and to
 * listeners.
 */
#include "catalogue/item_controller.h"

#include "catalogue/item.h"
#include "catalogue/item_box.h"
#include "platform/game_object.h"
#include "platform/image.h"

void ItemController::Initialize(const Item* setItem) {
  item = setItem;
  if (itemImage == nullptr || item == nullptr) return;
  itemImage->SetSprite(item->ItemSprite());
  itemImage->SetNativeSize();
}

void ItemController::OnPointerEnter(const PointerEvent&) {
  // The bag is told first, so listeners already find its `isEnter` true.
  TellBag(true);
  onPointerEnter.Invoke(*this);
}

void ItemController::OnPointerExit(const PointerEvent&) { TellBag(false); }

void ItemController::TellBag(bool inside) const {
  // A picture with no `ItemBox` above it has no bag to tell.
  if (ItemBox* box = gameObject().GetComponentInParent<ItemBox>(); box != nullptr) box->ToggleIsEnter(inside);
}
