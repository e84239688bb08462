#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "e2e/headless_runner.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"
#include "support/shipped_values.h"

namespace {

const char* const kMoney = "Main/Canvas/SafeArea/Header/Money/Text";
const char* const kGem = "Main/Canvas/SafeArea/Header/Gem/Text";

}  // namespace

// A player well into the game resets through the debug row: after the next start the header shows the shipped
// starting amounts and every counter is stored with its starting value, the tutorial counted as finished.
TEST(PlayerEndToEnd, DebugResetLeadsToAFreshPlayerWhoseCountersAreShownAndStored) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    SettingsStore played(data / "settings.json");
    played.SetInt("tutrialNum", 4);
    played.SetInt("money", 12345);
    played.SetInt("gem", 99);
    played.SetInt("saleBoxNum", 3);
    played.SetInt("multiplySalesValue", 2);
    played.SetInt("reviewed", 1);
  }
  const HeadlessRun run = RunHeadless(data, kOpenMain +
                                                "dump\n"
                                                "press Main/Canvas/SafeArea/Debug/ResetButton\nrelease\n"
                                                "restart\n" +
                                                kOpenMain + "dump\n",
                                      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(run.dumps[0]["texts"][kMoney], "1億2345万円");
  EXPECT_EQ(run.dumps[0]["texts"][kGem], "99");

  const nlohmann::json& fresh = run.dumps[1];
  EXPECT_EQ(fresh["texts"][kMoney], "0万円");
  EXPECT_EQ(fresh["texts"][kGem], "10");
  EXPECT_EQ(fresh["texts"]["Main/Canvas/SafeArea/Debug/DebugText"],
            "アイテムボックス数:1\nアイテムボックスの容量:10\n開放済み地域数:1");
  // The shipped starting values of data/scene/main.json.
  const std::map<std::string, int> stored = {
      {"tutrialNum", 4},          {"money", 0},
      {"gem", 10},                {"saleBoxNum", 1},
      {"maxNumOfItemsInSaleBox", 10}, {"openedPlace", 1},
      {"getItemYield", ShippedStartingYield()}, {"numOfCollector", 1},
      {"multiplySalesValue", 1},  {"hasLuckyItem", 0}};
  for (const auto& [key, value] : stored) {
    ASSERT_TRUE(fresh["settings"].contains(key)) << key;
    EXPECT_EQ(fresh["settings"][key]["value"], value) << key;
  }
  EXPECT_FALSE(fresh["settings"].contains("reviewed"));
  EXPECT_FALSE(fresh["settings"].contains("capacityLevel"));
}
