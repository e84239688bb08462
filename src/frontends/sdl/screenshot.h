#pragma once
#include <string>

#include <SDL.h>

#include "platform/draw_list.h"

class FontLibrary;
class SpriteCatalogue;

// Pictures of a draw list without a display: SDL's software renderer on a memory surface (the dummy video driver is
// chosen when no other is set), so tests and tools can look at exactly what a player would see.
class Screenshot {
 public:
  // A new surface (caller frees it) of `width` × `height` pixels with the list drawn on it; nullptr with `error`.
  static SDL_Surface* Render(const DrawList& list, const SpriteCatalogue& catalogue, FontLibrary& fonts, int width,
                             int height, std::string& error);
};
