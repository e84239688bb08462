#pragma once
#include <cstdint>
#include <vector>

#include "platform/sprite_art.h"

// Paints a procedural shape into a pixel buffer with per-pixel coverage from signed distance fields, so every edge
// is anti-aliased at the size it is shown. Renderer-free: the front end turns the buffer into a texture.
//
// Only the band along the edges needs the distance fields: inside it, a row's colour depends on the row alone, so
// each row works out its edge pixels (once for both halves, the shapes being mirror-symmetric) and fills the
// stretch between them with one value. The result is the same, pixel for pixel, as evaluating every pixel.
class ShapeRasterizer {
 public:
  // `unitsToPixels` converts the art's logical border widths and radii to pixels.
  ShapeRasterizer(const SpriteArt& art, int width, int height, float unitsToPixels);

  // Fills `pixels` (width × height, 0xAARRGGBB, straight alpha) with the shape.
  void Paint(std::vector<std::uint32_t>& pixels) const;
  // One pixel, evaluated on its own (what Paint must agree with).
  std::uint32_t PixelAt(int x, int y) const;

  static void Paint(const SpriteArt& art, int width, int height, float unitsToPixels, std::vector<std::uint32_t>& pixels) {
    ShapeRasterizer(art, width, height, unitsToPixels).Paint(pixels);
  }

  // Multiplies every pixel's colour by `rgb` (0xRRGGBB), as a tint would when the picture is drawn: shapes are kept
  // in the colour they are shown in, so drawing them is a plain copy. White leaves them alone.
  static void Tint(std::vector<std::uint32_t>& pixels, std::uint32_t rgb);

  // Signed distance (pixels) from a point to a rounded box centred at the origin; negative inside.
  static float RoundedBoxDistance(float px, float py, float halfWidth, float halfHeight, float radius);

 private:
  // Signed distances (pixels) of a pixel centre to the whole shape and to its face (the part above a button's lip).
  struct Distances {
    float outer = 0.0f;
    float face = 0.0f;
  };
  Distances DistancesAt(float px, float py) const;
  // Deep enough inside that every edge covers it fully and no inner shading reaches it: its colour then depends on
  // its row alone.
  bool Saturated(Distances d) const;
  // The first column of row `y` from which, up to its mirror column, every pixel equals the row's middle one;
  // `width_` when there is no such stretch.
  int FlatFrom(int y) const;

  ShapeKind shape_;
  Color fill_;
  Color border_;
  Color accent_;
  Color rim_;
  Color ground_;
  int width_;
  int height_;
  float w_;
  float h_;
  float units_;
  float borderPx_;
  float rimPx_;
  float radius_;
  float lip_;
  float stripe_;
};
