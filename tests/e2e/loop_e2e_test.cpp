#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

namespace {

// What the mats held when the game last saved them: mat 0 with 4 of the first goods, mat 2 with 7 of the second.
const char* const kMats =
    R"({"target":[{"itemId":0,"itemNum":4},{"itemId":-1,"itemNum":0},{"itemId":1,"itemNum":7},)"
    R"({"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0}]})";

}  // namespace

// After the debug reset a player gets 50 of every kind of goods from the debug row and chooses 新宿; through a
// restart the belongings, the chosen district and the mats' saved contents stay as they were.
TEST(LoopEndToEnd, GoodsFromTheDebugRowTheChosenDistrictAndTheMatsSurviveARestart) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    const nlohmann::json file = {{"keys", {"saleBoxItemDatas"}}, {"values", {kMats}}};
    std::ofstream out(data / "Kurogane Works.yamikin.savedata.json");
    out << file.dump() << "\n";
  }
  const std::string area = "Main/Canvas/SafeArea/Screens/Hunting/HuntingPlace/List/Content/Area0";
  const HeadlessRun run = RunHeadless(
      data,
      kNormalPlay +
          "press Main/Canvas/SafeArea/Debug/AddItemButton\nrelease\n"
          "click Main/Canvas/SafeArea/Tabs/Hunting\ndump\nclick " + area + "\nwait 0.5\n"
          "press Main/Canvas/SafeArea/Dialogs/AreaSelectDialog/Panel/YesButton\nrelease\nwait 0.5\n"
          "dump\nrestart\n" + kOpenMain + "click Main/Canvas/SafeArea/Tabs/Hunting\ndump\n",
      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);
  // The district list, as the player reads it before choosing; once chosen it gives way to the countdown.
  EXPECT_EQ(run.dumps[0]["texts"][area + "/Name"], "新宿");
  EXPECT_EQ(run.dumps[0]["texts"][area + "/Time"], "0分30秒");
  EXPECT_EQ(run.dumps[0]["texts"]["Main/Canvas/SafeArea/Screens/Hunting/HuntingPlace/List/Content/Area15/Name"],
            "横須賀");
  for (std::size_t i = 1; i < run.dumps.size(); ++i) {
    const nlohmann::json& dump = run.dumps[i];
    SCOPED_TRACE(dump["clock"].dump());
    ASSERT_TRUE(dump["settings"].contains("DictSaveKey"));
    const auto belongings = nlohmann::json::parse(dump["settings"]["DictSaveKey"]["value"].get<std::string>());
    ASSERT_EQ(belongings["keys"].size(), 96u);
    EXPECT_EQ(belongings["keys"][0], "tshirt1");
    for (const auto& held : belongings["values"]) EXPECT_EQ(held, 50);
    EXPECT_EQ(dump["settings"]["currentArea"]["value"], 0);
    EXPECT_EQ(dump["saveFile"]["saleBoxItemDatas"], kMats);
    EXPECT_EQ(dump["saveFile"]["currentInBoxItemList"], R"({"target":[]})");
  }
}
