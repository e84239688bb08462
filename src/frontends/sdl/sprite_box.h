#pragma once
#include "platform/rect.h"
#include "platform/sprite_art.h"

// Where the parts of a sprite go inside its box, the same for the window and the page.
class SpriteBox {
 public:
  // The largest rectangle of `aspect` (width / height) centred in `box`.
  static Rect FitAspect(Rect box, float aspect);
  // The square the accessory fills: tucked into a corner, or at the top like a hat.
  static Rect Accessory(Rect box, AccessoryPlace place, float share);
};
