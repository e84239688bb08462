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
