/*
 * Gives a new shopper its facing, picture sizes and drawing layer once at its start, and reports
 * its going to the manager that lists it.
 */
#include "market/shopper_controller.h"

#include "market/shopper_manager.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"

void ShopperController::SetDirection() {
  if (engine().random().Range(0, 2) == 0) return;
  gameObject().localScale.x = -gameObject().localScale.x;
}

void ShopperController::SetNativeSize() {
  for (Image* image : shopperImage) {
    if (image != nullptr) image->SetNativeSize();
  }
}

void ShopperController::SetLayer() {
  if (canvas != nullptr) canvas->sortingLayer = "Default";
}

// Destruction reports to the manager a second time through OnDestroyed; by then the pointer is off
// the list, so that call erases nothing.
void ShopperController::DeleteShopper() {
  if (ShopperManager* owner = manager.Get(); owner != nullptr) owner->ForgetShopper(&gameObject());
  gameObject().Destroy();
}

void ShopperController::OnStart() {
  SetDirection();
  SetNativeSize();
  SetLayer();
}

void ShopperController::OnDestroyed() {
  if (ShopperManager* owner = manager.Get(); owner != nullptr) owner->ForgetShopper(&gameObject());
}
