/*
 * Keeps a mat's count, text and picture in step and routes its taps. The subscription to the count
 * drives the text and, at 0, the full reset, so code that sells or moves goods needs to change the
 * count only.
 */
#include "market/sale_box.h"

#include <string>

#include "catalogue/item_box_dialog.h"
#include "catalogue/item_controller.h"
#include "market/belonging_view_manager.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"

void SaleBox::ResetSaleBox() {
  // The count goes first because its subscriber writes "0" into the text, which the next line then
  // clears.
  numOfItemsInSaleBox.SetValue(0);
  if (numOfItemText != nullptr) numOfItemText->text.clear();
  if (inBoxItemObject != nullptr) inBoxItemObject->gameObject().Destroy();
  inBoxItemObject = nullptr;
}

// An empty mat opens the belongings view to be filled; a filled one shows its goods' details.
void SaleBox::SelectItem() {
  BelongingViewManager* view = BelongingViewManager::Instance();
  // Set before the view opens, and for a filled mat too, so the view refers to the mat tapped
  // last.
  if (view != nullptr) view->selectingSaleBox = this;
  if (inBoxItemObject == nullptr) {
    if (view != nullptr) view->OpenBelongingView();
  } else if (itemBoxDialog != nullptr) {
    itemBoxDialog->Initialize(ItemOnSale());
  }
}

const Item* SaleBox::ItemOnSale() const { return inBoxItemObject != nullptr ? inBoxItemObject->item : nullptr; }

void SaleBox::OnCreate() {
  subscriptions_.Add(numOfItemsInSaleBox.Subscribe(
      [this](std::int32_t count) {
        if (numOfItemText != nullptr) numOfItemText->text = std::to_string(count);
        // The reset writes 0 again from inside this callback, so it relies on an unchanged value
        // not notifying again.
        if (count == 0) ResetSaleBox();
      },
      true));
  if (button != nullptr) {
    subscriptions_.Add(button->onPress.Subscribe([this] {
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(0);
      SelectItem();
    }));
  }
}
