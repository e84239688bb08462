#pragma once
#include "platform/affine2.h"
#include "platform/object_handle.h"
#include "platform/rect.h"

class GameObject;

// One thing on screen that takes the pointer, in draw order: its object, the inverse of its world transform and
// the local rectangle that takes touches, and the clip area (world units) it is seen through.
struct HitTarget {
  GameObject* object = nullptr;
  Affine2 worldToLocal;
  Rect localRect;
  bool clipped = false;
  Rect clip;

  bool Contains(Vec2 world) const {
    if (clipped && !clip.Contains(world)) return false;
    return localRect.Contains(worldToLocal.Apply(world));
  }
};
