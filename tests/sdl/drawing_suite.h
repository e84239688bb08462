#pragma once
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "frontends/sdl/font_library.h"
#include "platform/sprite_catalogue.h"

// A test suite that draws: its own sprites, parsed once from the suite's JSON, and the game's fonts, opened once.
// The suite's SetUpTestSuite calls OpenDrawing; both are let go after the suite.
class DrawingSuite : public ::testing::Test {
 protected:
  static void OpenDrawing(const char* spritesJson) {
    std::string error;
    auto parsed = SpriteCatalogue::Parse(spritesJson, "test sprites", "", error);
    ASSERT_TRUE(parsed.has_value()) << error;
    catalogue_ = new SpriteCatalogue(std::move(*parsed));
    fonts_ = new FontLibrary();
    ASSERT_TRUE(fonts_->Open(error)) << error;
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
    delete catalogue_;
    catalogue_ = nullptr;
  }

  static inline SpriteCatalogue* catalogue_ = nullptr;
  static inline FontLibrary* fonts_ = nullptr;
};
