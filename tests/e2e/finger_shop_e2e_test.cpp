#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

namespace {

const std::string kSafeArea = "Main/Canvas/SafeArea/";
const std::string kShop = kSafeArea + "GemShop/Panel/";
const std::string kPack2 = kShop + "Packs/Pack2/";

}  // namespace

// Short of fingers for the golden figure (90), the player follows the notice into the finger shop, backs out of
// the store once, then buys the 75-finger pack: the fingers grow by 75 once, are shown and stored, and stay so
// after the shop is closed and the app restarted.
TEST(FingerShopEndToEnd, AShortfallLeadsToTheShopWhereAPackIsCreditedOnce) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  const std::string script =
      kNormalPlay +
      "click " + kSafeArea + "Tabs/Shop\nwait 0.5\n"
      "click " + kSafeArea + "Screens/Shop/Offers/GoldSabuButton\nwait 0.5\ndump\n"
      "click " + kSafeArea + "Dialogs/GotoGemShopDialog/Panel/YesButton\nwait 0.5\ndump\n"
      "purchase gem02 fail Cancelled\n"
      "click " + kPack2 + "BuyButton\nwait 0.5\ndump\n"
      "click " + kPack2 + "BuyButton\nwait 0.5\ndump\n"
      "wait 3\ndump\n"
      "click " + kShop + "CloseButton\nwait 0.5\ndump\n"
      "restart\n" + kOpenMain + "dump\n";
  const HeadlessRun run = RunHeadless(data, script, "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.dumps.size(), 7u);
  const auto gem = [&run](std::size_t i) { return run.dumps[i]["game"]["player"]["gem"].get<int>(); };

  const nlohmann::json& refused = run.dumps[0];
  EXPECT_EQ(gem(0), 10);
  EXPECT_EQ(refused["dialogs"], nlohmann::json::array({kSafeArea + "Dialogs/GotoGemShopDialog"}));
  EXPECT_FALSE(refused["game"]["purchases"]["shopShown"].get<bool>());

  const nlohmann::json& open = run.dumps[1];
  EXPECT_TRUE(open["game"]["purchases"]["shopShown"].get<bool>());
  EXPECT_EQ(open["texts"].value(kPack2 + "Name", "(hidden)"), "指75本");
  EXPECT_EQ(open["texts"].value(kPack2 + "Price", "(hidden)"), "¥980");
  EXPECT_EQ(open["texts"].value(kShop + "Packs/Pack4/Name", "(hidden)"), "指400本");

  EXPECT_EQ(gem(2), 10) << "a cancelled purchase gives nothing";
  EXPECT_EQ(gem(3), 85);
  EXPECT_EQ(run.dumps[3]["texts"].value(kSafeArea + "Header/Gem/Text", ""), "85");
  EXPECT_EQ(run.dumps[3]["settings"]["gem"]["value"].get<int>(), 85);
  EXPECT_EQ(run.dumps[3]["game"]["purchases"]["history"],
            nlohmann::json::array({"gem02 failed Cancelled", "gem02 +75"}));
  EXPECT_EQ(gem(4), 85) << "credited once";
  EXPECT_FALSE(run.dumps[5]["game"]["purchases"]["shopShown"].get<bool>());
  EXPECT_EQ(gem(6), 85);
}

// The remote values come from the console file in the data folder: a fetch at the game's start sets the
// interstitial pause and, the first-launch version matching the remote "app_ver", turns reporting on. A launch
// whose fetch fails keeps the pause of 20 seconds and reports nothing.
TEST(FingerShopEndToEnd, TheConsoleFileSetsThePauseAndAFailedFetchKeepsTheDefault) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  ScratchFolder::WriteText(data / "remote_config.json", R"({"ad_interval": 45, "app_ver": "1.0"})");
  const HeadlessRun run =
      RunHeadless(data, kOpenMain + "dump\nrestart\nremote fetch fail\n" + kOpenMain + "dump\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.dumps.size(), 2u);
  const nlohmann::json& fetched = run.dumps[0];
  EXPECT_EQ(fetched["game"]["remote"]["adInterval"].get<double>(), 45.0);
  EXPECT_TRUE(fetched["game"]["remote"]["isLogging"].get<bool>());
  EXPECT_EQ(fetched["settings"]["NEW_USER"]["value"], "1.0");
  EXPECT_EQ(fetched["services"]["remoteValues"]["ad_interval"], "45");
  const nlohmann::json& failed = run.dumps[1];
  EXPECT_EQ(failed["game"]["remote"]["adInterval"].get<double>(), 20.0);
  EXPECT_FALSE(failed["game"]["remote"]["ready"].get<bool>());
  EXPECT_FALSE(failed["game"]["remote"]["isLogging"].get<bool>());
}
