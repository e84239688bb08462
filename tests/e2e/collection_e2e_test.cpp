#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"
#include "support/shipped_values.h"

namespace {

const char* const kScreen = "Main/Canvas/SafeArea/Screens/Hunting/";

}  // namespace

// A fresh player past the tutorial sends the collectors to 新宿, waits out the thirty seconds and takes the goods:
// the units of one collector at the starting yield land in the belongings and the district list comes back.
TEST(CollectionEndToEnd, AFirstCollectionTakenLandsInTheBelongings) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  const std::string collection = std::string(kScreen) + "Collection/";
  const HeadlessRun run = RunHeadless(
      data,
      kNormalPlay +
          "click Main/Canvas/SafeArea/Tabs/Hunting\nwait 0.5\n"
          "click " + kScreen + "HuntingPlace/List/Content/Area0\nwait 0.5\n"
          "press Main/Canvas/SafeArea/Dialogs/AreaSelectDialog/Panel/YesButton\nrelease\nwait 10\ndump\n"
          "wait 21\ndump\n"
          "press " + collection + "Completed/GetItemButton\nrelease\nwait 0.5\ndump\n",
      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);

  const nlohmann::json& counting = run.dumps[0];
  EXPECT_EQ(counting["texts"][std::string(kScreen) + "ItemBoxView/Caption"], "新宿");
  EXPECT_EQ(counting["texts"][collection + "InProgress/RemainingTime"], "残り 0分20秒");
  EXPECT_EQ(counting["settings"]["startCountdownTime"]["value"], "2026/01/01 09:00:03");
  EXPECT_FALSE(counting["texts"].contains(std::string(kScreen) + "HuntingPlace/List/Content/Area0/Name"));

  const nlohmann::json& done = run.dumps[1];
  EXPECT_EQ(done["texts"][collection + "Completed/ResultBoxes/GetItemBox0/Count"], std::to_string(ShippedStartingYield()));
  const auto waiting = nlohmann::json::parse(done["settings"]["getItemDictionary"]["value"].get<std::string>());
  ASSERT_EQ(waiting["keys"].size(), 1u);
  const std::string goods = waiting["keys"][0].get<std::string>();

  const nlohmann::json& taken = run.dumps[2];
  const auto belongings = nlohmann::json::parse(taken["settings"]["DictSaveKey"]["value"].get<std::string>());
  int held = 0;
  for (std::size_t i = 0; i < belongings["keys"].size(); ++i) {
    if (belongings["keys"][i] == goods) held = belongings["values"][i].get<int>();
  }
  EXPECT_EQ(held, ShippedStartingYield()) << goods;
  EXPECT_EQ(taken["settings"]["getItemDictionary"]["value"], R"({"keys":[],"values":[]})");
  EXPECT_EQ(taken["texts"][std::string(kScreen) + "HuntingPlace/List/Content/Area0/Name"], "新宿");
  // The district list has the screen to itself: the emptied result is out of sight until the next countdown.
  EXPECT_FALSE(taken["texts"].contains(collection + "Completed/ResultBoxes/GetItemBox0/Count"));
  EXPECT_FALSE(taken["texts"].contains(collection + "Completed/Heading"));
  EXPECT_FALSE(taken["texts"].contains(std::string(kScreen) + "ItemBoxView/Caption"));
  EXPECT_EQ(taken["texts"][std::string(kScreen) + "HuntingPlace/HeadingBand/Heading"], "取り立てる地区を選ぼう");
}

// A collection under way outlasts a restart: counted from its stored start, it shows the time really left, and a
// return after a minute away finds the result ready.
TEST(CollectionEndToEnd, ACountdownCarriesOnAcrossARestartAndAMovedClock) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  const std::string collection = std::string(kScreen) + "Collection/";
  const HeadlessRun run = RunHeadless(
      data,
      kNormalPlay +
          "click Main/Canvas/SafeArea/Tabs/Hunting\nwait 0.5\n"
          "click " + kScreen + "HuntingPlace/List/Content/Area0\nwait 0.5\n"
          "press Main/Canvas/SafeArea/Dialogs/AreaSelectDialog/Panel/YesButton\nrelease\nwait 10\n"
          "restart\n" + kOpenMain + "click Main/Canvas/SafeArea/Tabs/Hunting\nwait 0.5\ndump\n"
          "pause\nclock +60\nresume\nwait 0.5\ndump\n",
      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 2u);

  const nlohmann::json& restarted = run.dumps[0];
  EXPECT_EQ(restarted["settings"]["startCountdownTime"]["value"], "2026/01/01 09:00:03");
  // Started at 09:00:03 for thirty seconds: at 09:00:14 and a fraction, eighteen whole seconds are left.
  EXPECT_EQ(restarted["clock"], "2026/01/01 09:00:14");
  EXPECT_EQ(restarted["texts"].value(collection + "InProgress/RemainingTime", "(hidden)"), "残り 0分18秒");
  EXPECT_FALSE(restarted["texts"].contains(collection + "Completed/ResultBoxes/GetItemBox0/Count"));

  const nlohmann::json& back = run.dumps[1];
  EXPECT_EQ(back["texts"].value(collection + "Completed/ResultBoxes/GetItemBox0/Count", "(hidden)"),
            std::to_string(ShippedStartingYield()));
  EXPECT_FALSE(back["texts"].contains(collection + "InProgress/RemainingTime"));
  const auto waiting = nlohmann::json::parse(back["settings"]["getItemDictionary"]["value"].get<std::string>());
  EXPECT_EQ(waiting["keys"].size(), 1u);
}
