/*
 * Checks how FontLibrary loads its fonts on a worker pool and how it shares one face per weight
 * between threads. After OpenInBackground a caller may ask for a face at once and waits just for
 * that one, while Join waits for the whole load and reports its result. Text faces are reached
 * through a lease, which has to be held for as long as the face is used. A missing text font must
 * show up as an error or a null face and never as a wait without end.
 */
#include "frontends/sdl/font_library.h"

#include <atomic>
#include <thread>
#include <vector>

#include <string>

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "frontends/sdl/worker_pool.h"

namespace {

TEST(FontLibraryLoading, EachFontCanBeUsedAsSoonAsItIsOpenWhileTheRestLoad) {
  WorkerPool pool(2);
  FontLibrary fonts;
  fonts.OpenInBackground(FontLibrary::Probe(), pool);
  // Asking waits for what is asked for, nothing more.
  EXPECT_TRUE(fonts.WaitForFace(true));
  {
    // The block hands the bold face back before the other weight and the emoji fonts are checked.
    FontLibrary::WeightLease lease = fonts.Lease(true);
    TTF_Font* bold = lease.Face(40);
    ASSERT_NE(bold, nullptr);
    int w = 0;
    int h = 0;
    EXPECT_EQ(TTF_SizeUTF8(bold, "闇金屋", &w, &h), 0);
    // Three full-width characters at size 40 come to about 120 pixels, so 80 proves the size was
    // applied without depending on exact metrics.
    EXPECT_GT(w, 80);
    EXPECT_GT(lease.Ascent(40), 20);
  }
  EXPECT_NE(fonts.Lease(false).Face(20), nullptr);
  std::string error;
  EXPECT_FALSE(fonts.LoadFailed(error));
  EXPECT_TRUE(fonts.Join(error)) << error;
  if (!fonts.EmojiPath().empty()) {
    EXPECT_NE(fonts.Emoji(), nullptr);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NE(fonts.WorkerEmoji(i), nullptr) << i;
      EXPECT_NE(fonts.WorkerEmoji(i), fonts.Emoji()) << "each worker has its own font object";
    }
    EXPECT_EQ(fonts.WorkerEmoji(2), nullptr) << "one for each of the pool's workers, no more";
  }
  EXPECT_EQ(fonts.WorkerEmoji(FontLibrary::kWorkerEmojiFaces), nullptr);
}

TEST(FontLibraryLoading, AMissingTextFontFailsAtOnceAndNobodyWaitsForIt) {
  WorkerPool pool(1);
  FontLibrary fonts;
  fonts.OpenInBackground(FontPaths{"/nonexistent/NotoSansCJK-Regular.ttc", "/nonexistent/bold.ttc", ""}, pool);
  std::string error;
  EXPECT_TRUE(fonts.LoadFailed(error)) << "known before any task starts";
  EXPECT_NE(error.find("regular not found"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/NotoSansCJK-Regular.ttc"), std::string::npos) << error;
  EXPECT_FALSE(fonts.WaitForFace(true));
  EXPECT_EQ(fonts.Lease(false).Face(40), nullptr);
  // An ascent of -1 stands for a face that could not be loaded.
  EXPECT_EQ(fonts.Lease(true).Ascent(40), -1);
  EXPECT_EQ(fonts.Emoji(), nullptr);
  error.clear();
  EXPECT_FALSE(fonts.Join(error));
  EXPECT_FALSE(error.empty());
}

// Threads that each resize the weight's one face and measure with it: without the lease they would resize it under
// each other's feet and measure at the wrong size.
TEST(FontLibraryLease, OneThreadAtATimeUsesAWeightsFace) {
  FontLibrary fonts;
  std::string error;
  ASSERT_TRUE(fonts.Open(error)) << error;
  int expected[3] = {0, 0, 0};
  const int sizes[3] = {12, 40, 90};
  for (int i = 0; i < 3; ++i) {
    int h = 0;
    // The temporary lease lives until the end of the full expression, so it still covers the
    // measuring call.
    TTF_SizeUTF8(fonts.Lease(true).Face(sizes[i]), "闇金屋", &expected[i], &h);
  }
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 3; ++i) {
    threads.emplace_back([&, i] {
      for (int round = 0; round < 200; ++round) {
        // A new lease each round lets the threads interleave with different sizes, and it is held
        // from the resize through the measurement.
        FontLibrary::WeightLease lease = fonts.Lease(true);
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(lease.Face(sizes[i]), "闇金屋", &w, &h);
        if (w != expected[i]) ++wrong;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
