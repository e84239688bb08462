#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/object_handle.h"

class Canvas;
class GameObject;
class Image;
class ShopperManager;

// One shopper's looks and its removal. Its set-up, before its first step: faces left or right at random, every
// body picture at its natural size, drawn in the "Default" layer. However the shopper goes (the end of its path,
// the market's reset, the scene closing), it leaves the market's list of live shoppers.
class ShopperController : public Component {
 public:
  std::vector<Image*> shopperImage;
  Canvas* canvas = nullptr;
  // The part of the figure that mirrors: the walk turns it towards the way it goes.
  GameObject* figure = nullptr;
  // The manager whose live list holds this shopper; empty once that manager is gone (the scene closing).
  ObjectHandle<ShopperManager> manager;

  void SetDirection();
  void SetNativeSize();
  void SetLayer();
  void DeleteShopper();

 protected:
  void OnStart() override;
  void OnDestroyed() override;
};
