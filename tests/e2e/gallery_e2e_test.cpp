#include <gtest/gtest.h>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

TEST(GalleryEndToEnd, HeadlessDriverOpensTheGalleryAndAScriptDumpsIt) {
  ScratchFolder folder;
  const std::string content = "Gallery/Canvas/List/Content/";
  const HeadlessRun run = RunHeadless(folder / "data",
                                      "dump\n"
                                      "press " + content + "District1/Banner\n"
                                      "drag " + content + "Header/Title\n"
                                      "release\n"
                                      "restart\n"
                                      "dump\n",
                                      "2026/01/01 09:00:00", "--scene Gallery");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 2u);
  for (const auto& dump : run.dumps) {
    EXPECT_EQ(dump["scene"], "Gallery");  // a restart launches into it again
    const auto& texts = dump["texts"];
    EXPECT_EQ(texts[content + "Header/Title"], "カタログ");
    EXPECT_EQ(texts[content + "District16/Banner/Name"], "横須賀");
    EXPECT_EQ(texts[content + "District16/Time"], "取り立て時間 8分0秒");
    EXPECT_EQ(texts[content + "District1/Good1/Reward"], "取り立て量 +1");  // tshirt1's reward in goods.json
  }
}

TEST(GalleryEndToEnd, UnknownStartSceneIsRefusedByName) {
  ScratchFolder folder;
  const HeadlessRun run = RunHeadless(folder / "data", "dump\n", "2026/01/01 09:00:00", "--scene Galery");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.dumps.empty());
  // back() on an empty vector is undefined, so the output is asserted to exist before its last
  // line is searched.
  ASSERT_FALSE(run.lines.empty());
  EXPECT_NE(run.lines.back().find("no scene named \"Galery\""), std::string::npos) << run.lines.back();
}
