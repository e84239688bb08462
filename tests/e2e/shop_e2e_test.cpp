#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/headless_runner.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace {

const std::string kSafe = "Main/Canvas/SafeArea/";
const std::string kOffers = kSafe + "Screens/Shop/Offers/";

// Tap an offer, say yes, close the result.
std::string Buy(const std::string& offer) {
  return "click " + kOffers + offer + "\nwait 0.5\n" + "press " + kSafe +
         "Dialogs/YesNoDialog/Panel/YesButton\nrelease\nwait 0.5\n" + "press " + kSafe +
         "Dialogs/ConfirmationDialog/Panel/OkButton\nrelease\nwait 0.5\n";
}

}  // namespace

// A player with 200万円 buys a second mat (5万円) and the second district, 渋谷 (120万円), in the shop. The money
// is charged, the mat is laid out in the market, 渋谷 opens for collecting, the offers move on to their next prices,
// and everything is still so after the app is closed and opened again.
TEST(ShopEndToEnd, BuyingASecondMatAndADistrictLaysOutTheMatAndOpensTheDistrict) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    SettingsStore played(data / "settings.json");
    played.SetInt("tutrialNum", 4);
    played.SetInt("money", 200);
  }
  const std::string script = kOpenMain + "click " + kSafe + "Tabs/Shop\nwait 0.5\ndump\n" + Buy("NewItemBoxButton") +
                             Buy("NewAreaItemButton") + "dump\n" + "restart\n" + kOpenMain + "click " + kSafe +
                             "Tabs/Hunting\nwait 0.5\nclick " + kSafe +
                             "Screens/Hunting/HuntingPlace/List/Content/Area1\nwait 0.5\ndump\n";
  const HeadlessRun run = RunHeadless(data, script);
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);

  const nlohmann::json& before = run.dumps[0];
  EXPECT_EQ(before["texts"][kOffers + "NewItemBoxButton/Price/Text"], "5万円");
  EXPECT_EQ(before["texts"][kOffers + "NewAreaItemButton/Price/Text"], "120万円");
  EXPECT_EQ(before["texts"][kOffers + "NewAreaItemButton/Name"], "渋谷に進出");
  EXPECT_FALSE(before["game"]["mats"][1]["shown"]);

  const nlohmann::json& bought = run.dumps[1];
  EXPECT_EQ(bought["game"]["player"]["money"], 75);
  EXPECT_EQ(bought["texts"][kSafe + "Header/Money/Text"], "75万円");
  EXPECT_EQ(bought["game"]["player"]["saleBoxNum"], 2);
  EXPECT_EQ(bought["game"]["player"]["openedPlaceNum"], 2);
  EXPECT_TRUE(bought["game"]["mats"][1]["shown"]);
  EXPECT_FALSE(bought["game"]["mats"][2]["shown"]);
  EXPECT_EQ(bought["settings"]["money"]["value"], 75);
  EXPECT_EQ(bought["settings"]["saleBoxNum"]["value"], 2);
  EXPECT_EQ(bought["settings"]["openedPlace"]["value"], 2);
  EXPECT_EQ(bought["texts"][kOffers + "NewItemBoxButton/Price/Text"], "920万円");
  EXPECT_EQ(bought["texts"][kOffers + "NewAreaItemButton/Price/Text"], "620万円");
  EXPECT_EQ(bought["texts"][kOffers + "NewAreaItemButton/Name"], "原宿に進出");
  EXPECT_EQ(bought["dialogs"].size(), 0u);

  // After a restart the mat is still there, and 渋谷's button offers the district.
  const nlohmann::json& again = run.dumps[2];
  EXPECT_EQ(again["game"]["player"]["money"], 75);
  EXPECT_TRUE(again["game"]["mats"][1]["shown"]);
  EXPECT_EQ(again["game"]["player"]["openedPlaceNum"], 2);
  EXPECT_EQ(again["dialogs"], nlohmann::json::array({kSafe + "Dialogs/AreaSelectDialog"}));
  EXPECT_EQ(again["texts"][kSafe + "Dialogs/AreaSelectDialog/Panel/AreaName"], "渋谷");
}
