#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/headless_runner.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace {

const char* const kScreens = "Main/Canvas/SafeArea/Screens/";
const std::vector<std::string> kNames = {"Hunting", "Sale", "Shop", "Library"};

// Which screens a `list` shows active, e.g. "Sale"; the screens' own lines only, not their contents.
std::string ActiveScreens(const std::vector<std::string>& listing) {
  std::string active;
  for (const std::string& line : listing) {
    for (const std::string& name : kNames) {
      const std::string prefix = kScreens + name + "\t";
      if (line.rfind(prefix, 0) != 0) continue;
      if (line.size() >= 6 && line.compare(line.size() - 6, 6, "\tshown") == 0) {
        active += active.empty() ? name : "+" + name;
      }
    }
  }
  return active;
}

}  // namespace

// A player past the tutorial taps through the four tabs along the bottom: each tap brings up its own screen alone,
// with the tap sound, and a second tap on the tab in view changes nothing.
TEST(TabsEndToEnd, TappingEachTabBringsUpItsScreenAlone) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    SettingsStore played(data / "settings.json");
    played.SetInt("tutrialNum", 4);
  }
  std::string script = "wait 0.5\nclick Title/Canvas/StartButton\nwait 0.5\nlist\ndump\n";
  const std::vector<std::string> taps = {"Hunting", "Shop", "Library", "Library", "Sale"};
  for (const std::string& tab : taps) script += "click Main/Canvas/SafeArea/Tabs/" + tab + "\nwait 0.5\nlist\ndump\n";
  const HeadlessRun run = RunHeadless(data, script);
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());

  // Each `list` ends where its `dump` line begins.
  std::vector<std::string> shown;
  std::vector<std::string> listing;
  for (const std::string& line : run.lines) {
    if (!line.empty() && line.front() == '{') {
      shown.push_back(ActiveScreens(listing));
      listing.clear();
    } else {
      listing.push_back(line);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Sale", "Hunting", "Shop", "Library", "Library", "Sale"}));

  ASSERT_EQ(run.dumps.size(), taps.size() + 1);
  auto tapsHeard = [](const nlohmann::json& dump) {
    int count = 0;
    for (const auto& line : dump["audio"]) count += line == "effect 0" ? 1 : 0;
    return count;
  };
  std::vector<int> heard;
  for (const nlohmann::json& dump : run.dumps) heard.push_back(tapsHeard(dump));
  // "audio" lists what was heard since the last dump; the second tap on the library is silent.
  EXPECT_EQ(heard, (std::vector<int>{0, 1, 1, 1, 0, 1}));
}
