#pragma once
#include <cstdint>
#include <vector>

#include "platform/sprite_art.h"

// Paints a procedural shape into a pixel buffer with per-pixel coverage from signed distance fields, so every edge
// is anti-aliased at the size it is shown. Renderer-free: the front end turns the buffer into a texture.
class ShapeRasterizer {
 public:
  // Fills `pixels` (width × height, 0xAARRGGBB, straight alpha) with `art`'s shape. `unitsToPixels` converts the
  // art's logical border widths and radii to pixels.
  static void Paint(const SpriteArt& art, int width, int height, float unitsToPixels, std::vector<std::uint32_t>& pixels);

  // Signed distance (pixels) from a point to a rounded box centred at the origin; negative inside.
  static float RoundedBoxDistance(float px, float py, float halfWidth, float halfHeight, float radius);
};
