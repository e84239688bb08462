#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

namespace {

const std::string kSale = "Main/Canvas/SafeArea/Screens/Sale/";
const std::string kDialogs = "Main/Canvas/SafeArea/Dialogs/";
const char* const kMoney = "Main/Canvas/SafeArea/Header/Money/Text";

// Press and release follow each other with no time between, so a script has to wait before dumping
// what a tap sets off over time.
std::string Tap(const std::string& path) { return "press " + path + "\nrelease\n"; }

bool Showing(const nlohmann::json& dump, const std::string& dialog) {
  const auto& dialogs = dump["dialogs"];
  return std::find(dialogs.begin(), dialogs.end(), kDialogs + dialog) != dialogs.end();
}

}  // namespace

// A player takes the gift (a watched video: two fingers, once) and the money bag (24万円 with one district open);
// both rest, the bag's rest goes on across a restart; the gift is ready again two minutes after its use, the bag
// half an hour after its own (gifts.moneyBagRemainingTime of data/scene/main.json).
TEST(RewardButtonsEndToEnd, TheGiftPaysOnceAndTheMoneyBagRestsAcrossARestart) {
  ScratchFolder folder;
  const std::string script =
      kNormalPlay + "dump\n" + Tap(kSale + "GiftBox") + "wait 0.5\nads next reward\n" +
      Tap(kDialogs + "YesNoDialog/Panel/YesButton") + "wait 1\ndump\n" +
      Tap(kDialogs + "DiaGetPanel/Panel/OkButton") + Tap(kSale + "GiftBox") + "wait 0.5\ndump\n" +
      Tap(kSale + "MoneyBag") + Tap(kSale + "MoneyBag") + "wait 2\ndump\n" + "wait 10\nrestart\n" + kOpenMain +
      "dump\nwait 120\ndump\npause\nclock +1680\nresume\nwait 1\ndump\n";
  const HeadlessRun run = RunHeadless(folder / "data", script, "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 7u);
  const nlohmann::json& fresh = run.dumps[0];
  const nlohmann::json& paid = run.dumps[1];
  const nlohmann::json& tappedAgain = run.dumps[2];
  const nlohmann::json& bagTaken = run.dumps[3];
  const nlohmann::json& restarted = run.dumps[4];
  const nlohmann::json& later = run.dumps[5];
  const nlohmann::json& halfAnHourOn = run.dumps[6];

  EXPECT_EQ(fresh["game"]["giftBox"], nlohmann::json::parse(R"({"rest":0,"ready":true})"));
  EXPECT_EQ(fresh["game"]["moneyBag"], nlohmann::json::parse(R"({"rest":0,"ready":true})"));
  EXPECT_EQ(fresh["texts"][kSale + "GiftBox/Caption/Label"], "指ゲット");
  const int gem = fresh["game"]["player"]["gem"];

  EXPECT_EQ(paid["game"]["player"]["gem"], gem + 2);
  EXPECT_TRUE(Showing(paid, "DiaGetPanel"));
  EXPECT_EQ(paid["texts"][kDialogs + "DiaGetPanel/Panel/Text"], "x2");
  EXPECT_FALSE(paid["game"]["giftBox"]["ready"]);
  EXPECT_EQ(paid["texts"][kSale + "GiftBox/CountDown"], "01:59");
  EXPECT_TRUE(paid["settings"].contains("GiftBox"));

  EXPECT_FALSE(Showing(tappedAgain, "YesNoDialog")) << "a resting box asks nothing";
  EXPECT_FALSE(Showing(tappedAgain, "DiaGetPanel"));
  EXPECT_EQ(tappedAgain["game"]["player"]["gem"], gem + 2);

  EXPECT_EQ(bagTaken["texts"][kMoney], "24万円") << "one fifth of 渋谷's 120万円, once for two taps";
  EXPECT_EQ(bagTaken["game"]["moneyBag"], nlohmann::json::parse(R"({"rest":1798,"ready":false})"));

  EXPECT_FALSE(restarted["game"]["moneyBag"]["ready"]) << "the rest goes on across the restart";
  // About 13 s after the bag's use: 12 s of play, the restart and the title.
  const int rest = restarted["game"]["moneyBag"]["rest"];
  EXPECT_GE(rest, 1785);
  EXPECT_LE(rest, 1788);
  EXPECT_EQ(restarted["texts"][kSale + "MoneyBag/CountDown"], "29:" + std::to_string(rest - 29 * 60));
  EXPECT_FALSE(restarted["game"]["giftBox"]["ready"]);

  EXPECT_FALSE(later["game"]["moneyBag"]["ready"]);
  EXPECT_TRUE(later["game"]["giftBox"]["ready"]);
  EXPECT_FALSE(later["texts"].contains(kSale + "GiftBox/CountDown"));
  EXPECT_EQ(later["game"]["player"]["gem"], gem + 2);
  EXPECT_EQ(later["texts"][kMoney], "24万円");

  EXPECT_TRUE(halfAnHourOn["game"]["moneyBag"]["ready"]);
  EXPECT_FALSE(halfAnHourOn["texts"].contains(kSale + "MoneyBag/CountDown"));
}
