#pragma once
#include "frontends/sdl/letterbox.h"
#include "platform/rect.h"

// What the page's safe-area insets (env(safe-area-inset-*): a notch, rounded corners, the home bar) leave of the
// letterboxed screen, in the game's logical units with the origin at the bottom-left, as Screen::SafeArea wants it.
// An inset that lies within the letterbox's bar covers nothing of the game.
struct SafeInsets {
  float left = 0, top = 0, right = 0, bottom = 0;  // canvas pixels
};

Rect SafeAreaOf(const Letterbox& letterbox, float canvasWidth, float canvasHeight, const SafeInsets& insets);
