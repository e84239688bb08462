/*
 * Runs one goods cell: OnCreate wires the tap, and Initialize gives the cell its goods and may be
 * called again with others. The look is worked out from ItemManager during Initialize, so a later
 * change in the library shows only after the next call.
 */
#include "story/item_select_button.h"

#include "catalogue/item.h"
#include "catalogue/item_data_base.h"
#include "catalogue/item_dialog.h"
#include "catalogue/item_manager.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"

void ItemSelectButton::OnCreate() {
  if (itemSelectButton == nullptr) return;
  click_ = itemSelectButton->onClick.Subscribe([this] {
    // Reads the member at the time of the tap, so this one subscription serves whichever goods
    // Initialize set last.
    if (itemDialog != nullptr) itemDialog->Initialize(item);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(0);
  });
}

void ItemSelectButton::Initialize(const Item* setItem) {
  item = setItem;
  if (item == nullptr) return;
  if (itemImage != nullptr) itemImage->SetSprite(item->ItemSprite());
  if (itemName != nullptr) itemName->SetText(item->ItemName());
  const ItemManager* items = ItemManager::Instance();
  // Without an ItemManager or a database the goods count as not owned.
  const bool owned =
      items != nullptr && itemDataBase != nullptr && items->libraryItemDictionary.Contains(itemDataBase->ItemId(item));
  // A cell that showed goods before the library was emptied (the debug reset) must turn back into a silhouette.
  if (owned) {
    Show();
  } else {
    Hide();
  }
  if (medal != nullptr) medal->SetActive(items != nullptr && items->FulfillSalesGoal(item));
}

void ItemSelectButton::Hide() {
  // The black tint makes a silhouette of the same sprite; Show undoes it with white.
  if (itemImage != nullptr) itemImage->color = Color::Black();
  if (itemName != nullptr) itemName->SetEnabled(false);
  if (unknownName != nullptr) unknownName->SetActive(true);
}

void ItemSelectButton::Show() {
  if (itemImage != nullptr) itemImage->color = Color::White();
  if (itemName != nullptr) itemName->SetEnabled(true);
  if (unknownName != nullptr) unknownName->SetActive(false);
}
