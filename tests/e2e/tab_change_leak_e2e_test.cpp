#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/headless_runner.h"
#include "e2e/in_process_game.h"
#include "platform/component.h"
#include "support/engine_census_print.h"

namespace {

const std::string kSafeArea = "Main/Canvas/SafeArea/";
const std::string kHunting = kSafeArea + "Screens/Hunting/";
const std::string kShoppers = kSafeArea + "Screens/Sale/Shoppers";

void CountSubtree(const GameObject& object, EngineCensus& census) {
  ++census.objects;
  census.components += object.components().size();
  for (const auto& child : object.children()) CountSubtree(*child, census);
}

// The census of the game without the shoppers, who come and go with the clock whatever the player does.
EngineCensus CensusBesideShoppers(InProcessGame& game) {
  EngineCensus census = game.engine().Census();
  EngineCensus shoppers;
  if (GameObject* lane = game.Find(kShoppers)) {
    for (const auto& shopper : lane->children()) CountSubtree(*shopper, shoppers);
  }
  census.objects -= shoppers.objects;
  census.components -= shoppers.components;
  return census;
}

const std::string kTabs = kSafeArea + "Tabs/";
const std::string kChooseShinjuku = "click " + kTabs + "Hunting\nwait 0.5\nclick " + kHunting +
                                    "HuntingPlace/List/Content/Area0\nwait 0.5\npress " + kSafeArea +
                                    "Dialogs/AreaSelectDialog/Panel/YesButton\nrelease\n";

}  // namespace

// Leak checks of the game in play: after a tab change in the middle of something, the census is the one the game
// has without the interruption. (The sanitisers' leak detector runs over every one of these at its end as well.)

// A collection played through, and the same one left for the market and the shop in the middle and taken by the
// tab change back: the same goods end in the belongings, and not one object, task, timer or tween more remains.
TEST(TabChangeLeakEndToEnd, ATabChangeInTheMiddleOfACollectionLeavesNothingBehind) {
  const std::string plain =
      "wait 31\npress " + kHunting + "Collection/Completed/GetItemButton\nrelease\nwait 1\n";
  const std::string interrupted = "wait 5\nclick " + kTabs + "Sale\nwait 0.5\nclick " + kTabs +
                                  "Hunting\nwait 0.5\nclick " + kTabs + "Shop\nwait 26\nclick " + kTabs +
                                  "Hunting\nwait 1\n";
  EngineCensus idle;
  EngineCensus after[2];
  nlohmann::json belongings[2];
  for (int run = 0; run < 2; ++run) {
    InProcessGame game;
    game.Run(kNormalPlay + "click " + kTabs + "Hunting\nwait 1\n");
    idle = CensusBesideShoppers(game);
    game.Run(kChooseShinjuku + (run == 0 ? plain : interrupted));
    after[run] = CensusBesideShoppers(game);
    const nlohmann::json dump = game.Dump();
    belongings[run] = dump["game"]["belongings"];
    EXPECT_EQ(dump["game"]["collection"]["result"], nlohmann::json::object()) << run;
    EXPECT_TRUE(dump["texts"].contains(kHunting + "HuntingPlace/List/Content/Area0/Name")) << "the list is back";
  }
  EXPECT_EQ(belongings[1], belongings[0]);
  ASSERT_EQ(belongings[0].size(), 1u);
  EXPECT_EQ(after[1], after[0]);
  EXPECT_EQ(after[1].tasks, idle.tasks) << "the countdown has ended";
  EXPECT_EQ(after[1].timers, idle.timers);
  EXPECT_EQ(after[1].tweens, 0u);
}

// A question closed with "いいえ" and a tab tapped while it shrinks away: once back, the game holds what it held
// before the question was asked. The market's fever question is left from the market, the others from the
// collection screen (the skip's in the middle of a collection, which runs on).
TEST(TabChangeLeakEndToEnd, ATabChangeInTheMiddleOfADialogsCloseLeavesNothingBehind) {
  struct Case {
    std::string name;
    std::string upTo;    // from normal play to where the question is asked
    std::string ask;     // opens the question
    std::string dialog;  // its path under Dialogs
    std::string leave;   // the tab tapped while it closes
    std::string back;
  };
  const std::vector<Case> cases = {
      {"the district question", "click " + kTabs + "Hunting\nwait 1\n",
       "click " + kHunting + "HuntingPlace/List/Content/Area0\n", "AreaSelectDialog", "Sale", "Hunting"},
      {"the skip question", kChooseShinjuku + "wait 2\n",
       "press " + kHunting + "Collection/InProgress/SkipButton\nrelease\n", "SkipCollectDialog", "Library",
       "Hunting"},
      {"the fever question", "wait 1\n", "press " + kSafeArea + "Screens/Sale/FeverButton\nrelease\n",
       "YesNoDialog", "Hunting", "Sale"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InProcessGame game;
    game.Run(kNormalPlay + c.upTo);
    const EngineCensus before = CensusBesideShoppers(game);
    const nlohmann::json gem = game.Dump()["settings"]["gem"];
    game.Run(c.ask + "wait 0.5\npress " + kSafeArea + "Dialogs/" + c.dialog + "/Panel/NoButton\nrelease\n" +
             "click " + kTabs + c.leave + "\n");
    EXPECT_EQ(game.Dump()["dialogs"], nlohmann::json::array({kSafeArea + "Dialogs/" + c.dialog}))
        << "the tab was tapped while the question shrank away";
    EXPECT_GT(game.engine().Census().tweens, 0u);
    game.Run("wait 1\nclick " + kTabs + c.back + "\nwait 1\n");
    const nlohmann::json dump = game.Dump();
    EXPECT_EQ(dump["dialogs"], nlohmann::json::array());
    EXPECT_EQ(dump["settings"]["gem"], gem);
    EXPECT_EQ(CensusBesideShoppers(game), before);
  }
}
