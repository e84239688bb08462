#pragma once
#include <cstdint>
#include <vector>

// Grows an anti-aliased coverage mask (one byte per pixel, as a font renders letters) by a radius: the mask swept by
// a disc, which is what an outline around letters is. The disc's rim is anti-aliased by averaging discs of four
// radii across the rim's pixel, and the letters' own edge shading carries through, so the outline is as smooth as
// the letters. Only byte-wise maxima over whole rows are used, which compilers turn into vector code: an outline costs
// a fraction of a millisecond where stroking each glyph's curves costs several.
class CoverageDilation {
 public:
  // `mask` is `width` × `height` bytes with `stride` bytes per row. `out` becomes (width + 2 radius) ×
  // (height + 2 radius) bytes, the mask's pixel (x, y) at (x + radius, y + radius). Radius 0 copies the mask.
  static void Dilate(const std::uint8_t* mask, int width, int height, int stride, int radius,
                     std::vector<std::uint8_t>& out);
};
