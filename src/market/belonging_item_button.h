#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/observable_value.h"
#include "platform/subscription.h"

class Button;
class Image;
class Item;
class ItemDataBase;
class Text;

// One entry of the belongings view: a kind of goods the player holds, with its count, its price per unit and how
// far its sales goal has come. Tapping it lays as many units as a mat takes on the mat being filled:
//
//   entry->Initialize(item, 25);   // "25コ"
//   entry->SetItemToBox();         // the mat chosen in the view gets up to a mat's worth, the bag keeps the rest
//
// Laying goods down changes the bag, and every change of the bag rebuilds the view's entries, this one included;
// the entry stays usable until the end of the frame, so the call that started it runs to its end.
class BelongingItemButton : public Component {
 public:
  const Item* item = nullptr;
  ObservableInt numOfBelongingItems;
  Text* nameText = nullptr;
  Image* image = nullptr;
  Text* sellingPrice = nullptr;
  Text* salesGoal = nullptr;
  Text* numOfItemText = nullptr;
  Button* okButton = nullptr;
  const ItemDataBase* itemDataBase = nullptr;

  void Initialize(const Item* setItem, std::int32_t setNumOfItem);
  void SetItemToBox();
  // What one mat filled from this entry would bring, before the sales multiplier.
  std::int32_t TotalProfit() const;

 private:
  SubscriptionBag subscriptions_;
};
