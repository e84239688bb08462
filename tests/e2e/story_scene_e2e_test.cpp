#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/headless_runner.h"
#include "platform/date_time.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace {

const std::string kVisitor = "Main/Canvas/SafeArea/Screens/Sale/StoryCharacter";
const std::string kNext = "Main/Canvas/SafeArea/Story/NextTextButton";
const std::string kMission = "Main/Canvas/SafeArea/Story/MissionPanel/Panel/";

std::string Taps(int count) {
  std::string taps;
  for (int i = 0; i < count; ++i) taps += "click " + kNext + "\nwait 0.35\n";
  return taps;
}

// The cooldown between two visitors, as the designers set it (story.initialTimeToNextAppearance).
double VisitorCooldown() {
  std::ifstream in(std::filesystem::path(YAMIKIN_DEFAULT_ASSET_DIR) / "scene" / "main.json");
  return nlohmann::json::parse(in)["story"]["initialTimeToNextAppearance"].get<double>();
}

}  // namespace

// A player past the tutorial whose first visitor is due, with goods to spare: a tap on the visitor fades into まゆみ's
// first episode; 17 taps later she asks for a T-shirt; handing it over and tapping through the thanks clears the
// episode and fades back to the market, where the next visitor waits out the cooldown.
TEST(StorySceneEndToEnd, TheFirstVisitorsEpisodePlaysThroughToTheHandOver) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    SettingsStore played(data / "settings.json");
    played.SetInt("tutrialNum", 4);
    played.SetInt("wholeStoryNum", 0);
    played.SetString("lastClearTime", "2026/01/01 08:00:00");
  }
  const std::string script = kOpenMain + "press Main/Canvas/SafeArea/Debug/AddItemButton\nrelease\nwait 0.2\n" +
                             "click " + kVisitor + "\nwait 0.6\ndump\n" + Taps(17) + "dump\n" + "press " + kMission +
                             "GiveButton\nrelease\nwait 0.1\ndump\n" + Taps(5) + "wait 1\ndump\n";
  const HeadlessRun run = RunHeadless(data, script, "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 4U);

  const nlohmann::json& first = run.dumps[0]["game"]["story"]["scene"];
  EXPECT_EQ(first["playing"], true);
  EXPECT_EQ(first["shown"], true);
  EXPECT_EQ(first["character"], "まゆみ");
  EXPECT_EQ(first["episode"], 0);
  EXPECT_EQ(first["speaker"], "女");
  EXPECT_EQ(first["line"], "はぁ、今日もだめだったな...。");
  EXPECT_EQ(run.dumps[0]["game"]["sound"]["bgm"], 3);

  const nlohmann::json& asked = run.dumps[1]["game"]["story"];
  EXPECT_EQ(asked["scene"]["mission"], true);
  EXPECT_EQ(asked["isMissionAccepted"], true);
  EXPECT_EQ(asked["scene"]["line"],
            "そうだ！お兄さんはセンスありそうだから、なにか私に似合いそうな服、選んでくれませんか？\n \nシンプルなTシャツ系がいいんですけど…。");

  const nlohmann::json& handed = run.dumps[2]["game"]["story"];
  EXPECT_EQ(handed["wholeStoryNum"], 1);
  EXPECT_EQ(handed["isMissionAccepted"], false);
  EXPECT_EQ(handed["scene"]["line"], "ほら、シンプルなTシャツだ。");
  EXPECT_EQ(run.dumps[2]["game"]["belongings"]["tshirt1"], run.dumps[1]["game"]["belongings"]["tshirt1"].get<int>() - 1);

  const nlohmann::json& after = run.dumps[3]["game"];
  EXPECT_EQ(after["story"]["scene"]["playing"], false);
  EXPECT_EQ(after["story"]["scene"]["shown"], false);
  EXPECT_EQ(after["story"]["visitor"]["shown"], false);
  EXPECT_EQ(run.dumps[3]["settings"]["wholeStoryNum"]["value"], 1);
  EXPECT_EQ(run.dumps[3]["settings"]["isMissionAccepted.Value"]["value"], 0);
  EXPECT_EQ(after["sound"]["bgm"], 1);
}

// A request waived with "今はやめる" stays open across a restart: the visitor tapped again goes straight to the
// request, and the goods handed over then clear the episode.
TEST(StorySceneEndToEnd, ARequestLeftOpenSurvivesARestartAndTheVisitorGoesStraightToIt) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    SettingsStore played(data / "settings.json");
    played.SetInt("tutrialNum", 4);
    played.SetInt("wholeStoryNum", 0);
    played.SetString("lastClearTime", "2026/01/01 08:00:00");
  }
  const std::string script = kOpenMain + "press Main/Canvas/SafeArea/Debug/AddItemButton\nrelease\nwait 0.2\n" +
                             "click " + kVisitor + "\nwait 0.6\n" + Taps(17) + "press " + kMission +
                             "NotGiveButton\nrelease\nwait 0.1\n" + Taps(1) + "wait 1.5\ndump\nrestart\n" + kOpenMain +
                             "click " + kVisitor + "\nwait 0.6\ndump\n" + "press " + kMission +
                             "GiveButton\nrelease\nwait 0.1\ndump\n";
  const HeadlessRun run = RunHeadless(data, script, "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3U);

  const nlohmann::json& waived = run.dumps[0];
  EXPECT_EQ(waived["game"]["story"]["scene"]["playing"], false);
  EXPECT_EQ(waived["game"]["story"]["wholeStoryNum"], 0);
  EXPECT_EQ(waived["settings"]["isMissionAccepted.Value"]["value"], 1);

  const nlohmann::json& again = run.dumps[1]["game"]["story"];
  EXPECT_EQ(again["isMissionAccepted"], true);
  EXPECT_EQ(again["scene"]["playing"], true);
  EXPECT_EQ(again["scene"]["mission"], true);

  const nlohmann::json& handed = run.dumps[2]["game"]["story"];
  EXPECT_EQ(handed["wholeStoryNum"], 1);
  EXPECT_EQ(handed["isMissionAccepted"], false);
  EXPECT_EQ(handed["scene"]["line"], "ほら、シンプルなTシャツだ。");
}

// A closing episode (みき's last) raises the progress at its very start, so leaving mid-way keeps it cleared, and
// plays through its lines and closing title back to the market.
TEST(StorySceneEndToEnd, AClosingEpisodeRaisesTheProgressAtItsStartAndPlaysToItsEnd) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    SettingsStore played(data / "settings.json");
    played.SetInt("tutrialNum", 4);
    played.SetInt("wholeStoryNum", 32);
    played.SetString("lastClearTime", "2026/01/01 08:00:00");
  }
  const std::string script = kOpenMain + "click " + kVisitor + "\nwait 0.6\ndump\n" + Taps(14) + "dump\n" + Taps(1) +
                             "wait 4\ndump\n" + Taps(1) + "wait 4\ndump\n";
  const HeadlessRun run = RunHeadless(data, script, "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 4U);

  const nlohmann::json& opening = run.dumps[0]["game"]["story"];
  EXPECT_EQ(opening["scene"]["playing"], true);
  EXPECT_EQ(opening["scene"]["character"], "みき");
  EXPECT_EQ(opening["scene"]["episode"], 4);
  EXPECT_EQ(opening["wholeStoryNum"], 33);
  EXPECT_EQ(run.dumps[0]["settings"]["wholeStoryNum"]["value"], 33);
  EXPECT_EQ(opening["scene"]["line"], "サブちゃん。");

  EXPECT_EQ(run.dumps[1]["game"]["story"]["scene"]["line"], "…しょうがねぇな。\nいちばん前の席、\n空けとけよ。");

  // The closing title waits for its own tap behind its fade.
  EXPECT_EQ(run.dumps[2]["game"]["story"]["scene"]["line"], "保育士みき編　完");
  EXPECT_EQ(run.dumps[2]["game"]["story"]["scene"]["playing"], true);

  const nlohmann::json& after = run.dumps[3]["game"]["story"];
  // The clear at the scene's start (a second into the run) starts the next cooldown.
  EXPECT_EQ(run.dumps[0]["game"]["story"]["nextVisitorDue"],
            DateTime::ParseDisplayText("2026/01/01 09:00:01")->AddSeconds(VisitorCooldown()).ToDisplayText());
  EXPECT_EQ(after["scene"]["playing"], false);
  EXPECT_EQ(after["scene"]["shown"], false);
  EXPECT_EQ(after["wholeStoryNum"], 33);
  EXPECT_EQ(after["visitor"]["shown"], false);
  EXPECT_EQ(run.dumps[3]["game"]["sound"]["bgm"], 1);
}
