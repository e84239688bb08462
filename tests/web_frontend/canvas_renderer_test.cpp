#include "frontends/web/canvas_renderer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fake_page.h"
#include "platform/sprite_catalogue.h"

namespace {

constexpr const char* kSprites = R"({"palette": {},
  "sprites": {
    "panel": {"shape": "panel", "size": [200, 100], "color": "#FFFFFF", "radius": 12},
    "bar": {"shape": "gauge", "size": [400, 40], "color": "#20C040"},
    "smile": {"emoji": "😀", "size": [100, 100]}
  }})";

DrawCommand Sprite(const char* name, Rect rect) {
  DrawCommand c;
  c.kind = DrawKind::Sprite;
  c.sprite = name;
  c.rect = rect;
  c.pivot = rect.center();
  return c;
}

DrawCommand Text(const char* text, Rect rect, float size) {
  DrawCommand c;
  c.kind = DrawKind::Text;
  c.text = text;
  c.rect = rect;
  c.pivot = rect.center();
  c.fontSize = size;
  c.color = Color::Black();
  return c;
}

class CanvasRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_page::Reset();
    std::string error;
    catalogue_ = SpriteCatalogue::Parse(kSprites, "test sprites", "", error);
    ASSERT_TRUE(catalogue_.has_value()) << error;
    renderer_.emplace(*catalogue_);
  }
  fake_page::Page& page() { return fake_page::Current(); }
  void Render(const DrawList& list) {
    page().calls.clear();
    renderer_->Render(list);
  }

  std::optional<SpriteCatalogue> catalogue_;
  std::optional<CanvasRenderer> renderer_;
};

TEST_F(CanvasRendererTest, ASteadyFrameMakesNoPictureAndMeasuresNoText) {
  DrawCommand mover;
  mover.kind = DrawKind::Box;
  mover.rect = {0, 600, 10, 10};
  DrawList list;
  list.commands = {Sprite("panel", {10, 10, 200, 100}), Sprite("smile", {300, 10, 100, 100}),
                   Text("いらっしゃいませ", {0, 200, 720, 100}, 40), mover};
  Render(list);
  EXPECT_EQ(page().Count("make_picture"), 1u);
  EXPECT_EQ(page().Count("emoji_picture"), 1u);
  EXPECT_GT(page().Count("measure_text"), 0u);
  const std::size_t draws = page().Count("draw_picture") + page().Count("draw_text");

  // Something else moves: everything is drawn again from what was kept.
  list.commands.back().rect.x = 20;
  Render(list);
  EXPECT_EQ(page().Count("make_picture"), 0u);
  EXPECT_EQ(page().Count("emoji_picture"), 0u);
  EXPECT_EQ(page().Count("measure_text"), 0u);
  EXPECT_EQ(page().Count("draw_picture") + page().Count("draw_text"), draws);
}

TEST_F(CanvasRendererTest, AFrameLikeTheLastIsNotDrawnAgain) {
  DrawList list;
  list.commands = {Sprite("panel", {10, 10, 200, 100}), Text("お金", {0, 200, 720, 100}, 40)};
  EXPECT_TRUE(renderer_->Render(list));
  page().calls.clear();
  EXPECT_FALSE(renderer_->Render(list));
  EXPECT_EQ(page().Count("begin_frame"), 0u);

  // Any change shows: a field of a command, a text's characters (the same length), the canvas's size.
  struct Change {
    const char* what;
    void (*apply)(DrawList&, fake_page::Page&);
  };
  static std::string other = "お釣";
  const Change changes[] = {
      {"alpha", [](DrawList& l, fake_page::Page&) { l.commands[0].color.a = 0.5f; }},
      {"fill", [](DrawList& l, fake_page::Page&) { l.commands[0].fillAmount = 0.5f; }},
      {"text", [](DrawList& l, fake_page::Page&) { l.commands[1].text = other; }},
      {"canvas", [](DrawList&, fake_page::Page& p) { p.canvasWidth = 1000; }},
  };
  for (const Change& change : changes) {
    change.apply(list, page());
    EXPECT_TRUE(renderer_->Render(list)) << change.what;
    EXPECT_FALSE(renderer_->Render(list)) << change.what;
  }
}

TEST_F(CanvasRendererTest, ShapesArePaintedAtTheirShownSizeAndTintAndLetGoWhenUnused) {
  page().canvasWidth = 1440;
  page().canvasHeight = 2560;  // twice the logical screen
  DrawList list;
  list.commands = {Sprite("panel", {0, 0, 200, 100})};
  list.commands[0].color = Color::FromHex(0xFF0000);
  Render(list);
  const auto made = page().Of("make_picture");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].w, 400.0f);
  EXPECT_EQ(made[0].h, 200.0f);
  // Painted in its tint: the middle pixel is the tint itself, and the copy applies no colour of its own.
  EXPECT_EQ(made[0].colour & 0xFFFFFFu, 0xFF0000u);
  ASSERT_EQ(page().Count("draw_picture"), 1u);
  EXPECT_EQ(page().Of("draw_picture")[0].colour, 0xFFFFFFu);

  // Frames go on without the shape (a box that moves, so each is drawn).
  DrawCommand box;
  box.kind = DrawKind::Box;
  DrawList others;
  others.commands = {box};
  for (int frame = 0; frame < 900; ++frame) {
    others.commands[0].rect = {static_cast<float>(frame % 2), 0, 10, 10};
    renderer_->Render(others);
  }
  bool dropped = false;
  for (const auto& call : page().Of("drop_picture")) dropped = dropped || call.id == made[0].id;
  EXPECT_TRUE(dropped);
  EXPECT_EQ(renderer_->CachedPictures(), 0u);
}

TEST_F(CanvasRendererTest, TheScreenIsLetterboxedIntoTheCanvas) {
  struct Case {
    int width, height;
    float x, y, scale;
  };
  const Case cases[] = {
      {720, 1280, 0, 0, 1},       // exactly the screen
      {1440, 1280, 360, 0, 1},    // wide: bars left and right
      {1080, 3840, 0, 960, 1.5f}, // tall: bars above and below
  };
  for (const Case& c : cases) {
    page().canvasWidth = c.width;
    page().canvasHeight = c.height;
    DrawCommand box;
    box.kind = DrawKind::Box;
    box.rect = {100, 200, 50, 60};
    box.color = Color::FromHex(0x123456);
    DrawList list;
    list.commands = {box};
    Render(list);
    const auto frame = page().Of("begin_frame");
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].x, c.x) << c.width << "x" << c.height;
    EXPECT_EQ(frame[0].y, c.y) << c.width << "x" << c.height;
    EXPECT_EQ(frame[0].w, 720 * c.scale) << c.width << "x" << c.height;
    const auto fills = page().Of("fill_quad");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_FLOAT_EQ(fills[0].x, c.x + 100 * c.scale);
    EXPECT_FLOAT_EQ(fills[0].y, c.y + 200 * c.scale);
    EXPECT_FLOAT_EQ(fills[0].w, 50 * c.scale);
    EXPECT_EQ(fills[0].colour, 0x123456u);
  }
}

TEST_F(CanvasRendererTest, TheClipChangesOnlyWhereTheCommandsDo) {
  DrawCommand inside = Sprite("panel", {0, 0, 200, 100});
  inside.clipped = true;
  inside.clip = {0, 50, 720, 300};
  DrawList list;
  list.commands = {inside, inside, Sprite("panel", {0, 500, 200, 100})};
  Render(list);
  const auto clips = page().Of("set_clip");
  // The screen, the viewport once for both commands inside it, the screen again.
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[1].y, 50.0f);
  EXPECT_EQ(clips[1].h, 300.0f);
  EXPECT_EQ(clips[2].y, 0.0f);
  EXPECT_EQ(clips[2].h, 1280.0f);
  EXPECT_EQ(page().Count("draw_picture"), 3u);

  // A command wholly outside its viewport is not drawn at all.
  DrawCommand outside = inside;
  outside.rect = {0, 600, 200, 100};
  list.commands = {outside};
  Render(list);
  EXPECT_EQ(page().Count("draw_picture"), 0u);
}

TEST_F(CanvasRendererTest, GaugesShowTheirFilledPart) {
  DrawCommand bar = Sprite("bar", {100, 100, 400, 40});
  bar.fillMethod = FillMethod::Horizontal;
  bar.fillAmount = 0.25f;
  DrawList list;
  list.commands = {bar};
  Render(list);
  auto drawn = page().Of("draw_picture");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].x, 100.0f);
  EXPECT_FLOAT_EQ(drawn[0].w, 100.0f);
  EXPECT_FLOAT_EQ(drawn[0].sw, 100.0f);  // a quarter of the 400-pixel picture

  bar.fillFromEnd = true;
  list.commands = {bar};
  Render(list);
  drawn = page().Of("draw_picture");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].x, 400.0f);
  EXPECT_FLOAT_EQ(drawn[0].sx, 300.0f);

  bar.fillMethod = FillMethod::Radial360;
  bar.fillAmount = 0.6f;
  list.commands = {bar};
  Render(list);
  const auto radial = page().Of("draw_picture_radial");
  ASSERT_EQ(radial.size(), 1u);
  EXPECT_FLOAT_EQ(radial[0].amount, 0.6f);
  EXPECT_EQ(page().Count("draw_picture"), 0u);

  bar.fillMethod = FillMethod::Vertical;
  bar.fillAmount = 0.0f;
  list.commands = {bar};
  Render(list);
  EXPECT_EQ(page().Count("draw_picture"), 0u);
}

TEST_F(CanvasRendererTest, TextIsBrokenIntoLinesByTheMeasuredWidthsAndPlacedAsInTheWindow) {
  // Ten full-width characters of 40 px in a 300-pixel box: seven fit on the first line; the closing mark may not
  // start the second line, so it takes its neighbour with it.
  DrawCommand text = Text("あいうえおかき。くけ", {100, 100, 300, 200}, 40);
  text.alignH = TextAlignH::Left;
  text.alignV = TextAlignV::Top;
  DrawList list;
  list.commands = {text};
  Render(list);
  const auto runs = page().Of("draw_text");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "あいうえおか");
  EXPECT_EQ(runs[1].text, "き。くけ");
  EXPECT_FLOAT_EQ(runs[0].x, 100.0f);
  EXPECT_FLOAT_EQ(runs[1].x, 100.0f);
  // One line advance (1.3 em) apart, the first baseline 0.38 em under the first line's middle.
  EXPECT_FLOAT_EQ(runs[1].y - runs[0].y, 52.0f);
  EXPECT_FLOAT_EQ(runs[0].y, 100.0f + std::round(26.0f + 0.38f * 40.0f));

  // Centred: the line's middle on the box's.
  text.alignH = TextAlignH::Center;
  text.text = "あいう";
  list.commands = {text};
  Render(list);
  const auto centred = page().Of("draw_text");
  ASSERT_EQ(centred.size(), 1u);
  EXPECT_FLOAT_EQ(centred[0].x, 100.0f + (300.0f - 120.0f) / 2.0f);
}

TEST_F(CanvasRendererTest, EmojiInTextAreDrawnAsPicturesBetweenTheLetters) {
  DrawList list;
  list.commands = {Text("お金😀です", {0, 0, 720, 100}, 40)};
  list.commands[0].alignH = TextAlignH::Left;
  Render(list);
  const auto runs = page().Of("draw_text");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "お金");
  EXPECT_EQ(runs[1].text, "です");
  const auto pictures = page().Of("draw_picture");
  ASSERT_EQ(pictures.size(), 1u);
  // The emoji is 1.15 em high, between the two runs.
  EXPECT_FLOAT_EQ(pictures[0].h, 46.0f);
  EXPECT_FLOAT_EQ(pictures[0].x, 80.0f);
  EXPECT_FLOAT_EQ(runs[1].x, 80.0f + 46.0f);
}

TEST_F(CanvasRendererTest, EmojiArePaintedAtTheSizeStepTheyAreShownAt) {
  page().canvasWidth = 1440;
  page().canvasHeight = 2560;
  struct Case {
    float side;  // logical units
    float pixels;
  };
  // Shown 2 × side pixels high: the step at or above it, 384 at most.
  const Case cases[] = {{20, 48}, {24, 48}, {30, 96}, {90, 192}, {150, 384}, {400, 384}};
  for (const Case& c : cases) {
    renderer_.emplace(*catalogue_);
    DrawList list;
    list.commands = {Sprite("smile", {0, 0, c.side, c.side})};
    Render(list);
    const auto made = page().Of("emoji_picture");
    ASSERT_EQ(made.size(), 1u) << c.side;
    EXPECT_EQ(made[0].h, c.pixels) << c.side;
  }
  // Each size step is made once: a larger emoji past the last step takes the same picture.
  DrawList again;
  again.commands = {Sprite("smile", {10, 0, 300, 300})};
  Render(again);
  EXPECT_EQ(page().Count("emoji_picture"), 0u);
}

}  // namespace
