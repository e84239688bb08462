/*
 * Checks that text layouts and rendered lettering prepared on worker threads match what drawing
 * would produce itself. TextsIn collects the texts of a draw list with their scaled styles, and a
 * TextRunPrefetch prepares them on a pool. TakeLayout and Take then hand results out once, on an
 * exact match of text and style, with layout widths compared in whole pixels. The last test
 * attaches text and emoji prefetches to a renderer and compares its frame with one drawn without
 * them.
 */
#include "frontends/sdl/text_run_prefetch.h"

#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "frontends/sdl/draw_list_renderer.h"
#include "frontends/sdl/emoji_prefetch.h"
#include "frontends/sdl/font_library.h"
#include "sdl/drawing_suite.h"
#include "frontends/sdl/text_run_renderer.h"
#include "frontends/sdl/worker_pool.h"
#include "platform/sprite_catalogue.h"
#include "sdl/draw_test_support.h"

using draw_test::Sprite;
using draw_test::SamePixels;

namespace {

class TextRunPrefetchFixture : public DrawingSuite {
 protected:
  static void SetUpTestSuite() {
    OpenDrawing(R"({
      "sprites": {
        "panel": {"shape": "panel", "size": [200, 100], "color": "#3366CC", "radius": 30},
        "medal": {"emoji": "⭐", "size": [100, 100], "accessory": "🍀"}
      }})");
  }

  // An outline width of zero goes with a fully transparent outline colour, which is why the
  // expected style of plain text has outline 0.
  static DrawCommand Text(const char* text, Rect rect, float size, bool bold, float outline) {
    DrawCommand c = draw_test::TextCommand(text, rect, size, Color::White());
    c.bold = bold;
    c.outlineWidth = outline;
    c.outlineColor = outline > 0.0f ? Color::Black() : Color{0, 0, 0, 0};
    return c;
  }
  // Mixes a shape, an emoji sprite with an accessory, outlined text, text containing an emoji and
  // plain text. TextsIn must pick out just the three texts, in this order.
  static DrawList Title() {
    DrawList list;
    list.clearColor = Color{0.2f, 0.1f, 0.3f, 1.0f};
    list.commands.push_back(Sprite("panel", {20, 20, 320, 160}));
    list.commands.push_back(Sprite("medal", {240, 40, 80, 80}));
    list.commands.push_back(Text("闇金屋", {20, 20, 320, 160}, 80, true, 6));
    list.commands.push_back(Text("取り立てて💰\n売りさばけ！", {20, 200, 320, 120}, 30, false, 0));
    list.commands.push_back(Text("はじめる", {20, 340, 320, 80}, 40, true, 0));
    return list;
  }

};


TEST_F(TextRunPrefetchFixture, TextsAreTakenAtTheOutputSizeInTheirStyle) {
  const std::vector<TextRunPrefetch::Text> texts = TextRunPrefetch::TextsIn(Title(), 0.5f);
  ASSERT_EQ(texts.size(), 3u);
  // At scale 0.5 the title goes from size 80 to 40 and its outline from 6 to 3. The outline takes
  // 3 pixels on each side, leaving 160 - 6 = 154 for wrapping.
  const struct {
    const char* text;
    int pixelSize;
    bool bold;
    int outline;
    std::uint32_t outlineColour;
    float maxWidth;
  } expected[] = {{"闇金屋", 40, true, 3, 0xFF000000u, 160.0f - 6.0f},
                  {"取り立てて💰\n売りさばけ！", 15, false, 0, 0, 160.0f},
                  {"はじめる", 20, true, 0, 0, 160.0f}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].style.pixelSize, expected[i].pixelSize);
    EXPECT_EQ(texts[i].style.bold, expected[i].bold);
    EXPECT_EQ(texts[i].style.outlinePixels, expected[i].outline);
    // The fill is plain RGB without alpha, whereas the outline colour carries alpha in its top
    // byte.
    EXPECT_EQ(texts[i].style.fill, 0xFFFFFFu);
    EXPECT_EQ(texts[i].style.outline, expected[i].outlineColour);
    EXPECT_FLOAT_EQ(texts[i].maxWidth, expected[i].maxWidth);
  }
}

TEST_F(TextRunPrefetchFixture, ARunIsHandedOutOnceAndOnlyForItsExactStyle) {
  WorkerPool pool(2);
  TextRunPrefetch ahead(*fonts_, TextRunPrefetch::TextsIn(Title(), 1.0f), pool);
  const TextRunStyle style{80, true, 6, 0xFFFFFFu, 0xFF000000u};
  // The width is 320 less an outline of 6 on both sides. Taking the layout does not use up the
  // rendered run, which is still taken below.
  ASSERT_TRUE(ahead.TakeLayout("闇金屋", 80, true, true, 320.0f - 12.0f).has_value());
  // These styles each differ from the prepared one in a single field, in turn outline width,
  // weight, size, fill and outline colour. A miss must not consume the run.
  for (const TextRunStyle& other : {TextRunStyle{80, true, 5, 0xFFFFFFu, 0xFF000000u},
                                    TextRunStyle{80, false, 6, 0xFFFFFFu, 0xFF000000u},
                                    TextRunStyle{81, true, 6, 0xFFFFFFu, 0xFF000000u},
                                    TextRunStyle{80, true, 6, 0xFFFF00u, 0xFF000000u},
                                    TextRunStyle{80, true, 6, 0xFFFFFFu, 0xFF0000FFu}}) {
    EXPECT_EQ(ahead.Take("闇金屋", other), nullptr) << other.pixelSize << " " << other.fill << " " << other.outline;
  }
  // Ownership of the surface passes to the caller, which frees it below.
  SDL_Surface* taken = ahead.Take("闇金屋", style);
  ASSERT_NE(taken, nullptr);
  SDL_Surface* direct = TextRunRenderer::Render(*fonts_, "闇金屋", style);
  ASSERT_NE(direct, nullptr);
  EXPECT_TRUE(SamePixels(taken, direct)) << "rendered ahead, outline grown on another thread, as rendered here";
  SDL_FreeSurface(direct);
  SDL_FreeSurface(taken);
  EXPECT_EQ(ahead.Take("闇金屋", style), nullptr);
  // The rest are left for the destructor to free.
}

TEST_F(TextRunPrefetchFixture, ALayoutIsHandedOutOnlyForTheSameSizeWeightWrappingAndWidth) {
  WorkerPool pool(2);
  TextRunPrefetch ahead(*fonts_, TextRunPrefetch::TextsIn(Title(), 1.0f), pool);
  // Size, weight, wrapping and width are varied one at a time; the refusals leave the layout
  // available for the matching request further down.
  EXPECT_FALSE(ahead.TakeLayout("はじめる", 41, true, true, 320.0f));
  EXPECT_FALSE(ahead.TakeLayout("はじめる", 40, false, true, 320.0f));
  EXPECT_FALSE(ahead.TakeLayout("はじめる", 40, true, false, 320.0f));
  EXPECT_FALSE(ahead.TakeLayout("はじめる", 40, true, true, 300.0f));
  EXPECT_FALSE(ahead.TakeLayout("取り立てて💰\n売りさばけ！", 30, false, true, 320.0f))
      << "texts with emoji are laid out by the painter, which measures the pictures";
  // 320.2 and the prepared 320 agree once reduced to whole pixels, while 300 above did not.
  const auto layout = ahead.TakeLayout("はじめる", 40, true, true, 320.2f);
  ASSERT_TRUE(layout.has_value()) << "widths are compared in whole pixels";
  ASSERT_EQ(layout->layout.lines.size(), 1u);
  EXPECT_GT(layout->layout.lines[0].width, 100.0f);
  EXPECT_GT(layout->ascent, 20);
  EXPECT_FALSE(ahead.TakeLayout("はじめる", 40, true, true, 320.0f)) << "handed out once";
}

TEST_F(TextRunPrefetchFixture, AFirstFrameDrawnWithEverythingPreparedAheadIsPixelIdentical) {
  const DrawList list = Title();
  SDL_Surface* frames[2] = {nullptr, nullptr};
  for (int ahead = 0; ahead < 2; ++ahead) {
    frames[ahead] = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frames[ahead]);
    {
      DrawListRenderer drawer(renderer, *catalogue_, *fonts_);
      // Declared before both prefetches so that it is destroyed after them and their workers
      // remain available until they are gone.
      WorkerPool pool(3);
      // The first pass is given no texts and no clusters, so that frame comes entirely from the
      // drawer's own work.
      TextRunPrefetch runs(*fonts_, ahead == 1 ? TextRunPrefetch::TextsIn(list, 0.5f)
                                               : std::vector<TextRunPrefetch::Text>{}, pool);
      EmojiPrefetch emoji(*fonts_,
                          ahead == 1 ? EmojiPrefetch::ClustersIn(list, *catalogue_) : std::vector<std::string>{}, pool);
      drawer.text().UsePrefetch(&runs);
      drawer.emoji().UsePrefetch(&emoji);
      drawer.Render(list);
      if (ahead == 1) {
        // Asks at the half-scale style, 40 pixels with an outline of 3, as prepared for this
        // frame. An empty answer shows that Render used the prepared run, so matching frames are
        // not just the result of missed lookups.
        EXPECT_EQ(runs.Take("闇金屋", TextRunStyle{40, true, 3, 0xFFFFFFu, 0xFF000000u}), nullptr)
            << "the drawing took the lettering rendered ahead";
        EXPECT_EQ(emoji.Take("💰"), nullptr) << "the drawing took the emoji decoded ahead";
      }
      // Both prefetches are destroyed before the drawer, so they are detached first, and the
      // second frame is drawn without them.
      drawer.text().UsePrefetch(nullptr);
      drawer.emoji().UsePrefetch(nullptr);
      // A second frame finds everything cached either way.
      drawer.Render(list);
    }
    SDL_DestroyRenderer(renderer);
  }
  // Compares the surfaces as the second frame left them, so drawing from the caches has to agree
  // as well.
  EXPECT_TRUE(SamePixels(frames[0], frames[1]));
  SDL_FreeSurface(frames[0]);
  SDL_FreeSurface(frames[1]);
}

}  // namespace
