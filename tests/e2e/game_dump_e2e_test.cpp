#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"
#include "support/shipped_values.h"

namespace {

const std::string kPanel = "Main/Canvas/SafeArea/Belongings";
const std::string kMat0 = "Main/Canvas/SafeArea/Screens/Sale/Market/Mat0";
const std::string kHunting = "Main/Canvas/SafeArea/Screens/Hunting/";

}  // namespace

// A fresh player past the tutorial, then given 50 of every kind of goods, lays a mat's worth of 戦艦の羅針盤 on the
// first mat and sends the collectors to 新宿. The game section follows each step, agrees with what the same dump's
// stored data says, and names the shoppers who have come meanwhile.
TEST(GameDumpEndToEnd, TheGameSectionFollowsGoodsGivenLaidOutAndADistrictChosen) {
  ScratchFolder folder;
  const HeadlessRun run = RunHeadless(
      folder / "data",
      kNormalPlay +
          "dump\n"
          "press Main/Canvas/SafeArea/Debug/AddItemButton\nrelease\n"
          "click Main/Canvas/SafeArea/Tabs/Sale\n"
          "press " + kMat0 + "\nrelease\nwait 0.5\n"
          "click " + kPanel + "/List/Content/helm1\nwait 0.5\ndump\n"
          "click Main/Canvas/SafeArea/Tabs/Hunting\nwait 0.5\n"
          "click " + kHunting + "HuntingPlace/List/Content/Area0\nwait 0.5\n"
          "press Main/Canvas/SafeArea/Dialogs/AreaSelectDialog/Panel/YesButton\nrelease\nwait 6\ndump\n",
      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);
  for (const nlohmann::json& dump : run.dumps) ASSERT_TRUE(dump.contains("game")) << dump.dump();

  const nlohmann::json& fresh = run.dumps[0]["game"];
  nlohmann::json player = nlohmann::json::parse(R"({"money":0,"gem":10,"saleBoxNum":1,"saleBoxCapacity":10,
      "openedPlaceNum":1,"capacityLevel":1,"numOfCollector":1,"multiplySalesValue":1,"hasLuckyItem":false})");
  player["getItemYield"] = ShippedStartingYield();
  EXPECT_EQ(fresh["player"], player);
  EXPECT_EQ(fresh["belongings"], nlohmann::json::object()) << "kinds held at 0 are left out";
  ASSERT_EQ(fresh["mats"].size(), 6u);
  for (std::size_t i = 0; i < fresh["mats"].size(); ++i) {
    SCOPED_TRACE("mat " + std::to_string(i));
    EXPECT_EQ(fresh["mats"][i], nlohmann::json::parse(i == 0 ? R"({"shown":true,"item":null,"count":0})"
                                                             : R"({"shown":false,"item":null,"count":0})"));
  }
  EXPECT_TRUE(fresh["district"].is_null());
  EXPECT_EQ(fresh["collection"]["mode"], "Yamikin");
  EXPECT_TRUE(fresh["collection"]["result"].empty());

  const nlohmann::json& laidOut = run.dumps[1];
  const nlohmann::json& game = laidOut["game"];
  EXPECT_EQ(game["mats"][0], nlohmann::json::parse(R"({"shown":true,"item":"helm1","count":10})"));
  EXPECT_EQ(game["belongings"]["helm1"], 40);
  const auto stored = nlohmann::json::parse(laidOut["settings"]["DictSaveKey"]["value"].get<std::string>());
  ASSERT_EQ(stored["keys"].size(), stored["values"].size());
  nlohmann::json held = nlohmann::json::object();
  for (std::size_t i = 0; i < stored["keys"].size(); ++i) {
    if (stored["values"][i].get<int>() > 0) held[stored["keys"][i].get<std::string>()] = stored["values"][i];
  }
  EXPECT_GT(held.size(), 1u);
  EXPECT_EQ(game["belongings"], held) << "the same belongings as stored";
  EXPECT_EQ(game["player"]["money"], 0) << "nothing sold yet";
  EXPECT_TRUE(game["district"].is_null());

  const nlohmann::json& chosen = run.dumps[2]["game"];
  EXPECT_EQ(chosen["district"], "新宿");
  EXPECT_FALSE(chosen["collection"]["completed"]);
  const int remaining = chosen["collection"]["remainingTime"].get<int>();
  EXPECT_TRUE(remaining > 0 && remaining < 30) << remaining;
  const nlohmann::json& shoppers = chosen["shoppers"];
  ASSERT_GE(shoppers["count"].get<int>(), 1) << "a shopper comes every four seconds or so";
  ASSERT_EQ(shoppers["count"], shoppers["each"].size());
  for (const nlohmann::json& shopper : shoppers["each"]) {
    ASSERT_TRUE(shopper["character"].is_string()) << shopper;
    EXPECT_FALSE(shopper["character"].get<std::string>().empty()) << shopper;
    EXPECT_TRUE(shopper["stoppedAtMat"].is_boolean()) << shopper;
  }
}

// The title has no game yet: its dump has no game section, and every other part is there as before.
TEST(GameDumpEndToEnd, TheTitlesDumpHasNoGameSection) {
  ScratchFolder folder;
  // The script never taps past the title, so the dump is taken before the game's scene has loaded.
  const HeadlessRun run = RunHeadless(folder / "data", "wait 0.5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 1u);
  const nlohmann::json& dump = run.LastDump();
  EXPECT_EQ(dump["scene"], "Title");
  EXPECT_FALSE(dump.contains("game")) << dump.dump();
  for (const char* key : {"scene", "time", "clock", "paused", "timeScale", "settings", "saveFile", "texts", "dialogs",
                          "audio", "log"}) {
    EXPECT_TRUE(dump.contains(key)) << key;
  }
}

// A player comes back to stored announcements, some of them broken: the broken ones are logged and dropped, and the
// game section lists what waits (the pending sales, the queued rewards' goods, the review requests) and which one
// is up, as the player takes them one after the other; and it follows the music and the mute switch the player
// flips once the queue is empty.
TEST(GameDumpEndToEnd, TheGameSectionShowsTheAnnouncementQueueAndWhatIsPlaying) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  const std::string review = R"({"DialogType":2,"salesNum":0,"salesTotalValue":0,"item":null,"gemNum":1000})";
  // Keys and values pair up by position. Each reward has a numbered key of its own, here with a
  // gap from 3 to 8, while the review requests share one key as a "target" array. Broken are
  // rewardQueue2 (not JSON), rewardQueue9 (unknown goods) and the second review entry (a bare 42).
  const nlohmann::json file = {
      {"keys", {"salesAttr", "rewardQueue0", "rewardQueue1", "rewardQueue2", "rewardQueue9", "reviewQueue"}},
      {"values",
       {R"({"DialogType":0,"salesNum":2,"salesTotalValue":10,"item":null,"gemNum":0})",
        R"({"DialogType":1,"salesNum":0,"salesTotalValue":0,"item":"camera1","gemNum":0})",
        R"({"DialogType":1,"salesNum":0,"salesTotalValue":0,"item":"liquor1","gemNum":0})",
        "{broken", R"({"DialogType":1,"salesNum":0,"salesTotalValue":0,"item":"no_such_goods","gemNum":0})",
        R"({"target":[)" + review + ",42]}"}}};
  {
    // The enclosing block closes the stream, so the file is fully written before the program
    // starts and reads it.
    std::ofstream out(data / "Kurogane Works.yamikin.savedata.json");
    out << file.dump() << "\n";
  }
  const std::string dialogs = "Main/Canvas/SafeArea/Dialogs/";
  // Each of these steps ends with a wait, giving the next announcement time to come up before the
  // script presses its button or dumps.
  const std::string take = "press " + dialogs + "SaleDialog/Panel/TakeButton\nrelease\nwait 1.5\n";
  const std::string ok = "press " + dialogs + "RewardDialog/Panel/OkButton\nrelease\nwait 1\n";
  const std::string decline = "press " + dialogs + "ReviewDialog/Panel/DeclineButton\nrelease\nwait 1\n";
  const std::string mute = "press Main/Canvas/SafeArea/Header/SettingsButton\nrelease\nwait 0.5\n"
                           "press " + dialogs + "SettingsDialog/Panel/BgmButton\nrelease\n";
  // The four dumps fall with the sales dialog up, with the first reward up, with the review
  // request up, and with the queue empty and the music muted.
  const HeadlessRun run = RunHeadless(data, kNormalPlay + "dump\n" + take + "dump\n" + ok + ok + "dump\n" + decline +
                                                mute + "dump\n",
                                      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 4u);
  EXPECT_EQ(run.dumps[0]["game"]["announcements"],
            nlohmann::json::parse(R"({"pendingSales":{"count":2,"sum":10,"settling":true},
                "rewardQueue":["camera1","liquor1"],"reviewQueue":1,"showing":"Sales"})"))
      << "the sales stay pending while their dialog is up";
  const std::string log = run.dumps[0]["log"].dump();
  // The log must name the place of each dropped entry: its key, the unknown goods, or the index
  // within the array, where [1] is the 42 after the valid request at [0].
  for (const char* where : {"rewardQueue2", "rewardQueue9", "no_such_goods", "reviewQueue[1]"}) {
    EXPECT_NE(log.find(where), std::string::npos) << where;
  }
  EXPECT_EQ(run.dumps[0]["game"]["sound"], nlohmann::json::parse(R"({"bgm":1,"bgmMuted":false,"seMuted":false})"));
  // Unlike the sales, a reward leaves its queue as soon as its dialog shows: camera1 is up, so
  // liquor1 alone still waits.
  EXPECT_EQ(run.dumps[1]["game"]["announcements"],
            nlohmann::json::parse(R"({"pendingSales":{"count":0,"sum":0,"settling":false},
                "rewardQueue":["liquor1"],"reviewQueue":1,"showing":"Reward"})"));
  EXPECT_EQ(run.dumps[2]["game"]["announcements"]["rewardQueue"], nlohmann::json::array());
  // The count is already 0 while the one request is on screen, as with the rewards.
  EXPECT_EQ(run.dumps[2]["game"]["announcements"]["reviewQueue"], 0);
  EXPECT_EQ(run.dumps[2]["game"]["announcements"]["showing"], "Review");
  EXPECT_TRUE(run.dumps[3]["game"]["announcements"]["showing"].is_null());
  // Muting leaves the track number at 1 and flips bgmMuted alone; the sound effects keep their own
  // switch.
  EXPECT_EQ(run.dumps[3]["game"]["sound"], nlohmann::json::parse(R"({"bgm":1,"bgmMuted":true,"seMuted":false})"));
}
