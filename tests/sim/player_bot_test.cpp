#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/money_text.h"
#include "sim/player_bot.h"
#include "support/scratch_folder.h"

namespace {

std::vector<nlohmann::json> ReadTimeline(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<nlohmann::json> OfKind(const std::vector<nlohmann::json>& lines, const std::string& kind) {
  std::vector<nlohmann::json> found;
  for (const auto& l : lines) {
    if (l["kind"] == kind) found.push_back(l);
  }
  return found;
}

PlayerBot::Summary Play(PlayerBot::Strategy strategy, double days, const ScratchFolder& folder) {
  PlayerBot::Options options;
  options.strategy = strategy;
  options.seed = 3;
  options.days = days;
  options.dataFolder = folder / "data";
  options.timeline = folder / "timeline.jsonl";
  return PlayerBot(options).Play();
}

}  // namespace

// Twenty minutes of the active player on a fresh installation: through the lessons by their arrows, then on its own
// it sells, saves up, opens the second district, hires a collector and clears the first visitor's episode, all by
// taps; the timeline's lines agree with each other and with where the game ended.
TEST(PlayerBot, TheActivePlayerGetsThroughTheLessonsAndBuysItsFirstUpgradesInTwentyMinutes) {
  ScratchFolder folder;
  const PlayerBot::Summary summary = Play(PlayerBot::Strategy::Active, 20.0 * 60.0 / 86400.0, folder);
  ASSERT_FALSE(summary.stuck) << summary.problem << "\n" << summary.lastScreen;
  EXPECT_GE(summary.gameSeconds, 1200.0);
  EXPECT_LT(summary.gameSeconds, 1260.0);
  EXPECT_GE(summary.districts, 2);
  EXPECT_GE(summary.collectors, 2);
  EXPECT_GE(summary.mats, 2);
  EXPECT_GE(summary.episodes, 1);

  const auto lines = ReadTimeline(folder / "timeline.jsonl");
  ASSERT_FALSE(lines.empty());
  double last = -1.0;
  std::int64_t highest = 0;
  for (const auto& l : lines) {
    EXPECT_GE(l["game_s"].get<double>(), last) << l.dump();
    last = l["game_s"].get<double>();
    EXPECT_LE(l["played_s"].get<double>(), l["game_s"].get<double>() + 0.2) << l.dump();
    highest = std::max<std::int64_t>(highest, l["money"].get<std::int64_t>());
  }
  EXPECT_GT(highest, 100) << "the money rose past the first district's price";
  // One sample a minute of game time.
  EXPECT_GE(OfKind(lines, "sample").size(), 19u);
  // 新宿 is open from the start: the first district line is the first one bought.
  const auto districts = OfKind(lines, "district");
  ASSERT_GE(districts.size(), 1u);
  EXPECT_EQ(districts[0]["name"], "渋谷");
  bool boughtShibuya = false;
  for (const auto& b : OfKind(lines, "buy")) {
    if (b["name"] == "渋谷に進出") {
      boughtShibuya = true;
      EXPECT_EQ(b["price"], 120);
      EXPECT_EQ(b["districts"], 2);
    }
  }
  EXPECT_TRUE(boughtShibuya);
  const auto requests = OfKind(lines, "request");
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0]["name"], "tshirt1");
  ASSERT_FALSE(OfKind(lines, "request_met").empty());
  EXPECT_LE(OfKind(lines, "request_met")[0]["game_s"].get<double>(),
            OfKind(lines, "episode")[0]["game_s"].get<double>());
  EXPECT_EQ(OfKind(lines, "episode")[0]["name"], "1 まゆみ 第1話");
  EXPECT_EQ(lines.back()["kind"], "session_end");
  EXPECT_EQ(lines.back()["districts"], summary.districts);
}

// A casual day: a few short sessions with the app closed in between; coming back, the time away is sold off and
// paid through the offline sales' dialog, and the money at the next sample is above what the player left with.
TEST(PlayerBot, TheCasualPlayerPlaysAFewSessionsADayAndIsPaidForTheTimeAway) {
  ScratchFolder folder;
  const PlayerBot::Summary summary = Play(PlayerBot::Strategy::Casual, 1.0, folder);
  ASSERT_FALSE(summary.stuck) << summary.problem << "\n" << summary.lastScreen;
  EXPECT_GE(summary.sessions, 3);
  EXPECT_LE(summary.sessions, 5);
  EXPECT_GE(summary.gameSeconds, 86399.0);
  EXPECT_LT(summary.playedSeconds, 3600.0) << "a few minutes a session, lessons included";

  const auto lines = ReadTimeline(folder / "timeline.jsonl");
  EXPECT_EQ(OfKind(lines, "session_start").size(), static_cast<std::size_t>(summary.sessions));
  EXPECT_EQ(OfKind(lines, "session_end").size(), static_cast<std::size_t>(summary.sessions));
  const auto paid = OfKind(lines, "offline_sales");
  ASSERT_FALSE(paid.empty());
  EXPECT_GT(paid[0]["sum"].get<std::int64_t>(), 0);
  // Closed samples every ten minutes of the time away, and no app time passes while closed.
  int closedSamples = 0;
  const nlohmann::json* previous = nullptr;
  for (const auto& l : lines) {
    const bool closed = l["kind"] == "sample" && l["name"] == "closed";
    if (closed && previous != nullptr && (*previous)["kind"] == "sample" && (*previous)["name"] == "closed") {
      EXPECT_EQ(l["played_s"], (*previous)["played_s"]) << l.dump();
      const double step = l["game_s"].get<double>() - (*previous)["game_s"].get<double>();
      EXPECT_GT(step, 0.0) << l.dump();
      EXPECT_LE(step, 600.2) << l.dump();
    }
    closedSamples += closed ? 1 : 0;
    previous = &l;
  }
  EXPECT_GT(closedSamples, 100);
}

// What the screen writes, read back in 万円.
TEST(MoneyText, ReadsTheAmountsTheGameWrites) {
  const struct {
    const char* text;
    std::optional<std::int64_t> man;
  } cases[] = {
      {"0万円", 0},
      {"120万円", 120},
      {"1億2345万円", 12345},
      {"220000万円", 220000},
      {"3億円", 30000},
      {"2兆1474億8364万円", 214748364},
      {"10", 10},
      {"", std::nullopt},
      {"万円", std::nullopt},
      {"12万3億円", std::nullopt},
      {"¥160", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MoneyText::Parse(c.text), c.man) << c.text;
  }
}
