/*
 * Fills the dialog from one item and wires its three buttons. The texts and the gauge are set
 * before the dialog is shown, and null goods leave it as it was. The buttons don't use the item
 * shown: they go through the belongings view and the item manager, looked up at the moment of the
 * press.
 */
#include "catalogue/item_box_dialog.h"

#include "catalogue/item.h"
#include "catalogue/item_manager.h"
#include "catalogue/item_sales_line.h"
#include "market/belonging_view_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text.h"

void ItemBoxDialog::Initialize(const Item* setItem) {
  if (setItem == nullptr) return;
  if (itemName != nullptr) itemName->SetText(setItem->ItemNameOneLine());
  // Has to be set before `SetSalesGoal`, which takes this count for the goal text and the gauge.
  salesNum = ItemSalesLine::SalesNum(*setItem);
  if (salesValue != nullptr) salesValue->SetText(ItemSalesLine::SalesValueText(*setItem));
  ItemSalesLine::SetSalesGoal(*setItem, salesNum, salesGoal, salesGauge, completeMessage);
  if (itemImage != nullptr) itemImage->SetSprite(setItem->ItemSprite());
  ShowDialog();
}

// Returning and changing act on the mat the belongings view remembers: the one whose tap opened this dialog.
void ItemBoxDialog::WireButtons() {
  if (closeButton != nullptr) KeepWiring(closeButton->onPress.Subscribe([this] { CloseDialog(); }));
  if (returnButton != nullptr) {
    KeepWiring(returnButton->onPress.Subscribe([this] {
      CloseDialog();
      BelongingViewManager* view = BelongingViewManager::Instance();
      ItemManager* items = ItemManager::Instance();
      // Needs both managers; if either is missing, the press only closes the dialog.
      if (view != nullptr && items != nullptr) items->ReturnItem(view->selectingSaleBox);
    }));
  }
  if (changeButton != nullptr) {
    KeepWiring(changeButton->onPress.Subscribe([this] {
      CloseDialog();
      if (BelongingViewManager* view = BelongingViewManager::Instance()) view->OpenBelongingView();
    }));
  }
}
