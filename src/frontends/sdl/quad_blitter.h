#pragma once
#include <cstdint>

#include <SDL.h>

#include "frontends/sdl/letterbox.h"
#include "frontends/sdl/transform_cache.h"
#include "platform/color.h"

// Draws one texture (or a part of it) onto a placed quad with a tint, the one way every painter puts pixels out. On
// the software renderer whole pictures drawn turned, mirrored or resized come from a transform cache.
class QuadBlitter {
 public:
  explicit QuadBlitter(SDL_Renderer* renderer);

  // `source` nullptr: the whole texture. `snap`: round an unrotated quad to whole pixels (crisp text).
  void Draw(SDL_Texture* texture, const SDL_Rect* source, const PlacedQuad& quad, Color tint, bool snap = false);
  void BeginFrame(std::uint64_t frame) { transforms_.BeginFrame(frame); }
  const TransformCache& transforms() const { return transforms_; }
  // Whether this is SDL's software renderer, which the painters draw some things differently for.
  bool Software() const { return software_; }

 private:
  SDL_Renderer* renderer_;
  bool software_ = false;
  bool keepTransforms_ = false;  // software, and able to draw into a texture
  TransformCache transforms_;
};
