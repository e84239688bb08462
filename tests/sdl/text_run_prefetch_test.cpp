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
#include "platform/sprite_catalogue.h"
#include "sdl/draw_test_support.h"

using draw_test::Sprite;
using draw_test::SamePixels;

namespace {

class TextRunPrefetchFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    catalogue_ = new SpriteCatalogue(*SpriteCatalogue::Parse(R"({
      "sprites": {
        "panel": {"shape": "panel", "size": [200, 100], "color": "#3366CC", "radius": 30},
        "medal": {"emoji": "⭐", "size": [100, 100], "accessory": "🍀"}
      }})", "test sprites", "", error));
    fonts_ = new FontLibrary();
    ASSERT_TRUE(fonts_->Open(error)) << error;
  }
  static void TearDownTestSuite() {
    delete fonts_;
    delete catalogue_;
  }

  static DrawCommand Text(const char* text, Rect rect, float size, bool bold, float outline) {
    DrawCommand c = draw_test::TextCommand(text, rect, size, Color::White());
    c.bold = bold;
    c.outlineWidth = outline;
    c.outlineColor = outline > 0.0f ? Color::Black() : Color{0, 0, 0, 0};
    return c;
  }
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

  static SpriteCatalogue* catalogue_;
  static FontLibrary* fonts_;
};

SpriteCatalogue* TextRunPrefetchFixture::catalogue_ = nullptr;
FontLibrary* TextRunPrefetchFixture::fonts_ = nullptr;

TEST_F(TextRunPrefetchFixture, RunsAreTheStretchesBetweenEmojiAndLineBreaksAtTheOutputSize) {
  const std::vector<TextRunPrefetch::Run> runs = TextRunPrefetch::RunsIn(Title(), 0.5f);
  ASSERT_EQ(runs.size(), 5u);
  const struct {
    const char* text;
    int pixelSize;
    bool bold;
    int outline;
  } expected[] = {{"闇金屋", 40, true, 3}, {"闇金屋", 40, true, 0}, {"取り立てて", 15, false, 0},
                  {"売りさばけ！", 15, false, 0}, {"はじめる", 20, true, 0}};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].text, expected[i].text);
    EXPECT_EQ(runs[i].pixelSize, expected[i].pixelSize);
    EXPECT_EQ(runs[i].bold, expected[i].bold);
    EXPECT_EQ(runs[i].outlinePixels, expected[i].outline);
  }
}

TEST_F(TextRunPrefetchFixture, ARunIsHandedOutOnceAndOnlyForItsExactSizeWeightAndOutline) {
  TextRunPrefetch ahead(*fonts_, TextRunPrefetch::RunsIn(Title(), 1.0f));
  EXPECT_EQ(ahead.Take("闇金屋", 80, true, 5), nullptr);
  EXPECT_EQ(ahead.Take("闇金屋", 80, false, 6), nullptr);
  EXPECT_EQ(ahead.Take("闇金屋", 81, true, 6), nullptr);
  SDL_Surface* taken = ahead.Take("闇金屋", 80, true, 6);
  ASSERT_NE(taken, nullptr);
  SDL_Surface* direct = TTF_RenderUTF8_Blended(fonts_->Text(80, true, 6), "闇金屋", SDL_Color{255, 255, 255, 255});
  ASSERT_NE(direct, nullptr);
  EXPECT_TRUE(SamePixels(taken, direct));
  SDL_FreeSurface(direct);
  SDL_FreeSurface(taken);
  EXPECT_EQ(ahead.Take("闇金屋", 80, true, 6), nullptr);
  // The rest are left for the destructor to free.
}

TEST_F(TextRunPrefetchFixture, AFirstFrameDrawnWithEverythingPreparedAheadIsPixelIdentical) {
  const DrawList list = Title();
  SDL_Surface* frames[2] = {nullptr, nullptr};
  for (int ahead = 0; ahead < 2; ++ahead) {
    frames[ahead] = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frames[ahead]);
    {
      DrawListRenderer drawer(renderer, *catalogue_, *fonts_);
      TextRunPrefetch runs(*fonts_, ahead == 1 ? TextRunPrefetch::RunsIn(list, 0.5f)
                                               : std::vector<TextRunPrefetch::Run>{});
      EmojiPrefetch emoji(fonts_->EmojiPath(), FontLibrary::kEmojiPixelSize,
                          ahead == 1 ? EmojiPrefetch::ClustersIn(list, *catalogue_) : std::vector<std::string>{}, 2);
      drawer.text().UsePrefetch(&runs);
      drawer.emoji().UsePrefetch(&emoji);
      drawer.Render(list);
      if (ahead == 1) {
        EXPECT_EQ(runs.Take("闇金屋", 40, true, 3), nullptr) << "the drawing took the outline rendered ahead";
        EXPECT_EQ(emoji.Take("💰"), nullptr) << "the drawing took the emoji decoded ahead";
      }
      drawer.text().UsePrefetch(nullptr);
      drawer.emoji().UsePrefetch(nullptr);
      // A second frame finds everything cached either way.
      drawer.Render(list);
    }
    SDL_DestroyRenderer(renderer);
  }
  EXPECT_TRUE(SamePixels(frames[0], frames[1]));
  SDL_FreeSurface(frames[0]);
  SDL_FreeSurface(frames[1]);
}

}  // namespace
