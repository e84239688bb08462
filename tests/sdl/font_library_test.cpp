#include "frontends/sdl/font_library.h"

#include <string>

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace {

TEST(FontLibraryLoading, EachFontCanBeUsedAsSoonAsItIsOpenWhileTheRestLoad) {
  FontLibrary fonts;
  fonts.OpenInBackground(FontLibrary::Probe());
  // Asking waits for what is asked for, nothing more.
  EXPECT_TRUE(fonts.WaitForFace(true));
  TTF_Font* bold = fonts.Text(40, true);
  ASSERT_NE(bold, nullptr);
  int w = 0;
  int h = 0;
  EXPECT_EQ(TTF_SizeUTF8(bold, "闇金屋", &w, &h), 0);
  EXPECT_GT(w, 80);
  EXPECT_NE(fonts.Text(20, false), nullptr);
  std::string error;
  EXPECT_FALSE(fonts.LoadFailed(error));
  EXPECT_TRUE(fonts.Join(error)) << error;
  if (!fonts.EmojiPath().empty()) {
    EXPECT_NE(fonts.Emoji(), nullptr);
    for (int i = 0; i < FontLibrary::kWorkerEmojiFaces; ++i) {
      EXPECT_NE(fonts.WorkerEmoji(i), nullptr) << i;
      EXPECT_NE(fonts.WorkerEmoji(i), fonts.Emoji()) << "each worker has its own font object";
    }
  }
  EXPECT_EQ(fonts.WorkerEmoji(FontLibrary::kWorkerEmojiFaces), nullptr);
}

TEST(FontLibraryLoading, AMissingTextFontFailsAtOnceAndNobodyWaitsForIt) {
  FontLibrary fonts;
  fonts.OpenInBackground(FontPaths{"/nonexistent/NotoSansCJK-Regular.ttc", "/nonexistent/bold.ttc", ""});
  std::string error;
  EXPECT_TRUE(fonts.LoadFailed(error)) << "known before any thread starts";
  EXPECT_NE(error.find("regular not found"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/NotoSansCJK-Regular.ttc"), std::string::npos) << error;
  EXPECT_FALSE(fonts.WaitForFace(true));
  EXPECT_EQ(fonts.Text(40, false), nullptr);
  EXPECT_EQ(fonts.Emoji(), nullptr);
  error.clear();
  EXPECT_FALSE(fonts.Join(error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
