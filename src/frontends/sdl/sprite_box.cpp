#include "frontends/sdl/sprite_box.h"

#include <algorithm>

Rect SpriteBox::FitAspect(Rect box, float aspect) {
  if (aspect <= 0.0f || box.width <= 0.0f || box.height <= 0.0f) return box;
  float w = box.width;
  float h = w / aspect;
  if (h > box.height) {
    h = box.height;
    w = h * aspect;
  }
  return {box.x + (box.width - w) * 0.5f, box.y + (box.height - h) * 0.5f, w, h};
}

Rect SpriteBox::Accessory(Rect box, AccessoryPlace place, float share) {
  const float side = std::min(box.width, box.height) * share;
  const float inset = side * 0.02f;
  const float left = box.x + inset;
  const float right = box.xMax() - side - inset;
  const float top = box.y + inset;
  const float bottom = box.yMax() - side - inset;
  switch (place) {
    case AccessoryPlace::BottomRight: return {right, bottom, side, side};
    case AccessoryPlace::BottomLeft: return {left, bottom, side, side};
    case AccessoryPlace::TopRight: return {right, top, side, side};
    case AccessoryPlace::TopLeft: return {left, top, side, side};
    case AccessoryPlace::Top: return {box.x + (box.width - side) * 0.5f, top, side, side};
  }
  return {right, bottom, side, side};
}
