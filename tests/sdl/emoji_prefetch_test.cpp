/*
 * Checks that emoji decoded ahead by workers are the same pictures the font gives on the calling
 * thread, and that a frame drawn with them does not change. ClustersIn lists the emoji of a draw
 * list, an EmojiPrefetch spreads that list over a worker pool, and Take gives up each finished
 * surface. Render runs this path through a real renderer, or with an empty list for the comparison
 * picture. The tests share the sprites and fonts that the suite opens once.
 */
#include "frontends/sdl/emoji_prefetch.h"

#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "frontends/sdl/draw_list_renderer.h"
#include "frontends/sdl/font_library.h"
#include "frontends/sdl/worker_pool.h"
#include "sdl/drawing_suite.h"
#include "platform/sprite_catalogue.h"
#include "sdl/draw_test_support.h"

using draw_test::Sprite;
using draw_test::SamePixels;

namespace {

class EmojiPrefetchFixture : public DrawingSuite {
 protected:
  static void SetUpTestSuite() {
    OpenDrawing(R"({
      "sprites": {
        "panel": {"shape": "panel", "size": [200, 100], "color": "#3366CC"},
        "smile": {"emoji": "😀", "size": [100, 100]},
        "medal": {"emoji": "⭐", "size": [100, 100], "accessory": "🍀"}
      }})");
  }
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the tests can use Emoji() without
    // a null check.
    if (fonts_->Emoji() == nullptr) GTEST_SKIP() << "no colour emoji font here";
  }

  static DrawCommand Text(const char* text, Rect rect) { return draw_test::TextCommand(text, rect, 48, Color::Black()); }
  // The list drawn by a fresh renderer, with or without emoji decoded ahead.
  static SDL_Surface* Render(const DrawList& list, bool prefetch) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      // The inner block ends the drawer before the renderer it draws with is destroyed.
      DrawListRenderer drawer(renderer, *catalogue_, *fonts_);
      WorkerPool pool(2);
      // Without prefetch the list is empty, so both kinds of render make the same calls and differ
      // only in what was decoded ahead.
      EmojiPrefetch ahead(*fonts_,
                          prefetch ? EmojiPrefetch::ClustersIn(list, *catalogue_) : std::vector<std::string>{}, pool);
      drawer.emoji().UsePrefetch(&ahead);
      drawer.Render(list);
      // Locals die in reverse order, so ahead goes before drawer; clearing the pointer keeps
      // drawer from holding a dangling one.
      drawer.emoji().UsePrefetch(nullptr);
    }
    SDL_DestroyRenderer(renderer);
    // The surface outlives its renderer, and the caller must free it.
    return surface;
  }

};


TEST_F(EmojiPrefetchFixture, FindsEveryEmojiTheListDrawsOnceInOrder) {
  DrawList list;
  list.commands.push_back(Sprite("panel", {0, 0, 100, 100}));
  list.commands.push_back(Sprite("medal", {0, 0, 100, 100}));
  list.commands.push_back(Text("お金💰と⭐️、1️⃣", {0, 0, 600, 100}));
  list.commands.push_back(Sprite("smile", {0, 0, 100, 100}));
  list.commands.push_back(Text("闇金屋 💰", {0, 0, 600, 100}));
  list.commands.push_back(Sprite("medal", {0, 0, 100, 100}));
  // The panel adds nothing, the medal adds its emoji and then its accessory, and the repeated 💰
  // and medal are dropped. The star appears twice because the text's one carries a variation
  // selector, which makes it a different string.
  EXPECT_EQ(EmojiPrefetch::ClustersIn(list, *catalogue_),
            (std::vector<std::string>{"⭐", "🍀", "💰", "⭐️", "1️⃣", "😀"}));
}

TEST_F(EmojiPrefetchFixture, WorkersDecodeTheSamePicturesAsTheFontDoesHere) {
  // 😀 stands at both ends on purpose: the loop below takes it first and stops before the leading
  // copy, since a repeated cluster yields one picture. Nine entries therefore give eight takes.
  const std::vector<std::string> clusters{"😀", "💰", "🍀", "⭐", "🏠", "💴", "🚗", "📦", "😀"};
  WorkerPool pool(WorkerPool::kMostWorkers);
  EmojiPrefetch ahead(*fonts_, clusters, pool);
  EXPECT_EQ(ahead.Workers(), static_cast<std::size_t>(FontLibrary::kWorkerEmojiFaces));
  EXPECT_FALSE(ahead.Has("🐱"));
  EXPECT_EQ(ahead.Take("🐱"), nullptr);
  // Taken in the opposite order to the workers', so some takes wait and some find the picture done.
  for (auto it = clusters.rbegin(); it != clusters.rend() - 1; ++it) {
    SCOPED_TRACE(*it);
    ASSERT_TRUE(ahead.Has(*it));
    // Take passes ownership to the caller, hence the SDL_FreeSurface below.
    SDL_Surface* taken = ahead.Take(*it);
    ASSERT_NE(taken, nullptr);
    SDL_Surface* direct = TTF_RenderUTF8_Blended(fonts_->Emoji(), it->c_str(), SDL_Color{255, 255, 255, 255});
    ASSERT_NE(direct, nullptr);
    EXPECT_TRUE(SamePixels(taken, direct));
    SDL_FreeSurface(direct);
    SDL_FreeSurface(taken);
    EXPECT_FALSE(ahead.Has(*it)) << "a picture is handed out once";
    EXPECT_EQ(ahead.Take(*it), nullptr);
  }
}

TEST_F(EmojiPrefetchFixture, PicturesNobodyTakesAreFreedAndAMissingFontDecodesNothing) {
  WorkerPool pool(2);
  { EmojiPrefetch untaken(*fonts_, {"😀", "💰", "🍀"}, pool); }
  // A library without an emoji font leaves the jobs settled, so a Take does not wait for ever.
  FontPaths paths = FontLibrary::Probe();
  // The text fonts keep their probed paths, so Open still succeeds and only the emoji font is
  // missing.
  paths.emoji = "/nonexistent/emoji.ttf";
  FontLibrary withoutEmoji;
  std::string error;
  ASSERT_TRUE(withoutEmoji.Open(paths, error)) << error;
  EmojiPrefetch without(withoutEmoji, {"😀", "💰"}, pool);
  EXPECT_EQ(without.Take("💰"), nullptr);
  EXPECT_EQ(without.Take("😀"), nullptr);
  EmojiPrefetch nothing(*fonts_, {}, pool);
  EXPECT_EQ(nothing.Workers(), 0u);
}

TEST_F(EmojiPrefetchFixture, AFrameDrawnWithPicturesDecodedAheadIsPixelIdentical) {
  DrawList list;
  list.clearColor = Color::White();
  list.commands.push_back(Sprite("medal", {20, 20, 120, 120}));
  list.commands.push_back(Sprite("smile", {200, 20, 120, 120}));
  list.commands.push_back(Text("お金💰と🍀の店😀", {10, 200, 340, 200}));
  SDL_Surface* plain = Render(list, false);
  SDL_Surface* ahead = Render(list, true);
  EXPECT_TRUE(SamePixels(plain, ahead));
  SDL_FreeSurface(plain);
  SDL_FreeSurface(ahead);
}

}  // namespace
