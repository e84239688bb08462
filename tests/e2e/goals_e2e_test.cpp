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

// The fingers a goods' sales goal gives, as the shipped data/catalogue/goods.json says.
int ShippedReward(const std::string& asset) {
  std::ifstream in(std::filesystem::path(YAMIKIN_DEFAULT_ASSET_DIR) / "catalogue" / "goods.json");
  const nlohmann::json catalogue = nlohmann::json::parse(in);
  for (const auto& goods : catalogue["goods"]) {
    if (goods["assetName"] == asset) {
      return goods["rewardValue"].get<int>();
    }
  }
  ADD_FAILURE() << asset << " is not in goods.json";
  return -1;
}

bool Shown(const nlohmann::json& dump, const std::string& dialog) {
  const auto shown = dump["dialogs"].get<std::vector<std::string>>();
  return std::find(shown.begin(), shown.end(), kDialogs + dialog) != shown.end();
}

}  // namespace

// The shoppers sell the ten cameras of mat 0 at ten times the speed; the tenth sale meets the camera's sales goal and
// its reward (its rewardValue in goods.json, in fingers) is announced on the market and granted once. After a restart it is not announced or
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
  const int reward = ShippedReward("camera1");
  ASSERT_GT(reward, 0) << "camera1's sales goal gives fingers";
  const nlohmann::json& met = run.dumps[1];
  ASSERT_EQ(met["game"]["mats"][0]["count"], 0) << "every camera sold";
  ASSERT_TRUE(Shown(met, "RewardDialog"));
  EXPECT_EQ(met["texts"][kDialogs + "RewardDialog/Panel/Text"], "「一眼レフカメラ」の \n 販売目標を達成しました");
  EXPECT_EQ(met["texts"][kDialogs + "RewardDialog/Panel/Reward"], "[報酬]指 +" + std::to_string(reward));
  EXPECT_EQ(Setting(met, "gem"), fingers + reward);
  EXPECT_EQ(met["settings"]["rewardedItemList"]["value"], R"({"list":[3]})");
  EXPECT_FALSE(Shown(run.dumps[2], "RewardDialog"));
  for (const nlohmann::json& dump : {run.dumps[2], run.dumps[3]}) {
    EXPECT_EQ(Setting(dump, "gem"), fingers + reward);
    EXPECT_EQ(dump["game"]["player"]["gem"], fingers + reward);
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

// The sum of the time away is stored until it has been credited: an app killed or restarted with the dialog up, or
// with its coins still flying after the plain button or a paid video, shows the same sum again at the next start and
// pays it once; once paid, a later start shows nothing.
TEST(GoalsEndToEnd, TimeAwaySurvivesAnEndBeforeItsCreditAndIsPaidOnce) {
  struct Case {
    const char* what;
    std::string beforeEnd;  // after the dialog is up
    std::string end;        // "kill\nstart\n" or "restart\n"
    const char* button;     // the button pressed after the next start
    int times;
  };
  const std::string take = "press " + kDialogs + "SaleDialog/Panel/TakeButton\nrelease\n";
  const std::string video = "press " + kDialogs + "SaleDialog/Panel/AdButton\nrelease\n";
  const Case cases[] = {
      {"killed with the dialog up", "", "kill\nstart\n", "TakeButton", 1},
      {"killed with the coins flying", take + "wait 0.2\n", "kill\nstart\n", "TakeButton", 1},
      {"killed between the video and the credit", video + "wait 0.2\n", "kill\nstart\n", "AdButton", 3},
      {"restarted between the video and the credit", video + "wait 0.2\n", "restart\n", "AdButton", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const auto data = FolderWithMat(folder, 0, 10);
    const std::string script = kNormalPlay + "pause\nclock +600\nresume\nwait 0.5\ndump\n" + c.beforeEnd + c.end +
                               kOpenMain + "dump\npress " + kDialogs + "SaleDialog/Panel/" + c.button +
                               "\nrelease\nwait 1.5\ndump\nrestart\n" + kOpenMain + "wait 1\ndump\n";
    const HeadlessRun run = RunHeadless(data, script, "2026/01/01 09:00:00", "--debug");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    ASSERT_EQ(run.dumps.size(), 4u);
    const std::string textPath = kDialogs + "SaleDialog/Panel/Text";
    ASSERT_TRUE(Shown(run.dumps[0], "SaleDialog"));
    const std::string text = run.dumps[0]["texts"][textPath];
    const int sum = std::stoi(text.substr(std::string("放置中の売上:\n").size()));
    ASSERT_GT(sum, 0);
    const nlohmann::json& again = run.dumps[1];
    ASSERT_TRUE(Shown(again, "SaleDialog")) << "the sum not yet credited is shown again";
    EXPECT_EQ(again["texts"][textPath], text);
    const int before = again["game"]["player"]["money"];
    EXPECT_LT(before, run.dumps[0]["game"]["player"]["money"].get<int>() + sum) << "nothing was credited before";
    const nlohmann::json& paid = run.dumps[2];
    EXPECT_FALSE(Shown(paid, "SaleDialog"));
    EXPECT_EQ(paid["game"]["player"]["money"], before + sum * c.times);
    const nlohmann::json& later = run.dumps[3];
    EXPECT_TRUE(later["dialogs"].empty()) << "paid once: nothing is announced at the next start";
    EXPECT_EQ(later["game"]["player"]["money"], before + sum * c.times);
  }
}
