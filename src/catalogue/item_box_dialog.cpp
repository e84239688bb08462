#include "catalogue/item_box_dialog.h"

#include "catalogue/item.h"
#include "catalogue/item_sales_line.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text.h"

void ItemBoxDialog::Initialize(const Item* setItem) {
  if (setItem == nullptr) return;
  if (itemName != nullptr) itemName->SetText(setItem->ItemNameOneLine());
  salesNum = ItemSalesLine::SalesNum(*setItem);
  if (salesValue != nullptr) salesValue->SetText(ItemSalesLine::SalesValueText(*setItem));
  ItemSalesLine::SetSalesGoal(*setItem, salesNum, salesGoal, salesGauge, completeMessage);
  if (itemImage != nullptr) itemImage->SetSprite(setItem->ItemSprite());
  ShowDialog();
}

// Returning the goods and changing them both need the mat the belongings view remembers; until that view is in
// the game, both only close.
void ItemBoxDialog::WireButtons() {
  for (Button* button : {closeButton, returnButton, changeButton}) {
    if (button != nullptr) KeepWiring(button->onPress.Subscribe([this] { CloseDialog(); }));
  }
}
