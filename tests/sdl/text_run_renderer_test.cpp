/*
 * Checks the pixels of text as they are built up: coloured letters, an optional outline beneath
 * them, and the coverage mask that gives the outline its shape. The composition tests hand a small
 * white surface and, for Compose, a ready-made mask to TextRunRenderer, then read single pixels of
 * the surface it returns. The dilation tests feed tiny masks to CoverageDilation and compare the
 * grown result with distances worked out by hand. The two halves meet in the mask size: growing by
 * r adds r pixels on every side, which is the layout Compose is given here.
 */
#include "frontends/sdl/text_run_renderer.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "frontends/sdl/coverage_dilation.h"

namespace {

// A white surface as the font renders letters: only the alpha varies.
SDL_Surface* WhiteSurface(int w, int h, std::initializer_list<std::uint8_t> alphas) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* p = static_cast<std::uint32_t*>(s->pixels);
  int i = 0;
  for (const std::uint8_t a : alphas) {
    // The pitch is in bytes and may include padding, so it is divided by 4 to step in whole
    // pixels. With w = 2, i = 3 lands in row 1, column 1.
    p[(i / w) * (s->pitch / 4) + i % w] = (static_cast<std::uint32_t>(a) << 24) | 0xFFFFFFu;
    ++i;
  }
  return s;
}

// Returns the raw ARGB value: alpha in the top byte, then red, green and blue. It assumes 32 bits
// per pixel and does not check bounds.
std::uint32_t At(SDL_Surface* s, int x, int y) {
  return static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

TEST(TextRunComposition, LettersLieInTheirColourOverTheOutlineInItsColour) {
  // Letters: one opaque pixel and one half-covered one; the outline (1 px larger on every side) covers all.
  SDL_Surface* letters = WhiteSurface(2, 1, {255, 128});
  // Two by one letters with a border of 1 need a mask of (2 + 2) by (1 + 2) pixels.
  const std::vector<std::uint8_t> outline(4 * 3, 255);
  const TextRunStyle style{20, true, 1, 0xFF0000u, 0xFF0000FFu};
  SDL_Surface* run = TextRunRenderer::Compose(letters, outline, style);
  ASSERT_NE(run, nullptr);
  ASSERT_EQ(run->w, 4);
  ASSERT_EQ(run->h, 3);
  EXPECT_EQ(At(run, 1, 1), 0xFFFF0000u) << "an opaque letter pixel is the fill colour";
  EXPECT_EQ(At(run, 0, 0), 0xFF0000FFu) << "outside the letters the outline shows";
  // Letter pixel (1, 0) sits at (2, 1) because of the border. Its coverage is 128/255, so red is
  // about 128 and the remaining 127 comes from the blue outline; the tolerance of 2 leaves room
  // for rounding.
  const std::uint32_t half = At(run, 2, 1);
  EXPECT_EQ(half >> 24, 255u) << "letters over an opaque outline stay opaque";
  EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 128, 2) << "half the fill's red";
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 127, 2) << "half the outline's blue";
  SDL_FreeSurface(run);
}

TEST(TextRunComposition, WithoutAnOutlineTheLettersTakeTheFillAndKeepTheirCoverage) {
  // The second value has a colour but zero alpha. It must behave like no outline at all, so the
  // width stays 3 instead of growing by a border.
  for (const std::uint32_t outline : {0u, 0x00FF00FFu}) {  // none, or one that is fully transparent
    SDL_Surface* run =
        TextRunRenderer::Finish(WhiteSurface(3, 1, {0, 90, 255}), TextRunStyle{20, false, 1, 0x10A020u, outline});
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->w, 3);
    EXPECT_EQ(At(run, 0, 0) >> 24, 0u);
    // Coverage 90 is 0x5A and becomes the alpha, while the fill colour stays at full strength
    // rather than being scaled by it.
    EXPECT_EQ(At(run, 1, 0), 0x5A10A020u);
    EXPECT_EQ(At(run, 2, 0), 0xFF10A020u);
    SDL_FreeSurface(run);
  }
}

TEST(TextRunComposition, TheOutlineKeepsItsOwnAlpha) {
  const std::vector<std::uint8_t> outline(3 * 3, 255);
  SDL_Surface* run =
      TextRunRenderer::Compose(WhiteSurface(1, 1, {0}), outline, TextRunStyle{20, false, 1, 0xFFFFFFu, 0x80000000u});
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(At(run, 0, 0), 0x80000000u);
  SDL_FreeSurface(run);
}

TEST(CoverageDilation, ADotGrowsIntoARoundDiscOfTheRadius) {
  constexpr int kRadius = 6;
  const std::uint8_t dot = 255;
  std::vector<std::uint8_t> out;
  CoverageDilation::Dilate(&dot, 1, 1, 1, kRadius, out);
  constexpr int kSide = 1 + 2 * kRadius;
  ASSERT_EQ(out.size(), static_cast<std::size_t>(kSide * kSide));
  const auto at = [&](int dx, int dy) { return static_cast<int>(out[(kRadius + dy) * kSide + kRadius + dx]); };
  for (int dy = -kRadius; dy <= kRadius; ++dy) {
    for (int dx = -kRadius; dx <= kRadius; ++dx) {
      const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      SCOPED_TRACE(testing::Message() << dx << "," << dy);
      // Pixels between 5.5 and 6.5 from the centre are left unchecked here, as their shade depends
      // on how the rim is smoothed; (4, 4), at about 5.66, is one of them.
      if (distance <= kRadius - 0.5f) {
        EXPECT_EQ(at(dx, dy), 255) << "inside the disc";
      } else if (distance >= kRadius + 0.5f) {
        EXPECT_EQ(at(dx, dy), 0) << "outside the disc";
      }
    }
  }
  EXPECT_GT(at(kRadius, 0), 0) << "the rim is shaded";
  EXPECT_LT(at(kRadius, 0), 255);
  EXPECT_EQ(at(kRadius, 0), at(0, kRadius)) << "round, the same every way";
  EXPECT_EQ(at(-kRadius, 0), at(0, -kRadius));
}

TEST(CoverageDilation, AnEdgeKeepsItsShadingMovedOutByTheRadius) {
  // A row whose right edge is half covered, grown by 3: everything within 2.5 pixels is fully covered, the rim
  // 3 pixels out is shaded, more where the full pixels reach than where only the half-covered one does.
  const std::uint8_t row[4] = {255, 255, 255, 128};
  std::vector<std::uint8_t> out;
  CoverageDilation::Dilate(row, 4, 1, 4, 3, out);
  ASSERT_EQ(out.size(), static_cast<std::size_t>(10 * 7));
  const std::uint8_t* middle = out.data() + 3 * 10;  // the source row
  // Source column c lies at output column c + 3, so the full pixels are at 3 to 5 and reach
  // columns 1 to 7. Column 8 is 3 away from the last full pixel, column 9 is 3 away from the
  // half-covered one.
  for (int x = 1; x < 8; ++x) EXPECT_EQ(middle[x], 255) << x;
  EXPECT_GT(middle[0], 0);
  EXPECT_LT(middle[0], 255);
  EXPECT_GT(middle[8], middle[9]);
  EXPECT_GT(middle[9], 0);
  // The nearest source pixel is 3 across and 3 down, about 4.24 away.
  EXPECT_EQ(out[0], 0) << "corners beyond the radius stay clear";
}

TEST(CoverageDilation, RadiusZeroCopiesTheMask) {
  const std::uint8_t mask[6] = {0, 10, 20, 30, 40, 50};
  std::vector<std::uint8_t> out;
  CoverageDilation::Dilate(mask, 3, 2, 3, 0, out);
  EXPECT_EQ(out, std::vector<std::uint8_t>(mask, mask + 6));
}

}  // namespace
