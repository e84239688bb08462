#include <gtest/gtest.h>

#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

namespace {

const std::string kPanel = "Main/Canvas/SafeArea/Belongings";
const std::string kMat0 = "Main/Canvas/SafeArea/Screens/Sale/Market/Mat0";

}  // namespace

// A player given 50 of every kind of goods taps the empty first mat, picks the goods listed first in the panel
// (the catalogue's last, 戦艦の羅針盤) and lays a mat's worth of them out; after a restart the mat shows them again
// and the bag keeps the rest.
TEST(BelongingsEndToEnd, GoodsLaidOnAMatThroughTheBelongingsPanelAreBackOnItAfterARestart) {
  ScratchFolder folder;
  const HeadlessRun run = RunHeadless(
      folder / "data",
      kNormalPlay +
          "press Main/Canvas/SafeArea/Debug/AddItemButton\nrelease\n"
          "click Main/Canvas/SafeArea/Tabs/Sale\n"
          "press " + kMat0 + "\nrelease\nwait 0.5\ndump\n"
          "click " + kPanel + "/List/Content/helm1\nwait 0.5\ndump\n"
          "restart\n" + kOpenMain + "dump\n",
      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);

  const nlohmann::json& open = run.dumps[0]["texts"];
  EXPECT_EQ(open[kPanel + "/Title"], "かばん");
  EXPECT_EQ(open[kPanel + "/List/Content/helm1/Name"], "戦艦の羅針盤");
  EXPECT_EQ(open[kPanel + "/List/Content/helm1/Count"], "50コ");
  EXPECT_EQ(open[kPanel + "/List/Content/helm1/Price"], "5200万円");  // its value in goods.json
  EXPECT_EQ(open[kMat0 + "/Count"], "");

  for (std::size_t i = 1; i < run.dumps.size(); ++i) {
    SCOPED_TRACE(i == 1 ? "laid out" : "after the restart");
    const nlohmann::json& dump = run.dumps[i];
    EXPECT_EQ(dump["texts"][kMat0 + "/Count"], "10");
    EXPECT_FALSE(dump["texts"].contains(kPanel + "/Title")) << "the panel is down";
    const std::string mats = dump["saveFile"]["saleBoxItemDatas"];
    EXPECT_EQ(mats.rfind(R"({"target":[{"itemId":95,"itemNum":10},{"itemId":-1,"itemNum":0})", 0), 0u) << mats;
    const auto belongings = nlohmann::json::parse(dump["settings"]["DictSaveKey"]["value"].get<std::string>());
    ASSERT_EQ(belongings["keys"].back(), "helm1");
    EXPECT_EQ(belongings["values"].back(), 40);
  }
}

// The details of a filled mat's goods: "戻す" takes the whole stack back into the bag and empties the mat;
// "入れ替え" opens the belongings panel for the same mat.
TEST(BelongingsEndToEnd, AFilledMatsDialogReturnsItsGoodsOrOpensThePanelToChangeThem) {
  ScratchFolder folder;
  const std::string dialog = "Main/Canvas/SafeArea/Dialogs/ItemBoxDialog";
  const std::string layOut = "press " + kMat0 + "\nrelease\nwait 0.5\nclick " + kPanel + "/List/Content/helm1\nwait 0.5\n";
  const HeadlessRun run = RunHeadless(
      folder / "data",
      kNormalPlay +
          "press Main/Canvas/SafeArea/Debug/AddItemButton\nrelease\nclick Main/Canvas/SafeArea/Tabs/Sale\n" + layOut +
          "press " + kMat0 + "\nrelease\nwait 0.5\ndump\n"
          "press " + dialog + "/Panel/ReturnButton\nrelease\nwait 0.5\ndump\n" + layOut +
          "press " + kMat0 + "\nrelease\nwait 0.5\n"
          "press " + dialog + "/Panel/ChangeButton\nrelease\nwait 0.5\ndump\n",
      "2026/01/01 09:00:00", "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);

  EXPECT_EQ(run.dumps[0]["texts"][dialog + "/Panel/Name"], "戦艦の羅針盤");

  const nlohmann::json& returned = run.dumps[1];
  EXPECT_FALSE(returned["texts"].contains(dialog + "/Panel/Name")) << "the dialog has closed";
  EXPECT_EQ(returned["texts"][kMat0 + "/Count"], "");
  const auto belongings = nlohmann::json::parse(returned["settings"]["DictSaveKey"]["value"].get<std::string>());
  EXPECT_EQ(belongings["values"].back(), 50) << "the whole stack is back in the bag";

  const nlohmann::json& changing = run.dumps[2]["texts"];
  EXPECT_EQ(changing[kMat0 + "/Count"], "10");
  EXPECT_EQ(changing[kPanel + "/Title"], "かばん") << "the panel is up for the same mat";
}
