/*
 * Checks that shapes painted ahead on a worker pool can stand in for shapes painted during
 * drawing. A scene is handed to a ShapePrefetch with a scale and a pool, and Take then gives up a
 * finished pixel buffer when name, pixel size, scale and tint match. One test compares those
 * buffers with direct rasterizer output. The other renders the same scene with and without
 * prefetched shapes and compares the two frames row by row. The catalogue and fonts come from the
 * suite fixture and are shared by both tests.
 */
#include "frontends/sdl/shape_prefetch.h"

#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "frontends/sdl/draw_list_renderer.h"
#include "frontends/sdl/font_library.h"
#include "sdl/drawing_suite.h"
#include "frontends/sdl/shape_rasterizer.h"
#include "frontends/sdl/worker_pool.h"
#include "frontends/sdl/sprite_painter.h"
#include "platform/sprite_catalogue.h"
#include "sdl/draw_test_support.h"

using draw_test::Sprite;

namespace {

class ShapePrefetchFixture : public DrawingSuite {
 protected:
  static void SetUpTestSuite() {
    OpenDrawing(R"({
      "sprites": {
        "panel": {"shape": "panel", "size": [200, 100], "color": "#3366CC", "radius": 30, "border": "#FFFFFF",
                  "borderWidth": 6},
        "bar": {"shape": "gauge", "size": [200, 40], "color": "#FF0000"},
        "smile": {"emoji": "😀", "size": [100, 100]}
      }})");
  }

  static DrawList Scene() {
    DrawList list;
    list.clearColor = Color::White();
    list.commands.push_back(Sprite("panel", {20, 20, 600, 300}));
    list.commands.push_back(Sprite("smile", {40, 40, 100, 100}));
    // The fractional width becomes 150.25 at scale 0.5, so ShapeSizeFor has to settle on the same
    // whole-pixel size here and in the prefetch, or Take would miss.
    list.commands.push_back(Sprite("bar", {20, 400, 300.5f, 40}));
    list.commands.push_back(Sprite("panel", {20, 20, 600, 300}));
    list.commands.push_back(Sprite("panel", {20, 600, 200, 100}));
    list.commands.back().color = Color::FromHex(0xC9A27E);  // painted in its tint
    return list;
  }

};


TEST_F(ShapePrefetchFixture, PaintsEachShapeSizeOnceAsTheRasterizerDoesAndHandsItOutOnce) {
  WorkerPool pool(2);
  ShapePrefetch ahead(Scene(), *catalogue_, 0.5f, pool);
  EXPECT_EQ(ahead.Jobs(), 3u) << "the panel twice at one size is painted once; the emoji is no shape";
  const struct {
    const char* name;
    float width;
    float height;
    std::uint32_t tint;
  } shapes[] = {{"panel", 300, 150, 0xFFFFFFu}, {"bar", 150.25f, 20, 0xFFFFFFu}, {"panel", 100, 50, 0xC9A27Eu}};
  // Widths and heights are already scaled: the 600x300 panel is looked up as 300x150, the 200x100
  // one as 100x50.
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const SpritePainter::ShapeSize size = SpritePainter::ShapeSizeFor(shape.width, shape.height, 0.5f);
    ASSERT_TRUE(size.valid);
    std::vector<std::uint32_t> taken;
    if (shape.tint != 0xFFFFFFu) {
      // The refused request must also leave the buffer in place, since the next Take with the
      // right tint has to succeed.
      EXPECT_FALSE(ahead.Take(shape.name, size.width, size.height, size.unitsToPixels, 0xFFFFFFu, taken))
          << "a shape is handed out only in the tint it was painted in";
    }
    ASSERT_TRUE(ahead.Take(shape.name, size.width, size.height, size.unitsToPixels, shape.tint, taken));
    std::vector<std::uint32_t> direct;
    ShapeRasterizer::Paint(*catalogue_->Find(shape.name), size.width, size.height, size.unitsToPixels, direct);
    ShapeRasterizer::Tint(direct, shape.tint);
    EXPECT_EQ(taken, direct);
    EXPECT_FALSE(ahead.Take(shape.name, size.width, size.height, size.unitsToPixels, shape.tint, taken));
  }
  std::vector<std::uint32_t> none;
  EXPECT_FALSE(ahead.Take("panel", 301, 150, 0.5f, 0xFFFFFFu, none));
  EXPECT_FALSE(ahead.Take("smile", 50, 50, 0.5f, 0xFFFFFFu, none));
}

TEST_F(ShapePrefetchFixture, AFrameDrawnWithShapesPaintedAheadIsPixelIdentical) {
  const DrawList list = Scene();
  SDL_Surface* frames[2] = {nullptr, nullptr};
  for (int ahead = 0; ahead < 2; ++ahead) {
    frames[ahead] = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frames[ahead]);
    {
      // The inner block destroys the drawer before the renderer it draws with. The surface
      // outlives both, so its pixels can be compared afterwards.
      DrawListRenderer drawer(renderer, *catalogue_, *fonts_);
      WorkerPool pool(3);
      // The first pass gets an empty list, so nothing is ready and the drawer paints the shapes
      // itself; that frame is the reference.
      ShapePrefetch shapes(ahead == 1 ? list : DrawList{}, *catalogue_, 0.5f, pool);
      drawer.sprites().UsePrefetch(&shapes);
      drawer.Render(list);
      // The prefetch is declared after the drawer and so destroyed before it; detaching keeps the
      // drawer from holding a dangling pointer.
      drawer.sprites().UsePrefetch(nullptr);
      if (ahead == 1) {
        const SpritePainter::ShapeSize size = SpritePainter::ShapeSizeFor(300, 150, 0.5f);
        std::vector<std::uint32_t> left;
        EXPECT_FALSE(shapes.Take("panel", size.width, size.height, size.unitsToPixels, 0xFFFFFFu, left))
            << "the drawing took the panel painted ahead";
      }
    }
    SDL_DestroyRenderer(renderer);
  }
  bool same = true;
  for (int y = 0; y < frames[0]->h && same; ++y) {
    // Rows are compared one at a time because pitch may exceed the visible width; ARGB8888 uses
    // four bytes per pixel, hence w * 4.
    same = std::memcmp(static_cast<const Uint8*>(frames[0]->pixels) + y * frames[0]->pitch,
                       static_cast<const Uint8*>(frames[1]->pixels) + y * frames[1]->pitch,
                       static_cast<std::size_t>(frames[0]->w) * 4) == 0;
  }
  EXPECT_TRUE(same);
  SDL_FreeSurface(frames[0]);
  SDL_FreeSurface(frames[1]);
}

}  // namespace
