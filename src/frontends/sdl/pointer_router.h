#pragma once
#include <optional>

#include <SDL.h>

#include "frontends/sdl/letterbox.h"
#include "platform/vec2.h"

class Engine;

// Turns the window's mouse and touch events into the game's one pointer. Mouse events count in window
// coordinates, touches in 0..1 of the window, the letterbox in drawable pixels (more of them than window
// coordinates on high-DPI screens); all three meet here and leave as world points, so a press lands on what is
// drawn under it. The left button and the first finger down are the pointer; the mouse events SDL makes up for
// touches are dropped, so a tap is not counted twice.
class PointerRouter {
 public:
  void SetGeometry(Vec2 windowSize, Vec2 drawableSize, const Letterbox& letterbox);

  // A point in window coordinates on the game's logical screen (y downwards) and in the world (y upwards).
  Vec2 WindowToLogical(Vec2 windowPoint) const;
  Vec2 WindowToWorld(Vec2 windowPoint, const Engine& engine) const;

  // Queues what the event means for the pointer. False for events that do not move it.
  bool Handle(const SDL_Event& event, Engine& engine);

 private:
  Vec2 TouchToWindow(float x, float y) const { return {x * windowSize_.x, y * windowSize_.y}; }

  Vec2 windowSize_{720.0f, 1280.0f};
  Vec2 drawableSize_{720.0f, 1280.0f};
  Letterbox letterbox_;
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
};
