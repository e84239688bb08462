#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

namespace {

const std::filesystem::path kExamples = std::filesystem::path(YAMIKIN_DEFAULT_ASSET_DIR) / ".." / "docs" / "examples";

std::string ReadExample(const std::string& name) {
  std::ifstream in(kExamples / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The README's example script `name` on a fresh copy of the example player's data folder, a normal start (no
// debug row), with a dump at its end.
HeadlessRun RunOnThePlayer(const ScratchFolder& folder, const std::string& name) {
  const auto data = folder / "data";
  std::filesystem::copy(kExamples / "player-data", data, std::filesystem::copy_options::recursive);
  return RunHeadless(data, ReadExample(name) + "dump\n");
}

}  // namespace

// The README's game pictures are what a player sees: each example script reaches its scene from the example
// player's data folder in a normal start, where no debug control exists.
TEST(ReadmeExamplesEndToEnd, EachScriptReachesItsSceneFromThePlayersFolderWithoutTheDebugRow) {
  const std::string safe = "Main/Canvas/SafeArea/";
  struct Case {
    std::string script;
    std::string path;  // a text the picture shows
    std::string text;
  };
  const Case cases[] = {
      {"market.txt", safe + "Screens/Sale/Market/Mat4/Count", "6"},
      {"collection.txt", safe + "Screens/Hunting/Collection/InProgress/RemainingTime", "残り 0分18秒"},
      {"belongings.txt", safe + "Belongings/List/Content/water/Count", "7コ"},
      {"fever.txt", safe + "Screens/Sale/FeverPanel/Banner/Text", "🔥フィーバー中！"},
      {"library.txt", safe + "Screens/Library/ItemSelectPanel/Pages/Content/Page0/Goods/Item4/Unknown", "??????"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScratchFolder folder;
    const HeadlessRun run = RunOnThePlayer(folder, c.script);
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    ASSERT_EQ(run.dumps.size(), 1u);
    const nlohmann::json& dump = run.LastDump();
    EXPECT_EQ(dump["settings"]["tutrialNum"]["value"], 4) << "a player past the tutorial";
    EXPECT_EQ(dump["texts"].value(c.path, "(not shown)"), c.text);
    for (const auto& [path, text] : dump["texts"].items()) {
      EXPECT_NE(path.rfind(safe + "Debug", 0), 0u) << path;
    }
  }
}
