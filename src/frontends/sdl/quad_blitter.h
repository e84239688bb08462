#pragma once
#include <SDL.h>

#include "frontends/sdl/letterbox.h"
#include "platform/color.h"

// Draws one texture (or a part of it) onto a placed quad with a tint, the one way every painter puts pixels out.
class QuadBlitter {
 public:
  // `source` nullptr: the whole texture. `snap`: round an unrotated quad to whole pixels (crisp text).
  static void Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const PlacedQuad& quad,
                   Color tint, bool snap = false);
};
