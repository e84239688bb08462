#include "catalogue/get_item_box.h"

#include <string>

#include "catalogue/item.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"

// Watched from the box's making, not its first showing: a result is often filled into a screen not in view.
GetItemBox::GetItemBox() {
  countWatch_ = numOfItemsInSaleBox.Subscribe(
      [this](const std::int32_t& value) {
        if (numOfItemText != nullptr) numOfItemText->SetText(std::to_string(value));
        if (value == 0) ResetSaleBox();
      },
      true);
}

void GetItemBox::Initialize(const Item* item, std::int32_t value) {
  numOfItemsInSaleBox.SetValue(value);
  if (numOfItemText != nullptr) numOfItemText->SetText(std::to_string(value));
  if (inBoxItemImage != nullptr && item != nullptr) {
    inBoxItemImage->SetSprite(item->ItemSprite());
    inBoxItemImage->gameObject().SetActive(true);
  }
}

void GetItemBox::ResetSaleBox() {
  numOfItemsInSaleBox.SetValue(0);
  if (numOfItemText != nullptr) numOfItemText->SetText("");
  if (inBoxItemImage != nullptr) inBoxItemImage->gameObject().SetActive(false);
}
