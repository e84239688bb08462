#pragma once
#include "platform/component.h"
#include "platform/subscription.h"

class Engine;
class GameObject;
class LocalPurchases;
class Text;

// The window's stand-in for the store's own purchase sheet: while the local store holds a purchase, a sheet over
// everything shows the pack and its price, plainly marked as a test store, with three answers (buy, cancel, a
// failed payment). No money is involved; the answer reaches the game as a real store's would.
class LocalStoreSheet : public Component {
 public:
  // Puts the sheet on the scene kept across loads and has the store hold every purchase for it.
  static void Install(Engine& engine, LocalPurchases& store);

  LocalPurchases* store = nullptr;
  GameObject* sheet = nullptr;
  Text* productText = nullptr;
  Text* priceText = nullptr;
  SubscriptionBag answers;

 protected:
  void OnFrame() override;
};
