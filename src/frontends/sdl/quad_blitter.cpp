/*
 * Draws a quad either through the transform cache or straight with SDL's copy calls. The
 * constructor finds out once what the renderer can do, and Draw then chooses a path for each quad.
 * A quad the cache doesn't draw falls through to the direct path.
 */
#include "frontends/sdl/quad_blitter.h"

#include <algorithm>
#include <cmath>

namespace {
// Clamping first keeps values outside 0..1 from wrapping round in the byte; 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

QuadBlitter::QuadBlitter(SDL_Renderer* renderer) : renderer_(renderer), transforms_(renderer) {
  SDL_RendererInfo info{};
  // If the query fails, both flags stay false and drawing goes directly to SDL.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  keepTransforms_ = software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

void QuadBlitter::Draw(SDL_Texture* texture, const SDL_Rect* source, const PlacedQuad& quad, Color tint, bool snap) {
  if (texture == nullptr || tint.a <= 0.0f || quad.width <= 0.0f || quad.height <= 0.0f) return;
  const bool rotated = std::fabs(quad.angle) > 0.001f;
  if (keepTransforms_ && source == nullptr) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Differences of up to half a pixel count as unchanged: a 100-pixel texture drawn 100.4 wide
    // is not resized.
    const bool resized = std::fabs(quad.width - static_cast<float>(width)) > 0.5f ||
                         std::fabs(quad.height - static_cast<float>(height)) > 0.5f;
    if ((rotated || resized || quad.flipX || quad.flipY) && transforms_.Draw(texture, quad, tint)) return;
  }
  // SDL keeps the tint on the texture itself, so it is set before each direct copy; otherwise the
  // last draw's tint would carry over.
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  SDL_FRect destination{quad.x, quad.y, quad.width, quad.height};
  if (snap && !rotated) {
    destination.x = std::round(destination.x);
    destination.y = std::round(destination.y);
  }
  const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  if (!rotated && flip == 0) {
    SDL_RenderCopyF(renderer_, texture, source, &destination);
    return;
  }
  // Snapping may have moved the corner, so the centre moves the other way. With x going from 10.4
  // to 10, a centre of 5 becomes 5.4 and stays at 15.4 on the output.
  const SDL_FPoint center{quad.centerX - (destination.x - quad.x), quad.centerY - (destination.y - quad.y)};
  SDL_RenderCopyExF(renderer_, texture, source, &destination, quad.angle, &center, static_cast<SDL_RendererFlip>(flip));
}
