#include "frontends/sdl/quad_blitter.h"

#include <algorithm>
#include <cmath>

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void QuadBlitter::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const PlacedQuad& quad,
                       Color tint, bool snap) {
  if (texture == nullptr || tint.a <= 0.0f || quad.width <= 0.0f || quad.height <= 0.0f) return;
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  SDL_FRect destination{quad.x, quad.y, quad.width, quad.height};
  const bool rotated = std::fabs(quad.angle) > 0.001f;
  if (snap && !rotated) {
    destination.x = std::round(destination.x);
    destination.y = std::round(destination.y);
  }
  const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  if (!rotated && flip == 0) {
    SDL_RenderCopyF(renderer, texture, source, &destination);
    return;
  }
  const SDL_FPoint center{quad.centerX - (destination.x - quad.x), quad.centerY - (destination.y - quad.y)};
  SDL_RenderCopyExF(renderer, texture, source, &destination, quad.angle, &center, static_cast<SDL_RendererFlip>(flip));
}
