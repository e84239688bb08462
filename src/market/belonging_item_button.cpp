/*
 * Fills one entry of the belongings view and carries its goods to the chosen mat. Initialize ties
 * the count to the label and to the entry's visibility, then sets the texts and the button.
 * SetItemToBox, run by a tap or by the view's automatic fill, takes the mat from
 * BelongingViewManager, has ItemManager return what lay there, lays the new goods down and has
 * SaleBoxManager save the result. The view ranks entries by TotalProfit.
 */
#include "market/belonging_item_button.h"

#include <algorithm>
#include <string>

#include "catalogue/item.h"
#include "catalogue/item_controller.h"
#include "catalogue/item_data_base.h"
#include "catalogue/item_manager.h"
#include "market/belonging_view_manager.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/template_library.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"
#include "services/ad_manager.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"

namespace {

std::int32_t SaleBoxCapacity() {
  const PlayerParameter* player = PlayerParameter::Instance();
  // Without a player the capacity is 0, so SetItemToBox lays nothing down.
  return player != nullptr ? player->saleBoxCapacity.Value() : 0;
}

std::string WithoutLineBreaks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
  return text;
}

}  // namespace

void BelongingItemButton::Initialize(const Item* setItem, std::int32_t setNumOfItem) {
  item = setItem;
  numOfBelongingItems.SetValue(setNumOfItem);
  // A repeated Initialize drops the earlier subscriptions first; otherwise one tap would lay goods
  // down twice.
  subscriptions_.Clear();
  subscriptions_.Add(numOfBelongingItems.Subscribe([this](std::int32_t count) {
    if (numOfItemText != nullptr) numOfItemText->text = std::to_string(count) + "コ";
    // The entry hides itself when its count falls to 0 and shows again if the count rises.
    gameObject().SetActive(count > 0);
  }));
  if (item == nullptr) return;
  if (nameText != nullptr) nameText->text = WithoutLineBreaks(item->ItemName());
  if (image != nullptr) image->sprite = item->ItemSprite();
  const PlayerParameter* player = PlayerParameter::Instance();
  const std::int32_t multiply = player != nullptr ? player->multiplySalesValue.Value() : 1;
  if (sellingPrice != nullptr) {
    sellingPrice->text = std::to_string(SaturatingInt32::Multiply(item->Value(), multiply)) + "万円";
  }
  if (salesGoal != nullptr) {
    const ItemManager* items = ItemManager::Instance();
    if (items != nullptr && items->FulfillSalesGoal(item)) {
      salesGoal->text = "CLEAR!";
    } else {
      // A kind without a tally, or without a database to find its id in, shows 0 sold, for example
      // "0/20".
      const std::int32_t id = itemDataBase != nullptr ? itemDataBase->ItemId(item) : -1;
      const std::int32_t* sold = items != nullptr ? items->salesDictionary.TryGet(id) : nullptr;
      salesGoal->text = std::to_string(sold != nullptr ? *sold : 0) + "/" + std::to_string(item->SalesGoal());
    }
  }
  if (okButton != nullptr) {
    subscriptions_.Add(okButton->onClick.Subscribe([this] {
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(0);
      SetItemToBox();
      if (AdManager* ads = AdManager::Instance(); ads != nullptr) ads->AddInsteCount(true);
    }));
  }
}

std::int32_t BelongingItemButton::TotalProfit() const {
  if (item == nullptr) return 0;
  // Only what fits on one mat counts: 25 units of value 3 with room for 10 give 30, not 75.
  return SaturatingInt32::Multiply(item->Value(), std::min(numOfBelongingItems.Value(), SaleBoxCapacity()));
}

void BelongingItemButton::SetItemToBox() {
  BelongingViewManager* view = BelongingViewManager::Instance();
  ItemManager* items = ItemManager::Instance();
  if (view == nullptr || items == nullptr || item == nullptr) return;
  SaleBox* mat = view->selectingSaleBox;
  view->CloseBelongingView();
  if (mat == nullptr) {
    Log::Error("BelongingItemButton: no mat is being filled");
    return;
  }
  if (mat->ItemOnSale() != nullptr) {
    if (mat->ItemOnSale() == item) {
      // Units of the same goods already on the mat join this entry's count by hand, because
      // SetNumOfItems below writes the bag's count from this entry alone. They are read before
      // ReturnItem clears the mat. With 5 in the bag, 8 on the mat and room for 10, the entry
      // holds 13, lays 10 and keeps 3.
      numOfBelongingItems.SetValue(SaturatingInt32::Add(numOfBelongingItems.Value(), mat->numOfItemsInSaleBox.Value()));
    }
    items->ReturnItem(mat);
  }
  const std::int32_t n = std::min(numOfBelongingItems.Value(), SaleBoxCapacity());
  numOfBelongingItems.SetValue(numOfBelongingItems.Value() - n);
  items->SetNumOfItems(item, numOfBelongingItems.Value());
  // A mat without units holds no picture.
  if (n > 0) {
    mat->numOfItemsInSaleBox.SetValue(n);
    const std::string& pictureTemplate = itemDataBase != nullptr ? itemDataBase->itemController : "itemController";
    GameObject* picture = engine().templates().Instantiate(pictureTemplate, mat->gameObject());
    ItemController* controller = picture != nullptr ? picture->GetComponent<ItemController>() : nullptr;
    if (controller != nullptr) {
      // Beneath the mat's count.
      picture->SetAsFirstSibling();
      picture->localScale = {mat->pictureScale, mat->pictureScale};
      controller->Initialize(item);
      mat->inBoxItemObject = controller;
    }
  }
  // Runs for n of 0 as well, so a mat that was only emptied is saved too.
  if (SaleBoxManager* mats = SaleBoxManager::Instance(); mats != nullptr) mats->SaveItemInSaleBox();
}
