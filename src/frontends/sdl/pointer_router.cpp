/*
 * Filters SDL events down to one pointer and queues its moves, presses and releases on the engine.
 * Positions go from window coordinates to drawable pixels, through the letterbox to logical units,
 * and then to the world. mouseDown_ and finger_ record who holds the pointer, and while one holds
 * it the other's presses are ignored. SetGeometry has to be called again when the window or the
 * letterbox changes, or presses land in the wrong place.
 */
#include "frontends/sdl/pointer_router.h"

#include "platform/engine.h"

namespace {
// Where the pointer goes when the mouse leaves the window: far from every control, so hovering ends.
constexpr Vec2 kOffScreen{-100000.0f, -100000.0f};
}  // namespace

void PointerRouter::SetGeometry(Vec2 windowSize, Vec2 drawableSize, const Letterbox& letterbox) {
  windowSize_ = windowSize;
  drawableSize_ = drawableSize;
  // The letterbox is copied, so the caller's may change or go away afterwards.
  letterbox_ = letterbox;
}

Vec2 PointerRouter::WindowToLogical(Vec2 windowPoint) const {
  // A 360-wide window with 720 drawable pixels gives 2, so x = 100 becomes pixel 200. A window
  // without size uses 1 instead of dividing by zero.
  const float pixelsX = windowSize_.x > 0.0f ? drawableSize_.x / windowSize_.x : 1.0f;
  const float pixelsY = windowSize_.y > 0.0f ? drawableSize_.y / windowSize_.y : 1.0f;
  return letterbox_.ToLogical({windowPoint.x * pixelsX, windowPoint.y * pixelsY});
}

Vec2 PointerRouter::WindowToWorld(Vec2 windowPoint, const Engine& engine) const {
  return engine.ScreenToWorld(WindowToLogical(windowPoint));
}

bool PointerRouter::Handle(const SDL_Event& event, Engine& engine) {
  PointerInput& pointer = engine.pointer();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || finger_) return false;
      const Vec2 world = WindowToWorld({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, engine);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        // The move comes first, so the pointer is already at the spot when the press arrives.
        pointer.QueueMove(world);
        pointer.QueueDown(world);
        mouseDown_ = true;
      } else {
        // A release counts only if its press was taken; one whose press was ignored during a touch
        // is dropped.
        if (!mouseDown_) return false;
        pointer.QueueUp(world);
        mouseDown_ = false;
      }
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) return false;
      pointer.QueueMove(WindowToWorld({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, engine));
      return true;
    }
    case SDL_FINGERDOWN: {
      if (finger_ || mouseDown_) return false;
      finger_ = event.tfinger.fingerId;
      const Vec2 world = WindowToWorld(TouchToWindow(event.tfinger.x, event.tfinger.y), engine);
      pointer.QueueMove(world);
      pointer.QueueDown(world);
      return true;
    }
    case SDL_FINGERMOTION: {
      // Other fingers are ignored until the one that holds the pointer lifts.
      if (!finger_ || *finger_ != event.tfinger.fingerId) return false;
      pointer.QueueMove(WindowToWorld(TouchToWindow(event.tfinger.x, event.tfinger.y), engine));
      return true;
    }
    case SDL_FINGERUP: {
      if (!finger_ || *finger_ != event.tfinger.fingerId) return false;
      finger_.reset();
      pointer.QueueUp(WindowToWorld(TouchToWindow(event.tfinger.x, event.tfinger.y), engine));
      // A lifted finger hovers over nothing.
      pointer.QueueMove(kOffScreen);
      return true;
    }
    case SDL_WINDOWEVENT: {
      // While a button or finger is held, leaving the window doesn't move the pointer away, so a
      // drag can go on past the edge.
      if (event.window.event != SDL_WINDOWEVENT_LEAVE || mouseDown_ || finger_) return false;
      pointer.QueueMove(kOffScreen);
      return true;
    }
    default:
      return false;
  }
}
