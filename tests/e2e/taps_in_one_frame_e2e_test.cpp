#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/headless_runner.h"
#include "e2e/in_process_game.h"

namespace {

const std::string kSafeArea = "Main/Canvas/SafeArea/";
const std::string kHunting = kSafeArea + "Screens/Hunting/";
const std::string kFeverButton = kSafeArea + "Screens/Sale/FeverButton";
const std::string kFeverYes = kSafeArea + "Dialogs/YesNoDialog/Panel/YesButton";
const std::string kFeverBanner = kSafeArea + "Screens/Sale/FeverPanel/Banner/Text";
const std::string kChooseShinjuku = "click " + kSafeArea + "Tabs/Hunting\nwait 0.5\nclick " + kHunting +
                                    "HuntingPlace/List/Content/Area0\nwait 0.5\n";

}  // namespace

// A player just back in the game (the restart and the title of normal play) taps the fever button and at once the
// question's "はい" where it opens. The first frames after a start run long, so both taps reach the game in one
// frame: the "はい" used to be tested against the screen as it was before the question opened, fell on the market
// under it, and the fever was neither charged nor started, with the question left up. Now it waits a frame and
// lands on the question.
TEST(TapsInOneFrameEndToEnd, TheFeverQuestionsYesTappedInTheFrameOfTheFeverTapStartsTheFever) {
  InProcessGame game;
  game.Run(kNormalPlay);
  ASSERT_EQ(game.Dump()["settings"]["gem"]["value"], 10);
  game.TapTogether({game.RestPoint(kFeverButton), game.RestPoint(kFeverYes)});
  game.Run("wait 1");
  const nlohmann::json dump = game.Dump();
  EXPECT_EQ(dump["settings"]["gem"]["value"], 5);
  EXPECT_EQ(dump["texts"].value(kFeverBanner, "(hidden)"), "🔥フィーバー中！");
  EXPECT_EQ(dump["dialogs"], nlohmann::json::array()) << "the question has closed";
}

// A confirming button tapped twice in one frame acts once: the game ends up as after a single tap.
TEST(TapsInOneFrameEndToEnd, AConfirmingButtonTappedTwiceInOneFrameActsOnce) {
  struct Case {
    std::string name;
    std::string upTo;  // from normal play to the button on screen
    std::string button;
    int gemAfter;
  };
  const std::vector<Case> cases = {
      {"the skip's はい",
       kChooseShinjuku + "press " + kSafeArea + "Dialogs/AreaSelectDialog/Panel/YesButton\nrelease\nwait 1\n"
           "press " + kHunting + "Collection/InProgress/SkipButton\nrelease\nwait 0.5\n",
       kSafeArea + "Dialogs/SkipCollectDialog/Panel/YesButton", 8},
      {"the fever's はい", "press " + kFeverButton + "\nrelease\nwait 0.5\n", kFeverYes, 5},
      {"the district's はい", kChooseShinjuku, kSafeArea + "Dialogs/AreaSelectDialog/Panel/YesButton", 10},
      {"the take button",
       kChooseShinjuku + "press " + kSafeArea + "Dialogs/AreaSelectDialog/Panel/YesButton\nrelease\nwait 31\n",
       kHunting + "Collection/Completed/GetItemButton", 10},
      {"a goods entry of the belongings",
       "press " + kSafeArea + "Debug/AddItemButton\nrelease\npress " + kSafeArea +
           "Screens/Sale/Market/Mat0\nrelease\nwait 0.5\n",
       kSafeArea + "Belongings/List/Content/helm1", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json after[2];
    for (int taps = 1; taps <= 2; ++taps) {
      InProcessGame game;
      game.Run(kNormalPlay + c.upTo);
      const Vec2 point = game.RestPoint(c.button);
      game.TapTogether(std::vector<Vec2>(static_cast<std::size_t>(taps), point));
      game.Run("wait 2");
      after[taps - 1] = game.Dump();
      EXPECT_EQ(after[taps - 1]["settings"]["gem"]["value"], c.gemAfter) << taps << " tap(s)";
    }
    EXPECT_EQ(after[1]["game"], after[0]["game"]);
    EXPECT_EQ(after[1]["settings"], after[0]["settings"]);
    EXPECT_EQ(after[1]["saveFile"], after[0]["saveFile"]);
  }
}
