#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/headless_runner.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace {

const std::string kLibrary = "Main/Canvas/SafeArea/Screens/Library/";
const std::string kCard = "Main/Canvas/SafeArea/Dialogs/ItemDialog/Panel/Name";
const std::string kStory = "Main/Canvas/SafeArea/Story/";

// The replayed scene of みき's episode 1 played to its end: its four lines, the request with only the cleared
// button, the two lines after it, and the fade back to the library.
std::string ReplayMiki1() {
  std::string taps = "wait 1\n";
  for (int line = 0; line < 4; ++line) taps += "click " + kStory + "NextTextButton\nwait 0.4\n";
  taps += "press " + kStory + "MissionPanel/Panel/ClearedButton\nrelease\nwait 0.4\n";
  for (int line = 0; line < 2; ++line) taps += "click " + kStory + "NextTextButton\nwait 0.4\n";
  return taps + "wait 1.5\n";
}
const std::string kReplayMiki1 = ReplayMiki1();

bool Logged(const nlohmann::json& dump, const std::string& fragment) {
  for (const auto& line : dump["log"]) {
    if (line.get<std::string>().find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// A player thirteen episodes in, who has owned the T-shirt only: the library opens on its doors; みき's card leads
// to her two cleared episodes, and her second replays みき's episode 1 without changing progress;
// back on the doors, the goods of 新宿 show the T-shirt by name and the rest as "??????", and a tap on an unknown
// one opens its card, unnamed.
TEST(LibraryEndToEnd, ALibraryWalkReplaysAnEpisodeAndOpensAGoodsCard) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    SettingsStore played(data / "settings.json");
    played.SetInt("tutrialNum", 4);
    played.SetInt("wholeStoryNum", 13);
    played.SetString("libraryItemDictionary", R"({"keys":[0],"values":[true]})");
  }
  const std::string script = kOpenMain + "click Main/Canvas/SafeArea/Tabs/Library\nwait 0.2\ndump\n" + "click " +
                             kLibrary + "LibrarySelectPanel/CharacterButton\nwait 0.2\n" + "click " + kLibrary +
                             "CharacterSelectPanel/Characters/Character2\nwait 0.2\n" + "click " + kLibrary +
                             "StorySelectPanel/Stories/Story1\nwait 0.2\ndump\n" + kReplayMiki1 + "click " + kLibrary +
                             "StorySelectPanel/BackButton\nwait 0.2\n" + "click " + kLibrary +
                             "CharacterSelectPanel/BackButton\nwait 0.2\n" + "click " + kLibrary +
                             "LibrarySelectPanel/ItemButton\nwait 0.2\n" + "click " + kLibrary +
                             "ItemSelectPanel/Pages/Content/Page0/Goods/Item1\nwait 0.5\ndump\n";
  const HeadlessRun run = RunHeadless(data, script, "2026/01/01 09:00:00");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3U);

  const nlohmann::json& doors = run.dumps[0]["texts"];
  EXPECT_EQ(doors[kLibrary + "LibrarySelectPanel/Banner/Title"], "図鑑");
  EXPECT_FALSE(doors.contains(kLibrary + "ItemSelectPanel/PageText"));

  const nlohmann::json& stories = run.dumps[1];
  EXPECT_EQ(stories["texts"][kLibrary + "StorySelectPanel/Header/Name"], "みき");
  EXPECT_EQ(stories["texts"][kLibrary + "StorySelectPanel/Stories/Story1/Label"], "第2話");
  EXPECT_FALSE(stories["texts"].contains(kLibrary + "StorySelectPanel/Stories/Story2/Label"));
  EXPECT_EQ(stories["texts"][kLibrary + "StorySelectPanel/Stories/Locked2/Label"], "第3話");
  EXPECT_TRUE(Logged(stories, "LoadStory: みき episode 1"));
  EXPECT_EQ(stories["settings"]["wholeStoryNum"]["value"], 13);

  const nlohmann::json& goods = run.dumps[2]["texts"];
  const std::string page = kLibrary + "ItemSelectPanel/Pages/Content/Page0/";
  EXPECT_EQ(goods[page + "AreaText"], "新宿");
  EXPECT_EQ(goods[page + "Goods/Item0/Name"], "シンプルなTシャツ");
  EXPECT_FALSE(goods.contains(page + "Goods/Item0/Unknown"));
  EXPECT_EQ(goods[page + "Goods/Item1/Unknown"], "??????");
  EXPECT_FALSE(goods.contains(page + "Goods/Item1/Name")) << "an unknown good's name is not shown";
  EXPECT_EQ(goods[kLibrary + "ItemSelectPanel/PageText"], "1/16");
  EXPECT_EQ(goods[kCard], "??????");
  EXPECT_EQ(run.dumps[2]["settings"]["wholeStoryNum"]["value"], 13) << "the replay played to its end changed nothing";
}
