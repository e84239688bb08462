/*
 * Runs the screenshot mode end to end and judges it by its pictures, object positions and errors.
 * Prepare brings a SceneCapture to the requested scene and plays the script if one is given; after
 * that SavePng writes the picture and PixelRect tells where an object lies in it. Both take the
 * output size, and it must be the same for the rectangle to match the file's pixels. Each test
 * keeps its game data in a scratch folder of its own.
 */
#include "frontends/sdl/scene_capture.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "frontends/sdl/font_library.h"
#include "platform/sprite_catalogue.h"
#include "support/scratch_folder.h"

namespace {

struct Pixel {
  int r, g, b;
};

// Reads one pixel of any packed format, with x and y inside the surface.
Pixel At(const SDL_Surface* surface, int x, int y) {
  std::uint32_t value = 0;
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  // Copying only BytesPerPixel bytes works for 24-bit pictures too, where the pixel at x = 1
  // starts at byte 3, and it avoids a misaligned 32-bit read.
  std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(value, surface->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace

// The shipped sprites and the game's fonts, as the screenshot mode opens them.
class SceneCaptureTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests may dereference sprites.
  void SetUp() override {
    std::string error;
    sprites = SpriteCatalogue::Load(std::string(YAMIKIN_DEFAULT_ASSET_DIR) + "/sprites.json", error);
    ASSERT_TRUE(sprites) << error;
    ASSERT_TRUE(fonts.Open(error)) << error;
  }

  std::optional<SpriteCatalogue> sprites;
  FontLibrary fonts;
};

// The screenshot mode as the yamikin executable runs it: a fresh installation's title written to a PNG and read
// back from the file.
TEST_F(SceneCaptureTest, TheTitleScreenshotShowsTheTitleTextWhereTheTitleIs) {
  std::string error;
  ScratchFolder folder;
  GameOptions options;
  options.dataFolder = folder / "data";
  // A fixed start keeps the game's clock from depending on when the test runs.
  options.clockStart = DateTime::ParseDisplayText("2026/01/01 09:00:00");
  CaptureRequest request;
  request.scene = "Title";
  std::ostringstream out;
  std::ostringstream err;
  const std::string png = (folder / "title.png").string();
  constexpr int kWidth = 540;
  constexpr int kHeight = 960;
  {
    SceneCapture capture(*sprites, fonts);
    ASSERT_TRUE(capture.Prepare(options, request, out, err, error)) << error << err.str();
    ASSERT_TRUE(capture.SavePng(png, kWidth, kHeight, error)) << error;
    const SDL_Rect title = capture.PixelRect("Title/Canvas/Logo/TitleText", kWidth, kHeight);
    // An object that is not found has a rectangle of zero width, which would leave the letter
    // counts below with nothing to scan.
    ASSERT_GT(title.w, 0) << "no title text object";

    SDL_Surface* picture = IMG_Load(png.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, kWidth);
    EXPECT_EQ(picture->h, kHeight);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture->h; y += 7) {
      for (int x = 0; x < picture->w; x += 7) {
        const Pixel p = At(picture, x, y);
        // Packs a colour into one number so the set can count it: (255, 200, 64) becomes 0xFFC840.
        colours.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
      }
    }
    // A step of 7 samples 78 columns and 138 rows, enough to tell a drawn scene from a blank one
    // without reading each pixel.
    EXPECT_GT(colours.size(), 50u) << "the picture is nearly one colour";

    // The title's letters are gold with a dark outline; the sign behind them is neither.
    int gold = 0;
    int ink = 0;
    for (int y = title.y; y < title.y + title.h; ++y) {
      for (int x = title.x; x < title.x + title.w; ++x) {
        const Pixel p = At(picture, x, y);
        if (p.r > 230 && p.g > 190 && p.b < 110) ++gold;
        if (p.r < 80 && p.g < 50 && p.b < 40) ++ink;
      }
    }
    // The limits scale with the title's box: one of 300 by 80 pixels needs more than 2400 gold and
    // more than 600 dark ones.
    const int area = title.w * title.h;
    EXPECT_GT(gold, area / 10) << "too few title-gold pixels in the title area";
    EXPECT_GT(ink, area / 40) << "too few outline pixels in the title area";
    SDL_FreeSurface(picture);
  }
}

TEST_F(SceneCaptureTest, AnUnknownSceneIsNamedInTheError) {
  std::string error;
  ScratchFolder folder;
  GameOptions options;
  options.dataFolder = folder / "data";
  CaptureRequest request;
  request.scene = "Nowhere";
  std::ostringstream out;
  std::ostringstream err;
  SceneCapture capture(*sprites, fonts);
  EXPECT_FALSE(capture.Prepare(options, request, out, err, error));
  // The quotes are part of the match, so the name has to appear quoted in the message.
  EXPECT_NE(error.find("\"Nowhere\""), std::string::npos) << error;
}

// The script plays in the scene asked for, so a picture can show the gallery scrolled down.
TEST_F(SceneCaptureTest, AScriptPlaysInTheRequestedSceneAndThePictureShowsWhereItLeftIt) {
  std::string error;
  ScratchFolder folder;
  GameOptions options;
  options.dataFolder = folder / "data";
  const std::string content = "Gallery/Canvas/List/Content/";
  const std::string script = (folder / "scroll.txt").string();
  ScratchFolder::WriteText(script,
                           "press " + content + "District1/Banner\ndrag " + content + "Header/Title\nrelease\n");
  constexpr int kWidth = 360;
  constexpr int kHeight = 640;
  // Each call prepares a new capture, so the two positions come from separate runs and differ by
  // the script.
  const auto titleTop = [&](const std::string& scriptPath) {
    CaptureRequest request;
    request.scene = "Gallery";
    request.scriptPath = scriptPath;
    std::ostringstream out;
    std::ostringstream err;
    SceneCapture capture(*sprites, fonts);
    std::string failure;
    // ASSERT macros return without a value and cannot be used in a lambda that returns an int,
    // hence EXPECT.
    EXPECT_TRUE(capture.Prepare(options, request, out, err, failure)) << failure;
    const SDL_Rect title = capture.PixelRect(content + "Header/Title", kWidth, kHeight);
    EXPECT_GT(title.h, 0);
    return title.y;
  };
  const int unscrolled = titleTop("");
  const int scrolled = titleTop(script);
  // y grows downwards, so the title must end more than 640 / 20 = 32 pixels higher than without
  // the script.
  EXPECT_LT(scrolled, unscrolled - kHeight / 20) << "the gallery did not move up with the drag";
}

TEST_F(SceneCaptureTest, AScriptThatStopsSaysWhyInTheError) {
  std::string error;
  ScratchFolder folder;
  GameOptions options;
  options.dataFolder = folder / "data";
  const std::string script = (folder / "bad.txt").string();
  ScratchFolder::WriteText(script, "wait 0.5\nwait 0x10\n");
  CaptureRequest request;
  request.scriptPath = script;
  std::ostringstream out;
  std::ostringstream err;
  SceneCapture capture(*sprites, fonts);
  EXPECT_FALSE(capture.Prepare(options, request, out, err, error));
  EXPECT_NE(error.find("bad.txt:2: wait 0x10"), std::string::npos) << error;
}
