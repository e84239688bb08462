/*
 * Checks the shape rasterizer against itself and against a few known pixels. A table of artwork,
 * sizes and scales is painted in bulk, and each resulting pixel is compared with PixelAt, which
 * evaluates one position alone. Further tests look at the alpha of a rounded corner and at the
 * arithmetic of tinting a finished buffer. Pixels are packed with alpha in the top byte and red,
 * green and blue below it.
 */
#include "frontends/sdl/shape_rasterizer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

SpriteArt Art(ShapeKind shape, float radius) {
  SpriteArt art;
  art.name = "shape";
  art.shape = shape;
  art.fill = Color::FromHex(0x3366CC);
  art.cornerRadius = radius;
  return art;
}

struct Case {
  std::string name;
  SpriteArt art;
  int width;
  int height;
  float units;
};

// The cases lean on extremes: a radius of 80 on a panel 60 high, where half the height is 30, odd
// widths, scales from 0.25 to 2, a translucent fill and a single pixel.
std::vector<Case> Cases() {
  SpriteArt bordered = Art(ShapeKind::Panel, 44);
  bordered.border = Color::FromHex(0xFFD447);
  bordered.borderWidth = 8;
  SpriteArt rimmed = Art(ShapeKind::Badge, 0);
  rimmed.border = Color::FromHex(0xFF0000);
  rimmed.borderWidth = 10;
  rimmed.rim = Color::White();
  rimmed.rimWidth = 6;
  rimmed.ground = Color::FromHex(0xFFFF00);
  SpriteArt button = Art(ShapeKind::Button, 30);
  button.border = Color::FromHex(0x222222);
  button.borderWidth = 3;
  SpriteArt mat = Art(ShapeKind::Mat, 0);
  mat.accent = Color::FromHex(0xCDAA78);
  SpriteArt seeThrough = Art(ShapeKind::Panel, 12);
  seeThrough.fill = Color::FromHex(0x000000, 0.4f);
  SpriteArt arrow = Art(ShapeKind::Arrow, 6);
  arrow.border = Color::White();
  arrow.borderWidth = 2;
  return {
      {"bordered panel", bordered, 640, 270, 1.0f},
      {"panel wider radius than half its height", Art(ShapeKind::Panel, 80), 301, 60, 1.0f},
      {"square panel", Art(ShapeKind::Panel, 0), 33, 20, 0.5f},
      {"rimmed badge with ground", rimmed, 121, 121, 1.5f},
      {"button on its lip", button, 400, 128, 1.0f},
      {"thin button", button, 17, 9, 0.25f},
      {"gauge", Art(ShapeKind::Gauge, 0), 200, 41, 1.0f},
      {"mat", mat, 720, 356, 1.0f},
      {"see-through panel", seeThrough, 64, 64, 2.0f},
      {"arrow", arrow, 48, 40, 1.0f},
      {"one pixel", Art(ShapeKind::Panel, 4), 1, 1, 1.0f},
  };
}

// Filling a row's middle in one go must give exactly what every pixel gives on its own.
TEST(ShapeRasterizerTest, RowFillsMatchEveryPixelEvaluatedAlone) {
  for (const Case& c : Cases()) {
    const ShapeRasterizer shape(c.art, c.width, c.height, c.units);
    std::vector<std::uint32_t> pixels(3, 0xDEADBEEFu);  // stale contents must not survive
    shape.Paint(pixels);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(c.width * c.height)) << c.name;
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // The increment runs only for a mismatch, so the first one is reported with its position
        // while the rest are just counted.
        if (pixels[static_cast<std::size_t>(y * c.width + x)] != shape.PixelAt(x, y) && wrong++ == 0) {
          ADD_FAILURE() << c.name << ": first differing pixel at " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST(ShapeRasterizerTest, CornersAreCutAndEdgesSoft) {
  const ShapeRasterizer panel(Art(ShapeKind::Panel, 40), 200, 100, 1.0f);
  EXPECT_EQ(panel.PixelAt(0, 0) >> 24, 0u) << "the corner lies outside the rounding";
  EXPECT_EQ(panel.PixelAt(100, 50) >> 24, 255u);
  int partial = 0;
  // Walks the diagonal from the corner inwards. A circular arc of radius 40 crosses it about 11.7
  // pixels in, so the soft edge falls within these 40 steps.
  for (int d = 0; d < 40; ++d) {
    const std::uint32_t alpha = panel.PixelAt(d, d) >> 24;
    if (alpha > 0 && alpha < 255) ++partial;
  }
  EXPECT_GE(partial, 1) << "the rounded corner has anti-aliased pixels";
}

}  // namespace

TEST(ShapeTint, MultipliesTheColourAndKeepsTheCoverage) {
  std::vector<std::uint32_t> pixels{0xFFFFFFFFu, 0x80FF8000u, 0x00000000u};
  const std::vector<std::uint32_t> untouched = pixels;
  ShapeRasterizer::Tint(pixels, 0xFFFFFFu);
  EXPECT_EQ(pixels, untouched);
  // Channels are scaled by tint/255 while alpha stays: in 0x80FF8000, red 0xFF becomes 0xC9, green
  // 128 * 162 / 255 gives 81 (0x51), and blue stays 0.
  ShapeRasterizer::Tint(pixels, 0xC9A27Eu);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0xFFC9A27Eu, 0x80C95100u, 0x00000000u}));
}
