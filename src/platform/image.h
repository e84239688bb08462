#pragma once
#include <string>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/draw_list.h"
#include "platform/vec2.h"

// A picture (or, without a picture name, a plain coloured box) filling its object's rectangle.
class Image : public Component {
 public:
  Image() { SetDrawRole(DrawRole::Image); }
  std::string sprite;  // picture name; empty draws a plain box in `color`
  Color color = Color::White();
  bool raycastTarget = true;  // takes the pointer
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;
  bool fillFromEnd = false;

  void SetSprite(std::string name) { sprite = std::move(name); }
  // Sizes the object to the picture's natural size from the sprite catalogue.
  void SetNativeSize();
  Vec2 NaturalSize() const;
};
