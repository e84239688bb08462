#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

namespace {

const std::string kSettings = "Main/Canvas/SafeArea/Dialogs/SettingsDialog/Panel/";

bool Heard(const nlohmann::json& dump, const std::string& line) {
  const auto& audio = dump["audio"];
  return std::find(audio.begin(), audio.end(), line) != audio.end();
}

}  // namespace

// A player opens the settings from the header and turns the music and the effects off: the switches read so, are
// stored at once, and the next launch starts with both channels muted and the switches labelled as they were left.
TEST(SoundSettingsEndToEnd, MutedSwitchesStayMutedAcrossARestart) {
  ScratchFolder folder;
  const auto data = folder / "data";
  const std::string openSettings = "press Main/Canvas/SafeArea/Header/SettingsButton\nrelease\nwait 0.5\n";
  const HeadlessRun run = RunHeadless(data, kNormalPlay + openSettings + "press " + kSettings + "BgmButton\nrelease\n" +
                                                "press " + kSettings + "SeButton\nrelease\ndump\nrestart\n" +
                                                kOpenMain + "dump\n" + openSettings + "dump\n",
                                      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);
  const nlohmann::json& switched = run.dumps[0];
  EXPECT_EQ(switched["texts"][kSettings + "BgmButton/Label"], "BGM OFF");
  EXPECT_EQ(switched["texts"][kSettings + "SeButton/Label"], "効果音 OFF");
  EXPECT_EQ(switched["settings"]["bgmSource.mute"]["value"], 1);
  EXPECT_EQ(switched["settings"]["seSource.mute"]["value"], 1);
  EXPECT_TRUE(Heard(switched, "mute music on"));
  EXPECT_TRUE(Heard(switched, "mute effects on"));

  const nlohmann::json& restarted = run.dumps[1];
  EXPECT_TRUE(Heard(restarted, "mute music on"));
  EXPECT_TRUE(Heard(restarted, "mute effects on"));
  EXPECT_FALSE(Heard(restarted, "mute effects off"));
  const nlohmann::json& reopened = run.dumps[2];
  EXPECT_EQ(reopened["texts"][kSettings + "BgmButton/Label"], "BGM OFF");
  EXPECT_EQ(reopened["texts"][kSettings + "SeButton/Label"], "効果音 OFF");
}
