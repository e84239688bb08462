#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

namespace {

const std::string kDialogs = "Main/Canvas/SafeArea/Dialogs/";

// A data folder whose save file holds mat 0 with `units` of the goods `itemId`.
std::filesystem::path FolderWithMat(const ScratchFolder& folder, int itemId, int units) {
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  const std::string mats = R"({"target":[{"itemId":)" + std::to_string(itemId) + R"(,"itemNum":)" +
                           std::to_string(units) +
                           R"(},{"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0},)"
                           R"({"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0}]})";
  const nlohmann::json file = {{"keys", {"saleBoxItemDatas"}}, {"values", {mats}}};
  std::ofstream out(data / "Kurogane Works.yamikin.savedata.json");
  out << file.dump() << "\n";
  return data;
}

int Setting(const nlohmann::json& dump, const std::string& key) {
  return dump["settings"].contains(key) ? dump["settings"][key]["value"].get<int>() : -1;
}

bool Shown(const nlohmann::json& dump, const std::string& dialog) {
  const auto shown = dump["dialogs"].get<std::vector<std::string>>();
  return std::find(shown.begin(), shown.end(), kDialogs + dialog) != shown.end();
}

}  // namespace

// The shoppers sell the ten cameras of mat 0 at ten times the speed; the tenth sale meets the camera's sales goal and
// its reward (5 fingers) is announced on the market and granted once. After a restart it is not announced or
// granted again.
TEST(GoalsEndToEnd, ASalesGoalMetOnTheMarketIsAnnouncedAndRewardedOnce) {
  ScratchFolder folder;
  const auto data = FolderWithMat(folder, 3, 10);
  std::string script = kNormalPlay + "dump\n";
  for (int i = 0; i < 3; ++i) script += "press Main/Canvas/SafeArea/Debug/SpeedButton\nrelease\n";
  script += "wait 60\ndump\npress " + kDialogs + "RewardDialog/Panel/OkButton\nrelease\nwait 1\ndump\nrestart\n" +
            kOpenMain + "wait 1\ndump\n";
  const HeadlessRun run = RunHeadless(data, script, "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 4u);
  const int fingers = Setting(run.dumps[0], "gem");
  const nlohmann::json& met = run.dumps[1];
  ASSERT_EQ(met["game"]["mats"][0]["count"], 0) << "every camera sold";
  ASSERT_TRUE(Shown(met, "RewardDialog"));
  EXPECT_EQ(met["texts"][kDialogs + "RewardDialog/Panel/Text"], "「一眼レフカメラ」の \n 販売目標を達成しました");
  EXPECT_EQ(met["texts"][kDialogs + "RewardDialog/Panel/Reward"], "[報酬]指 +5");
  EXPECT_EQ(Setting(met, "gem"), fingers + 5);
  EXPECT_EQ(met["settings"]["rewardedItemList"]["value"], R"({"list":[3]})");
  EXPECT_FALSE(Shown(run.dumps[2], "RewardDialog"));
  for (const nlohmann::json& dump : {run.dumps[2], run.dumps[3]}) {
    EXPECT_EQ(Setting(dump, "gem"), fingers + 5);
    EXPECT_EQ(dump["game"]["player"]["gem"], fingers + 5);
  }
  EXPECT_TRUE(run.dumps[3]["dialogs"].empty());
}

// Ten minutes away sell the mat's ten T-shirts; back in the game the offline-sales dialog shows their sum and pays
// it once, or three times after a watched video.
TEST(GoalsEndToEnd, TimeAwayIsPaidOnceOrThreefoldAfterAVideo) {
  struct Case {
    const char* button;
    int times;
  };
  for (const Case& c : {Case{"TakeButton", 1}, Case{"AdButton", 3}}) {
    SCOPED_TRACE(c.button);
    ScratchFolder folder;
    const auto data = FolderWithMat(folder, 0, 10);
    const std::string script = kNormalPlay + "ads next reward\npause\nclock +600\nresume\nwait 0.5\ndump\npress " +
                               kDialogs + "SaleDialog/Panel/" + c.button + "\nrelease\nwait 1\ndump\n";
    const HeadlessRun run = RunHeadless(data, script, "2026/01/01 09:00:00", "--debug");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    ASSERT_EQ(run.dumps.size(), 2u);
    const nlohmann::json& back = run.dumps[0];
    ASSERT_TRUE(Shown(back, "SaleDialog"));
    EXPECT_EQ(back["game"]["mats"][0]["count"], 0);
    // Ten T-shirts at 5万円, less any a shopper bought before the game went away.
    const std::string text = back["texts"][kDialogs + "SaleDialog/Panel/Text"];
    const std::string prefix = "放置中の売上:\n";
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    const int sum = std::stoi(text.substr(prefix.size()));
    EXPECT_GT(sum, 0);
    EXPECT_LE(sum, 50);
    EXPECT_EQ(text, prefix + std::to_string(sum) + "万円");
    const int before = back["game"]["player"]["money"];
    const nlohmann::json& paid = run.dumps[1];
    EXPECT_FALSE(Shown(paid, "SaleDialog"));
    EXPECT_EQ(paid["game"]["player"]["money"], before + sum * c.times);
    EXPECT_EQ(Setting(paid, "money"), before + sum * c.times);
  }
}
