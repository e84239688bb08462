#pragma once
#include "platform/event.h"
#include "platform/pointer_handler.h"
#include "platform/subscription.h"

class Image;
class Item;

// One picture of goods: a cell of the bag (or its placeholder), or the stack shown on a mat. A bag cell reports
// the pointer entering it (`onPointerEnter`), which is how a swiping finger picks goods up; entering and leaving a
// cell also counts as being inside the bag, so the bag's own flag stays true while the finger slides over its
// cells.
class ItemController : public PointerHandler {
 public:
  const Item* item = nullptr;
  Image* itemImage = nullptr;
  Event<ItemController&> onPointerEnter;

  // Remembers the goods and shows their picture at the picture's own size.
  void Initialize(const Item* setItem);
  // Keeps a listener for as long as this cell lives.
  void Keep(Subscription subscription) { kept_.Add(std::move(subscription)); }

  bool WantsHover() const override { return true; }
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 private:
  void TellBag(bool inside) const;

  SubscriptionBag kept_;
};
