#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"
#include "support/shipped_values.h"

namespace {

const std::string kSafeArea = "Main/Canvas/SafeArea/";
const std::string kHunting = kSafeArea + "Screens/Hunting/";
const std::string kMat0 = kSafeArea + "Screens/Sale/Market/Mat0";
const std::string kEntries = kSafeArea + "Belongings/List/Content/";

// "5万円" → 5.
int ManYen(const std::string& text) {
  const std::string unit = "万円";
  EXPECT_GT(text.size(), unit.size()) << text;
  EXPECT_EQ(text.substr(text.size() - unit.size()), unit) << text;
  return std::stoi(text.substr(0, text.size() - unit.size()));
}

}  // namespace

// The whole road of a first collection, played as a player does from normal play: 新宿 chosen, the thirty seconds
// waited out, the goods taken; on the market the empty mat tapped and the goods picked in the belongings panel;
// then the shoppers buy. The goods leave the mat and the bag, and the money grows by their value, shown, stored and
// counted as sales.
TEST(FirstSaleEndToEnd, AFirstCollectionIsTakenLaidOnAMatAndSoldForItsValue) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  HeadlessSession session(data, "2026/01/01 09:00:00", "--debug");
  ASSERT_TRUE(session.Started());
  session.SendScript(kNormalPlay +
                     "click " + kSafeArea + "Tabs/Hunting\nwait 0.5\n"
                     "click " + kHunting + "HuntingPlace/List/Content/Area0\nwait 0.5\n"
                     "press " + kSafeArea + "Dialogs/AreaSelectDialog/Panel/YesButton\nrelease\nwait 31\n"
                     "press " + kHunting + "Collection/Completed/GetItemButton\nrelease\nwait 0.5\n");
  ASSERT_TRUE(session.DumpAndWait()) << session.Output();
  const nlohmann::json taken = session.LastDump()["game"];
  ASSERT_EQ(taken["belongings"].size(), 1u) << taken["belongings"];
  const std::string goods = taken["belongings"].begin().key();
  const int units = taken["belongings"].begin().value().get<int>();
  EXPECT_EQ(units, ShippedStartingYield()) << "one collector at the starting yield";

  // On the market the empty mat opens the belongings, where the goods are listed with their price.
  session.SendScript("click " + kSafeArea + "Tabs/Sale\nwait 0.5\npress " + kMat0 + "\nrelease\nwait 0.5\n");
  ASSERT_TRUE(session.DumpAndWait()) << session.Output();
  const nlohmann::json panel = session.LastDump()["texts"];
  EXPECT_EQ(panel.value(kEntries + goods + "/Count", "(hidden)"), std::to_string(units) + "コ");
  const int price = ManYen(panel.value(kEntries + goods + "/Price", "(hidden)"));
  ASSERT_GT(price, 0);

  session.SendScript("click " + kEntries + goods + "\nwait 0.5\n");
  ASSERT_TRUE(session.DumpAndWait()) << session.Output();
  const nlohmann::json laid = session.LastDump();
  session.SendScript("wait 90\n");
  ASSERT_TRUE(session.DumpAndWait()) << session.Output();
  const nlohmann::json sold = session.LastDump();
  ASSERT_EQ(session.Finish(), 0) << session.Output();

  EXPECT_EQ(laid["game"]["mats"][0], (nlohmann::json{{"shown", true}, {"item", goods}, {"count", units}}));
  EXPECT_FALSE(laid["game"]["belongings"].contains(goods));
  EXPECT_EQ(laid["game"]["player"]["money"], 0);

  EXPECT_EQ(sold["game"]["mats"][0], (nlohmann::json{{"shown", true}, {"item", nullptr}, {"count", 0}}));
  EXPECT_EQ(sold["texts"][kMat0 + "/Count"], "");
  EXPECT_FALSE(sold["game"]["belongings"].contains(goods));
  EXPECT_EQ(sold["game"]["player"]["money"], units * price);
  EXPECT_EQ(sold["settings"]["money"]["value"], units * price);
  EXPECT_EQ(sold["texts"][kSafeArea + "Header/Money/Text"], std::to_string(units * price) + "万円");
  const auto mats = nlohmann::json::parse(sold["saveFile"]["saleBoxItemDatas"].get<std::string>());
  EXPECT_EQ(mats["target"][0]["itemNum"], 0);
  const auto sales = nlohmann::json::parse(sold["settings"]["salesDictionary"]["value"].get<std::string>());
  int counted = 0;
  for (const auto& n : sales["values"]) counted += n.get<int>();
  EXPECT_EQ(counted, units) << "each unit sold is counted towards its sales goal";
}
