#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/headless_runner.h"
#include "platform/date_time.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace {

const std::string kTabs = "Main/Canvas/SafeArea/Tabs/";
const std::string kVisitor = "Main/Canvas/SafeArea/Screens/Sale/StoryCharacter";
// From the market to the collection and back, `seconds` of play apart.
std::string AwayAndBack(const std::string& seconds) {
  return "click " + kTabs + "Hunting\nwait " + seconds + "\nclick " + kTabs + "Sale\nwait 0.5\ndump\n";
}

const char* const kStart = "2026/01/01 09:00:00";

// The cooldown between two visitors, as the designers set it (story.initialTimeToNextAppearance).
std::int64_t VisitorCooldown() {
  std::ifstream in(std::filesystem::path(YAMIKIN_DEFAULT_ASSET_DIR) / "scene" / "main.json");
  return nlohmann::json::parse(in)["story"]["initialTimeToNextAppearance"].get<std::int64_t>();
}

// The device time `seconds` before the runs' start, as the settings file stores it.
std::string BeforeStart(std::int64_t seconds) {
  return DateTime::ParseDisplayText(kStart)->AddSeconds(-static_cast<double>(seconds)).ToDisplayText();
}

bool Logged(const nlohmann::json& dump, const std::string& fragment) {
  for (const auto& line : dump["log"]) {
    if (line.get<std::string>().find(fragment) != std::string::npos) return true;
  }
  return false;
}

HeadlessRun PlayWith(const ScratchFolder& folder, int cleared, const std::string& lastClearTime,
                     const std::string& script) {
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    SettingsStore played(data / "settings.json");
    played.SetInt("tutrialNum", 4);
    played.SetInt("wholeStoryNum", cleared);
    played.SetString("lastClearTime", lastClearTime);
  }
  return RunHeadless(data, kOpenMain + "dump\n" + script, kStart);
}

}  // namespace

// A player 36 episodes in, whose last clear was the cooldown less 5 s ago: the market opens without the visitor; back
// on the market after the cooldown has run out, まゆみ stands there in her changed looks, and a tap starts her last
// episode.
TEST(StoryVisitorEndToEnd, TheVisitorComesWithTheMarketOnceTheCooldownHasRunOut) {
  ScratchFolder folder;
  const HeadlessRun run =
      PlayWith(folder, 36, BeforeStart(VisitorCooldown() - 5),
               AwayAndBack("5") + "click " + kVisitor + "\nwait 0.5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3U);
  EXPECT_EQ(run.dumps[0]["game"]["story"]["visitor"]["shown"], false);

  const nlohmann::json& story = run.dumps[1]["game"]["story"];
  EXPECT_EQ(story["wholeStoryNum"], 36);
  EXPECT_EQ(story["visitor"]["shown"], true);
  EXPECT_EQ(story["visitor"]["character"], "まゆみ");
  EXPECT_EQ(story["visitor"]["pictures"],
            nlohmann::json::array({"shopper_mayumi_after_0", "shopper_mayumi_after_1", "shopper_mayumi_after_2"}));
  EXPECT_TRUE(Logged(run.dumps[1], "整形後"));

  EXPECT_TRUE(Logged(run.dumps[2], "LoadStory: まゆみ episode 4"));
  const nlohmann::json& scene = run.dumps[2]["game"]["story"]["scene"];
  EXPECT_EQ(scene["character"], "まゆみ");
  EXPECT_EQ(scene["episode"], 4);
}

// A clear a second ago keeps the visitor away however often the market comes back, until the device's clock has
// moved past the cooldown: then the fourth visitor, みき, comes in her own looks.
TEST(StoryVisitorEndToEnd, ASeededCooldownKeepsTheVisitorAwayUntilItHasRunOut) {
  ScratchFolder folder;
  const std::int64_t cooldown = VisitorCooldown();
  ASSERT_GT(cooldown, 10) << "the first look comes about 7 s after the clear";
  const std::string lastClear = BeforeStart(1);
  const HeadlessRun run =
      PlayWith(folder, 3, lastClear, AwayAndBack("5") + "clock +" + std::to_string(cooldown) + "\n" + AwayAndBack("1"));
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3U);
  for (int i : {0, 1}) EXPECT_EQ(run.dumps[static_cast<std::size_t>(i)]["game"]["story"]["visitor"]["shown"], false) << i;
  EXPECT_EQ(run.dumps[1]["settings"]["lastClearTime"]["value"], lastClear);
  const nlohmann::json& visitor = run.dumps[2]["game"]["story"]["visitor"];
  EXPECT_EQ(visitor["shown"], true);
  EXPECT_EQ(visitor["character"], "みき");
  EXPECT_EQ(visitor["pictures"][0], "shopper_miki_0");
}
