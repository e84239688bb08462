#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

namespace {

const char* const kFeverButton = "Main/Canvas/SafeArea/Screens/Sale/FeverButton";
const char* const kFeverText = "Main/Canvas/SafeArea/Screens/Sale/FeverPanel/Banner/Text";
const char* const kMoney = "Main/Canvas/SafeArea/Header/Money/Text";

// Mat 0, the one mat a fresh player owns, with 10 of the first goods.
const char* const kMats =
    R"({"target":[{"itemId":0,"itemNum":10},{"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0},)"
    R"({"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0},{"itemId":-1,"itemNum":0}]})";

bool Heard(const nlohmann::json& dump, const std::string& line) {
  const auto& audio = dump["audio"];
  return std::find(audio.begin(), audio.end(), line) != audio.end();
}

}  // namespace

// A player buys a fever for 5 fingers: for twenty seconds shoppers stream past and buy from the mat (money grows,
// the mat shrinks and is saved), the fever music plays and the button gives way to the banner; then the button
// is back and the market's music returns.
TEST(FeverEndToEnd, AFeverSellsFromTheMatForTwentySecondsAndTheMarketMusicReturns) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    const nlohmann::json file = {{"keys", {"saleBoxItemDatas"}}, {"values", {kMats}}};
    std::ofstream out(data / "Kurogane Works.yamikin.savedata.json");
    out << file.dump() << "\n";
  }
  const HeadlessRun run = RunHeadless(
      data,
      kNormalPlay +
          "dump\npress " + kFeverButton + "\nrelease\nwait 0.5\n"
          "press Main/Canvas/SafeArea/Dialogs/YesNoDialog/Panel/YesButton\nrelease\nwait 10\ndump\nwait 10\ndump\n",
      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);
  const nlohmann::json& before = run.dumps[0];
  const nlohmann::json& during = run.dumps[1];
  const nlohmann::json& after = run.dumps[2];
  EXPECT_EQ(before["texts"][kMoney], "0万円");
  EXPECT_FALSE(before["texts"].contains(kFeverText));

  EXPECT_EQ(during["texts"][kFeverText], "🔥フィーバー中！");
  EXPECT_FALSE(during["texts"].contains(std::string(kFeverButton) + "/Caption/Label"));
  EXPECT_TRUE(Heard(during, "music 4"));
  EXPECT_EQ(during["settings"]["gem"]["value"], 5);
  EXPECT_NE(during["texts"][kMoney], "0万円");
  EXPECT_NE(during["saveFile"]["saleBoxItemDatas"], kMats) << "the mat has sold and been saved";

  // 20.5 s after the yes: the fever is over.
  EXPECT_FALSE(after["texts"].contains(kFeverText));
  EXPECT_EQ(after["texts"][std::string(kFeverButton) + "/Caption/Label"], "フィーバー");
  EXPECT_TRUE(Heard(after, "music 1"));
  EXPECT_FALSE(Heard(after, "music 4"));
  const auto mats = nlohmann::json::parse(after["saveFile"]["saleBoxItemDatas"].get<std::string>());
  EXPECT_LT(mats["target"][0]["itemNum"].get<int>(), 10);
  EXPECT_EQ(after["settings"]["gem"]["value"], 5);
  EXPECT_FALSE(after["settings"].contains("intervalToGenerateShopper")) << "a fever saves no interval";
}
