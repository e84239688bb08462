#pragma once
#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "platform/component.h"

class Button;
class Item;
class ItemBoxDialog;
class ItemController;
class Text;

// One selling mat: a stack of one kind of goods and its count. A mat with goods has their picture on it and shows
// the count; a mat whose count reaches 0, by whatever means, loses its picture and shows nothing.
class SaleBox : public Component {
 public:
  ObservableInt numOfItemsInSaleBox;
  // The goods' picture on the mat, or nothing for an empty mat.
  ItemController* inBoxItemObject = nullptr;
  Text* numOfItemText = nullptr;
  Button* button = nullptr;
  // How much larger than in a bag cell the goods' picture stands on the mat.
  float pictureScale = 1.0F;
  // The details of the goods on a filled mat.
  ItemBoxDialog* itemBoxDialog = nullptr;

  void ResetSaleBox();
  // The mat's tap: it becomes the mat the player fills, or shows the goods it holds.
  void SelectItem();
  // The goods on sale, or nothing.
  const Item* ItemOnSale() const;

 protected:
  void OnCreate() override;

 private:
  SubscriptionBag subscriptions_;
};
