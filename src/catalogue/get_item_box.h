#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/observable_value.h"
#include "platform/subscription.h"

class Image;
class Item;
class Text;

// One box of a collection's result: the goods' picture and how many units came back.
//   box.Initialize(tshirt, 6);   // shows the picture and "6"
//   box.ResetSaleBox();          // empty again, no picture
// The count shown follows `numOfItemsInSaleBox`; a box whose count drops to 0 empties itself.
class GetItemBox : public Component {
 public:
  GetItemBox();

  Text* numOfItemText = nullptr;
  ObservableValue<std::int32_t> numOfItemsInSaleBox{0};
  Image* inBoxItemImage = nullptr;

  void Initialize(const Item* item, std::int32_t value);
  void ResetSaleBox();

 private:
  Subscription countWatch_;
};
