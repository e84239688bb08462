#include "frontends/sdl/draw_list_renderer.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "frontends/sdl/font_library.h"
#include "sdl/drawing_suite.h"
#include "frontends/sdl/screenshot.h"
#include "platform/sprite_catalogue.h"
#include "sdl/draw_test_support.h"

using draw_test::Sprite;

namespace {

struct Pixel {
  int r, g, b, a;
};

// Draws hand-built lists with the software renderer, as a screenshot would, and reads pixels back.
class RendererFixture : public DrawingSuite {
 protected:
  static void SetUpTestSuite() {
    OpenDrawing(R"({
      "palette": {"cream": "#FFF4DC"},
      "sprites": {
        "panel": {"shape": "panel", "size": [200, 100], "color": "#3366CC", "radius": 40},
        "smile": {"emoji": "😀", "size": [100, 100]},
        "bar": {"shape": "gauge", "size": [200, 40], "color": "#FF0000"},
        "medal": {"emoji": "⭐", "size": [100, 100], "backdrop": "circle", "color": "#0000FF", "border": "#FF0000",
                  "borderWidth": 10, "rim": "#FFFFFF", "rimWidth": 10, "ground": "#FFFF00", "emojiScale": 0.1,
                  "accessory": "🍀", "accessoryAt": "top", "accessoryScale": 0.4}
      }})");
  }
  void TearDown() override {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }

  void Draw(const DrawList& list, int width = 720, int height = 1280) {
    std::string error;
    surface_ = Screenshot::Render(list, *catalogue_, *fonts_, width, height, error);
    ASSERT_NE(surface_, nullptr) << error;
  }

  Pixel At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
  }

  static DrawList White() {
    DrawList list;
    list.clearColor = Color::White();
    return list;
  }

  static DrawCommand Text(const char* text, Rect rect, float size) {
    DrawCommand c = draw_test::TextCommand(text, rect, size, Color::Black());
    c.alignH = TextAlignH::Left;
    c.alignV = TextAlignV::Top;
    return c;
  }

  int CountPixels(Rect area, bool (*match)(Pixel)) const {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) count += match(At(x, y)) ? 1 : 0;
    }
    return count;
  }

  SDL_Surface* surface_ = nullptr;
};


bool IsDark(Pixel p) { return p.r < 100 && p.g < 100 && p.b < 100; }
bool IsColourful(Pixel p) { return std::abs(p.r - p.g) > 40 || std::abs(p.g - p.b) > 40 || std::abs(p.r - p.b) > 40; }

TEST_F(RendererFixture, JapaneseGlyphsAreDrawn) {
  DrawList list = White();
  list.commands.push_back(Text("闇金屋", {0, 0, 400, 100}, 64));
  Draw(list);
  // Three ideographs at 64 px leave plenty of ink; with the glyphs missing (tofu or nothing) there is almost none.
  EXPECT_GT(CountPixels({0, 0, 400, 100}, IsDark), 1500);
  EXPECT_EQ(CountPixels({0, 200, 400, 100}, IsDark), 0);
}

TEST_F(RendererFixture, TextWrapsInsideItsBox) {
  DrawList list = White();
  list.commands.push_back(Text("あいうえおかきくけこさしすせそ", {0, 0, 200, 400}, 40));
  Draw(list);
  EXPECT_EQ(CountPixels({200, 0, 520, 400}, IsDark), 0) << "ink outside the box width";
  EXPECT_GT(CountPixels({0, 52, 200, 52}, IsDark), 200) << "no second line";
}

TEST_F(RendererFixture, ColourEmojiInsideJapaneseText) {
  DrawList list = White();
  list.commands.push_back(Text("売上😀", {0, 0, 400, 100}, 64));
  Draw(list);
  EXPECT_GT(CountPixels({0, 0, 128, 100}, IsDark), 800) << "the kanji are missing";
  // The emoji follows the two kanji and is yellow: colourful pixels, which black text never makes.
  EXPECT_GT(CountPixels({128, 0, 272, 100}, IsColourful), 1000);
  EXPECT_EQ(CountPixels({0, 0, 120, 100}, IsColourful), 0);
}

TEST_F(RendererFixture, EmojiSpriteIsInColour) {
  DrawList list = White();
  list.commands.push_back(Sprite("smile", {100, 100, 200, 200}));
  Draw(list);
  const Pixel centre = At(200, 170);  // between the eyes, on the yellow face
  EXPECT_TRUE(centre.r != centre.g && centre.g != centre.b) << centre.r << "," << centre.g << "," << centre.b;
  EXPECT_GT(CountPixels({100, 100, 200, 200}, IsColourful), 10000);
}

TEST_F(RendererFixture, RoundedPanelHasSoftCornersAndSolidInside) {
  DrawList list = White();
  list.commands.push_back(Sprite("panel", {100, 100, 400, 200}));
  Draw(list);
  const Pixel corner = At(101, 101);
  EXPECT_EQ(corner.r, 255) << "the corner is cut by the rounding";
  const Pixel centre = At(300, 200);
  EXPECT_LT(centre.r, 120);
  EXPECT_GT(centre.b, 150);
  // Along the diagonal through the rounded corner the colour fades over at least one pixel in between.
  int intermediate = 0;
  for (int d = 0; d < 40; ++d) {
    const Pixel p = At(100 + d, 100 + d);
    if (p.r > 70 && p.r < 240) ++intermediate;
  }
  EXPECT_GE(intermediate, 1) << "hard, aliased edge";
  // A straight edge: the pixel column just inside is filled.
  EXPECT_LT(At(300, 101).r, 120);
}

TEST_F(RendererFixture, BackdropRimGroundAndTopAccessory) {
  DrawList list = White();
  list.commands.push_back(Sprite("medal", {100, 100, 200, 200}));
  Draw(list);
  // Along the middle row from the left: border, then the rim inside it, then the sky-coloured fill.
  const Pixel border = At(110, 200);
  EXPECT_GT(border.r, 200);
  EXPECT_LT(border.b, 60);
  const Pixel rim = At(130, 200);
  EXPECT_GT(rim.r + rim.g + rim.b, 700);
  const Pixel fill = At(160, 180);
  EXPECT_LT(fill.r, 80);
  EXPECT_GT(fill.b, 200);
  // The lower part of the disc is the ground band.
  const Pixel ground = At(200, 250);
  EXPECT_GT(ground.r, 200);
  EXPECT_GT(ground.g, 200);
  EXPECT_LT(ground.b, 80);
  // The clover sits at the top centre, over the rim and sky, not in a corner.
  const auto isGreen = [](Pixel p) { return p.g > p.r + 40 && p.g > p.b + 20; };
  EXPECT_GT(CountPixels({160, 102, 80, 80}, isGreen), 400);
  EXPECT_EQ(CountPixels({220, 220, 80, 80}, isGreen), 0);
}

TEST_F(RendererFixture, HorizontalGaugeFillsItsShare) {
  DrawList list = White();
  DrawCommand bar = Sprite("bar", {100, 100, 400, 40});
  bar.fillMethod = FillMethod::Horizontal;
  bar.fillAmount = 0.25f;
  list.commands.push_back(bar);
  Draw(list);
  EXPECT_LT(At(180, 120).g, 60) << "filled part";
  EXPECT_EQ(At(300, 120).g, 255) << "unfilled part";
}

TEST_F(RendererFixture, LetterboxKeepsThePortraitScreen) {
  DrawList list = White();
  DrawCommand box;
  box.kind = DrawKind::Box;
  box.rect = {0, 0, 720, 1280};
  box.color = Color::FromHex(0x00FF00);
  list.commands.push_back(box);
  Draw(list, 1000, 1000);  // a square window: bars left and right
  const Pixel bar = At(5, 500);
  EXPECT_NE(bar.g, 255);
  const Pixel inside = At(500, 500);
  EXPECT_EQ(inside.g, 255);
  EXPECT_LT(inside.r, 5);
  // 1000 / 1280 of 720 is 562.5 wide, centred: the edges sit near x = 218 and 781.
  EXPECT_EQ(At(225, 500).g, 255);
  EXPECT_NE(At(210, 500).g, 255);
}

}  // namespace

namespace {

TEST_F(RendererFixture, SteadyFramesReuseEveryTexture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    DrawListRenderer drawer(renderer, *catalogue_, *fonts_);
    DrawList list = White();
    list.commands.push_back(Sprite("panel", {10, 10, 300, 200}));
    list.commands.push_back(Text("売上😀アップ", {10, 10, 300, 200}, 40));
    DrawCommand tinted = Sprite("smile", {10, 300, 100, 100});
    list.commands.push_back(tinted);
    drawer.Render(list);
    // Both emoji (the sprite and the one in the text) are shown resized: the software renderer keeps those
    // transforms the second time they are drawn.
    drawer.Render(list);
    const std::size_t afterFirst = drawer.CachedTextures();
    EXPECT_GE(afterFirst, 5u);
    EXPECT_EQ(drawer.blitter().transforms().Size(), 2u);
    const Color ink = list.commands[1].color;
    for (int frame = 0; frame < 5; ++frame) {
      // Fades animate every frame; alpha is applied at draw time, never baked into new textures.
      list.commands[1].color = ink.WithAlpha(1.0f - 0.1f * static_cast<float>(frame));
      list.commands[2].color = Color::White().WithAlpha(0.5f);
      drawer.Render(list);
    }
    EXPECT_EQ(drawer.CachedTextures(), afterFirst);
    // Colours are baked (a plain copy is what the software renderer does fastest): a new colour is one new texture
    // for each of the text's runs, and the old colour's are still there when it comes back.
    list.commands[1].color = Color::FromHex(0xFF0000);
    drawer.Render(list);
    const std::size_t red = drawer.CachedTextures();
    EXPECT_EQ(red, afterFirst + 2) << "the text's two runs in red";
    list.commands[1].color = ink;
    drawer.Render(list);
    list.commands[1].color = Color::FromHex(0xFF0000);
    drawer.Render(list);
    EXPECT_EQ(drawer.CachedTextures(), red);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace

namespace {

// Scroll views hand their viewport down as each command's clip: what lies outside it must neither show nor cost.
TEST_F(RendererFixture, TurnedMirroredAndResizedPicturesLookTheSameFromTheTransformCache) {
  DrawList list = White();
  DrawCommand turned = Sprite("smile", {40, 40, 120, 120});
  turned.rotationDegrees = -12.0f;
  turned.pivot = {100, 100};
  DrawCommand mirrored = Sprite("smile", {200, 40, 90, 90});
  mirrored.flipX = true;
  DrawCommand turnedPanel = Sprite("panel", {40, 300, 250, 120});
  turnedPanel.rotationDegrees = 7.5f;
  turnedPanel.pivot = {165, 300};
  turnedPanel.color = Color::FromHex(0xC9A27E);
  list.commands = {turned, mirrored, turnedPanel};
  SDL_Surface* frames[3] = {};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    DrawListRenderer drawer(renderer, *catalogue_, *fonts_);
    for (SDL_Surface*& frame : frames) {
      drawer.Render(list);
      frame = SDL_ConvertSurface(surface, surface->format, 0);
    }
    EXPECT_EQ(drawer.blitter().transforms().Size(), 3u) << "kept the second time each was drawn";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  // Drawn directly (the first frame) and from the kept transforms (the third) the pictures match, but for the odd
  // edge pixel the two round differently.
  int differing = 0;
  int inked = 0;
  for (int y = 0; y < 640; ++y) {
    const auto* a = static_cast<const std::uint32_t*>(frames[0]->pixels) + y * frames[0]->pitch / 4;
    const auto* b = static_cast<const std::uint32_t*>(frames[2]->pixels) + y * frames[2]->pitch / 4;
    for (int x = 0; x < 360; ++x) {
      if ((a[x] & 0xFFFFFFu) != 0xFFFFFFu) ++inked;
      int worst = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        const int channelA = static_cast<int>((a[x] >> shift) & 0xFF);
        const int channelB = static_cast<int>((b[x] >> shift) & 0xFF);
        worst = std::max(worst, std::abs(channelA - channelB));
      }
      if (worst > 24) ++differing;
    }
  }
  EXPECT_GT(inked, 10000) << "the pictures were drawn";
  EXPECT_LT(differing, inked / 200) << differing << " of " << inked << " pixels differ";
  for (SDL_Surface* frame : frames) SDL_FreeSurface(frame);
}

TEST_F(RendererFixture, OpaqueBoxesCoverExactlyTheirPixelsWhereverTheyStart) {
  // Boxes are filled in pieces the software renderer fills fast; together they must cover what one fill would.
  const Rect boxes[] = {{10, 664, 150, 266}, {13.6f, 7.2f, 2.5f, 30}, {0, 40, 720, 20}, {701.5f, 100, 18.5f, 40},
                        {33, 500, 15.9f, 1.2f}};
  DrawList list = White();
  for (const Rect& box : boxes) {
    DrawCommand command;
    command.kind = DrawKind::Box;
    command.rect = box;
    command.color = Color::FromHex(0x150F33);
    list.commands.push_back(command);
  }
  Draw(list);
  SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected);
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 0x15, 0x0F, 0x33, 255);
  for (const Rect& box : boxes) {
    const SDL_FRect area{box.x, box.y, box.width, box.height};
    SDL_RenderFillRectF(renderer, &area);
  }
  SDL_RenderPresent(renderer);
  EXPECT_TRUE(draw_test::SamePixels(surface_, expected));
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(expected);
}

TEST_F(RendererFixture, ClipCutsCommandsAndSkipsThoseOutOfSight) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface_, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
  ASSERT_NE(renderer, nullptr);
  {
    DrawListRenderer drawer(renderer, *catalogue_, *fonts_);
    const Rect viewport{100, 100, 400, 400};
    const auto clipped = [&](DrawCommand c) {
      c.clipped = true;
      c.clip = viewport;
      return c;
    };
    DrawCommand box;
    box.kind = DrawKind::Box;
    box.color = Color::FromHex(0x00FF00);
    DrawList list = White();
    DrawCommand across = box;
    across.rect = {50, 200, 200, 100};  // half in the viewport, half out
    list.commands.push_back(clipped(across));
    DrawCommand below = box;
    below.rect = {100, 600, 200, 100};  // on screen, below the viewport
    list.commands.push_back(clipped(below));
    DrawCommand offScreen = box;
    offScreen.rect = {100, 1400, 200, 100};
    list.commands.push_back(offScreen);
    DrawCommand turned = box;
    turned.rect = {520, 250, 100, 20};  // right of the viewport, and still when turned about its left end
    turned.pivot = {520, 260};
    turned.rotationDegrees = 90.0f;
    list.commands.push_back(clipped(turned));
    list.commands.push_back(clipped(Text("見えない", {120, 900, 300, 60}, 40)));
    // A text whose box lies outside but whose one long line reaches into the viewport still shows.
    DrawCommand overflowing = Text("はみ出して見える長い一行のテキストです", {20, 300, 60, 60}, 40);
    overflowing.wrap = false;
    overflowing.alignH = TextAlignH::Left;
    overflowing.rect.x = -300;
    list.commands.push_back(clipped(overflowing));
    drawer.Render(list);
    EXPECT_EQ(drawer.DrawnLastFrame(), 2u) << "the box across the edge and the overflowing text";
    EXPECT_EQ(At(150, 250).r, 0) << "inside the viewport the box shows";
    EXPECT_EQ(At(60, 250).r, 255) << "left of the viewport it is cut off";
    EXPECT_EQ(At(150, 650).r, 255);
    EXPECT_GT(CountPixels({100, 300, 400, 60}, IsDark), 50) << "the overflowing line's letters inside the viewport";

    list.commands[3].pivot = {510, 260};  // half a turn about a point just outside lays it inside
    list.commands[3].rotationDegrees = 180.0f;
    drawer.Render(list);
    EXPECT_EQ(drawer.DrawnLastFrame(), 3u);
    EXPECT_EQ(At(450, 260).r, 0);
  }
  SDL_DestroyRenderer(renderer);
}

}  // namespace
