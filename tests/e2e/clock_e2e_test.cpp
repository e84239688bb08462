#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.h"
#include "platform/date_time.h"
#include "support/scratch_folder.h"

// The device clock moved by hand, as a player does in the phone's settings: ten years back or ahead, to the first
// second of 1970, to the last one of 2099, and back again, once with the game running and once while it is closed.
// After every move each counter in the dump must make sense and the game must still go on: a collection and both
// gift buttons finish within their full length, the next visitor comes after one cooldown, and the time away sells
// no more than the mats held.
namespace {

const std::filesystem::path kSource = std::filesystem::path(YAMIKIN_DEFAULT_ASSET_DIR) / "..";
const std::string kSafe = "Main/Canvas/SafeArea/";
const std::string kSale = kSafe + "Screens/Sale/";
const std::string kHunting = kSafe + "Screens/Hunting/";
const std::string kOpenMain = "wait 0.5\nclick Title/Canvas/StartButton\nwait 0.5\n";
const char* const kStart = "2026/01/01 09:00:00";
// 新宿, the first district, counts 30 seconds.
constexpr std::int64_t kCollectionSeconds = 30;
constexpr const char* kTenYears = "315576000";

std::string Tap(const std::string& path) { return "press " + path + "\nrelease\n"; }

// How long a gift button rests after a use, as the designers set it.
std::int64_t RestSeconds(const std::string& button) {
  std::ifstream in(kSource / "data" / "scene" / "main.json");
  const nlohmann::json gifts = nlohmann::json::parse(in)["gifts"];
  return gifts[button == "moneyBag" ? "moneyBagRemainingTime" : "initialAdGetRemainingTime"].get<std::int64_t>();
}

// The cooldown between two visitors, as the designers set it.
std::int64_t VisitorCooldown() {
  std::ifstream in(kSource / "data" / "scene" / "main.json");
  return nlohmann::json::parse(in)["story"]["initialTimeToNextAppearance"].get<std::int64_t>();
}

std::int64_t Seconds(const nlohmann::json& text) {
  const std::optional<DateTime> t = DateTime::ParseDisplayText(text.get<std::string>());
  EXPECT_TRUE(t) << text;
  return t ? t->Ticks() / DateTime::TicksPerSecond : 0;
}

// What a clock move may change only one way: money and the sales of each goods only grow, the units on the mats
// only go (sold now or while away).
struct Counters {
  std::int64_t money = 0;
  std::int64_t unitsOnMats = 0;
  std::int64_t pendingSales = 0;
  std::map<std::string, std::int64_t> sales;
};

Counters Read(const nlohmann::json& dump) {
  Counters c;
  const nlohmann::json& game = dump["game"];
  c.money = game["player"]["money"].get<std::int64_t>();
  for (const nlohmann::json& mat : game["mats"]) c.unitsOnMats += mat["count"].get<std::int64_t>();
  c.pendingSales = game["announcements"]["pendingSales"]["count"].get<std::int64_t>();
  if (dump["settings"].contains("salesDictionary")) {
    const auto tally = nlohmann::json::parse(dump["settings"]["salesDictionary"]["value"].get<std::string>());
    for (std::size_t i = 0; i < tally["keys"].size(); ++i) {
      c.sales[tally["keys"][i].dump()] = tally["values"][i].get<std::int64_t>();
    }
  }
  return c;
}

// Every counter of one dump within its bounds, and none gone the wrong way since `before`. The visitor's due time is
// the one last read, at the game's start or as the market came into view; `visitorRead` says it was read since the
// clock moved.
void ExpectSane(const nlohmann::json& dump, const Counters& before, const std::string& where,
                bool visitorRead = true) {
  SCOPED_TRACE(where + " at " + dump.value("clock", std::string("?")));
  ASSERT_TRUE(dump.contains("game")) << "not on the game scene";
  const nlohmann::json& game = dump["game"];
  const Counters now = Read(dump);
  EXPECT_GE(now.money, before.money) << "money went down or wrapped";
  EXPECT_GE(game["player"]["gem"].get<std::int64_t>(), 0);
  for (const nlohmann::json& mat : game["mats"]) EXPECT_GE(mat["count"].get<std::int64_t>(), 0);
  const nlohmann::json& pending = game["announcements"]["pendingSales"];
  EXPECT_GE(pending["count"].get<std::int64_t>(), 0);
  EXPECT_GE(pending["sum"].get<std::int64_t>(), 0);
  // Sold while away: never more than what lay on the mats.
  EXPECT_LE(now.pendingSales - before.pendingSales, before.unitsOnMats);
  EXPECT_LE(now.unitsOnMats, before.unitsOnMats);
  for (const auto& [goods, sold] : now.sales) {
    EXPECT_GE(sold, 0) << goods;
    const auto was = before.sales.find(goods);
    if (was != before.sales.end()) {
      EXPECT_GE(sold, was->second) << goods;
    }
  }
  const std::int64_t left = game["collection"]["remainingTime"].get<std::int64_t>();
  EXPECT_GE(left, -1);
  EXPECT_LE(left, kCollectionSeconds);
  for (const char* button : {"giftBox", "moneyBag"}) {
    EXPECT_GE(game[button]["rest"].get<std::int64_t>(), 0) << button;
    EXPECT_LE(game[button]["rest"].get<std::int64_t>(), RestSeconds(button)) << button;
  }
  if (visitorRead) {
    EXPECT_LE(Seconds(game["story"]["nextVisitorDue"]) - Seconds(dump["clock"]), VisitorCooldown())
        << "the next visitor is due later than one cooldown from now";
  }
}

// The example player (six mats, five of them filled, three districts) on a clock standing at kStart, run in this
// process by the headless driver.
class ClockGame {
 public:
  ClockGame() {
    std::filesystem::copy(kSource / "docs" / "examples" / "player-data", folder_ / "data",
                          std::filesystem::copy_options::recursive);
    GameOptions options;
    options.dataFolder = folder_ / "data";
    options.clockStart = DateTime::ParseDisplayText(kStart);
    runner_.emplace(options, out_, err_);
    std::istringstream nothing;
    EXPECT_EQ(runner_->Run(nothing, "launch"), 0) << err_.str();
  }

  void Run(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty()) continue;
      ASSERT_TRUE(runner_->Execute(line)) << line << "\n" << err_.str();
    }
  }

  nlohmann::json Dump() {
    out_.str("");
    Run("dump");
    return nlohmann::json::parse(out_.str(), nullptr, false);
  }

 private:
  ScratchFolder folder_;
  std::ostringstream out_;
  std::ostringstream err_;
  std::optional<ScriptRunner> runner_;
};

// Everything that counts against the device clock set going: the gift box's video watched and the money bag taken
// (both resting), the collectors sent to 新宿, and the first visitor's cooldown running since the start.
void SetGoing(ClockGame& game) {
  game.Run(kOpenMain + Tap(kSale + "GiftBox") + "wait 0.5\nads next reward\n" +
           Tap(kSafe + "Dialogs/YesNoDialog/Panel/YesButton") + "wait 1\n" +
           Tap(kSafe + "Dialogs/DiaGetPanel/Panel/OkButton") + Tap(kSale + "MoneyBag") + "wait 2\n" +
           "click " + kSafe + "Tabs/Hunting\nwait 0.5\nclick " + kHunting + "HuntingPlace/List/Content/Area0\n" +
           "wait 0.5\n" + Tap(kSafe + "Dialogs/AreaSelectDialog/Panel/YesButton") + "click " + kSafe +
           "Tabs/Sale\nwait 1\n");
}

// Answers whatever the market announces (the sales made while away, a reached goal, a request for a review) as a
// player does, so the tabs take taps again; the sales are credited.
void AnswerAnnouncements(ClockGame& game) {
  const std::map<std::string, std::string> answer = {{"Sales", "SaleDialog/Panel/TakeButton"},
                                                     {"Reward", "RewardDialog/Panel/OkButton"},
                                                     {"Review", "ReviewDialog/Panel/DeclineButton"}};
  for (int i = 0; i < 20; ++i) {
    const nlohmann::json showing = game.Dump()["game"]["announcements"]["showing"];
    if (showing.is_null()) return;
    game.Run(Tap(kSafe + "Dialogs/" + answer.at(showing.get<std::string>())) + "wait 1.5\n");
  }
  ADD_FAILURE() << "the announcements never end";
}

// After a move the game must still get somewhere: every rest ends within its full length, and stays ended across a
// restart (a rest started over at each start would never end for a player who comes back often).
void ExpectProgress(ClockGame& game, const std::string& where) {
  SCOPED_TRACE(where);
  AnswerAnnouncements(game);
  Counters last = Read(game.Dump());
  game.Run("wait " + std::to_string(kCollectionSeconds + 1) + "\n");
  nlohmann::json dump = game.Dump();
  ExpectSane(dump, last, "a collection's length later");
  EXPECT_TRUE(dump["game"]["collection"]["completed"].get<bool>());

  // A use stored ahead of the clock counts as now when the game starts (a button that was ready may rest again,
  // never longer than its length); from then on the rest runs down like any other, a start later.
  game.Run("restart\n" + kOpenMain);
  AnswerAnnouncements(game);
  ExpectSane(game.Dump(), last, "restarted");
  game.Run("wait 61\nrestart\n" + kOpenMain);
  AnswerAnnouncements(game);
  dump = game.Dump();
  ExpectSane(dump, last, "restarted again a minute later");
  EXPECT_TRUE(dump["game"]["collection"]["completed"].get<bool>()) << "the collection started over at a restart";
  std::int64_t longestRest = 0;
  for (const char* button : {"giftBox", "moneyBag"}) {
    EXPECT_LE(dump["game"][button]["rest"].get<std::int64_t>(), RestSeconds(button) - 60) << button;
    longestRest = std::max(longestRest, RestSeconds(button));
  }
  game.Run("wait " + std::to_string(longestRest - 60 + 1) + "\n");
  dump = game.Dump();
  for (const char* button : {"giftBox", "moneyBag"}) {
    EXPECT_TRUE(dump["game"][button]["ready"].get<bool>()) << button;
  }

  // A new collection runs its 30 seconds and brings goods.
  last = Read(dump);
  game.Run("click " + kSafe + "Tabs/Hunting\nwait 0.5\n");
  if (!game.Dump()["game"]["collection"]["result"].empty()) {
    game.Run(Tap(kHunting + "Collection/Completed/GetItemButton") + "wait 0.5\n");
  }
  game.Run("click " + kHunting + "HuntingPlace/List/Content/Area0\nwait 0.5\n" +
           Tap(kSafe + "Dialogs/AreaSelectDialog/Panel/YesButton") + "wait 1\n");
  dump = game.Dump();
  EXPECT_FALSE(dump["game"]["collection"]["completed"].get<bool>()) << "no new collection started";
  game.Run("wait " + std::to_string(kCollectionSeconds) + "\n");
  dump = game.Dump();
  ExpectSane(dump, last, "a new collection's length later");
  EXPECT_TRUE(dump["game"]["collection"]["completed"].get<bool>());
  EXPECT_FALSE(dump["game"]["collection"]["result"].empty());

  // The visitor comes once a cooldown has passed on the clock (checked as the market comes back into view).
  game.Run("click " + kSafe + "Tabs/Sale\nwait 0.5\npause\nclock +" + std::to_string(VisitorCooldown() + 1) +
           "\nresume\nwait 0.5\n");
  AnswerAnnouncements(game);
  game.Run("click " + kSafe + "Tabs/Hunting\nwait 0.5\nclick " + kSafe + "Tabs/Sale\nwait 0.5\n");
  dump = game.Dump();
  EXPECT_TRUE(dump["game"]["story"]["visitor"]["shown"].get<bool>()) << "no visitor after a whole cooldown";
}

struct Move {
  const char* name;
  std::string clock;  // the `clock` line's argument
};

// Each list of moves on a fresh copy of the player, the clock moved with the game running or closed.
void PlayEveryCase(bool closed) {
  const std::vector<std::vector<Move>> cases = {
      {{"ten years back", std::string("-") + kTenYears}, {"forward again", std::string("+") + kTenYears}},
      {{"ten years ahead", std::string("+") + kTenYears}, {"back again", std::string("-") + kTenYears}},
      {{"to 1970", "1970/01/01 00:00:00"}, {"back to 2026", kStart}},
      {{"to 2099", "2099/12/31 23:59:59"}, {"back to 2026", kStart}},
      // 130 years back in one step: more seconds than 32 bits hold.
      {{"to 2099", "2099/12/31 23:59:59"}, {"from 2099 to 1970", "1970/01/01 00:00:00"}, {"back to 2026", kStart}},
  };
  for (const std::vector<Move>& moves : cases) {
    std::string name;
    for (const Move& move : moves) name += std::string(name.empty() ? "" : ", ") + move.name;
    SCOPED_TRACE(name);
    ClockGame game;
    SetGoing(game);
    const nlohmann::json going = game.Dump();
    ASSERT_FALSE(going["game"]["giftBox"]["ready"].get<bool>());
    ASSERT_FALSE(going["game"]["moneyBag"]["ready"].get<bool>());
    ASSERT_FALSE(going["game"]["collection"]["completed"].get<bool>());
    ASSERT_FALSE(going["game"]["story"]["visitor"]["shown"].get<bool>());
    for (const Move& move : moves) {
      const nlohmann::json before = game.Dump();
      if (closed) {
        game.Run("quit\nclock " + move.clock + "\nstart\n" + kOpenMain);
        ExpectSane(game.Dump(), Read(before), std::string(move.name) + ", the game started again");
      } else {
        // First the game sees the move only through its running clock, then through a return from the
        // background and the market coming back into view.
        game.Run("clock " + move.clock + "\nwait 1\n");
        ExpectSane(game.Dump(), Read(before), std::string(move.name) + ", running on", false);
        game.Run("pause\nresume\nwait 0.5\nclick " + kSafe + "Tabs/Hunting\nwait 0.5\nclick " + kSafe +
                 "Tabs/Sale\nwait 0.5\n");
        ExpectSane(game.Dump(), Read(before), std::string(move.name) + ", back from the background");
      }
      ExpectProgress(game, move.name);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace

TEST(ClockEndToEnd, TheClockMovedWhileTheGameRunsLeavesEveryCounterSaneAndTheGameGoingOn) { PlayEveryCase(false); }

TEST(ClockEndToEnd, TheClockMovedWhileTheGameIsClosedLeavesEveryCounterSaneAndTheGameGoingOn) { PlayEveryCase(true); }
