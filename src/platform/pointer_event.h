#pragma once
#include "platform/vec2.h"

// What a pointer handler hears: where the pointer is (world units, y upwards) and how far it moved this event.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
};
