/*
 * Sizes an object to its sprite, leaving it unchanged unless both natural dimensions are positive.
 */
#include "platform/image.h"

#include "platform/engine.h"
#include "platform/game_object.h"

Vec2 Image::NaturalSize() const { return engine().NaturalSpriteSize(sprite); }

void Image::SetNativeSize() {
  const Vec2 size = NaturalSize();
  if (size.x > 0.0f && size.y > 0.0f) gameObject().sizeDelta = size;
}
