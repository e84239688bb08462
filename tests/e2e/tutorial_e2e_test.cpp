#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/headless_runner.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"
#include "support/shipped_values.h"

namespace {

const std::string kSafeArea = "Main/Canvas/SafeArea/";
const std::string kDialogs = kSafeArea + "Dialogs/";
const std::string kMessage = kDialogs + "TutrialDialog/Panel/Text";
const std::string kHunting = kSafeArea + "Screens/Hunting/";
const std::string kSale = kSafeArea + "Screens/Sale/";

std::string Tap(const std::string& path) { return "press " + path + "\nrelease\nwait 0.5\n"; }
std::string Tab(const char* name) { return "click " + kSafeArea + "Tabs/" + name + "\nwait 0.5\n"; }
// Reads the message, then closes it.
std::string Read() { return "dump\n" + Tap(kDialogs + "TutrialDialog/Panel/OkButton"); }
// The app goes away for a while and comes back in the middle of a lesson.
std::string AwayAndBack(int seconds) { return "pause\nwait " + std::to_string(seconds) + "\nresume\nwait 0.5\n"; }

int Progress(const nlohmann::json& dump) {
  const auto& settings = dump["settings"];
  return settings.contains("tutrialNum") ? settings["tutrialNum"]["value"].get<int>() : 0;
}

std::string Text(const nlohmann::json& dump, const std::string& path) {
  return dump["texts"].contains(path) ? dump["texts"][path].get<std::string>() : std::string();
}

bool DialogUp(const nlohmann::json& dump, const std::string& name) {
  for (const auto& dialog : dump["dialogs"]) {
    if (dialog == kDialogs + name) return true;
  }
  return false;
}

// The state of `path` in the last `list` of the output ("shown", "hidden", "inactive").
std::string Listed(const HeadlessRun& run, const std::string& path) {
  std::string state;
  for (const std::string& line : run.lines) {
    if (line.rfind(path + "\t", 0) != 0) continue;
    if (line.find("\tshown") != std::string::npos) state = "shown";
    else if (line.find("\tinactive") != std::string::npos) state = "inactive";
    else state = "hidden";
  }
  return state;
}

// The collection lesson, as a new player taps through it: the tab the arrow points at, 新宿, its yes, then the skip,
// its yes and the take. The shop tab, the gear and the skip button under its cover are tried on the way and refuse.
std::string CollectionLesson() {
  return Read() + Tap(kSafeArea + "Tabs/Shop") + Tap(kSafeArea + "Header/SettingsButton") + Read() +
         Tab("Hunting") + Read() +
         "click " + kHunting + "HuntingPlace/List/Content/Area0\nwait 0.5\n" +
         Tap(kDialogs + "AreaSelectDialog/Panel/YesButton") + Tap(kHunting + "Collection/InProgress/SkipButton") +
         "dump\nwait 3\n" + AwayAndBack(60) + Read() +
         Tap(kHunting + "Collection/InProgress/SkipButton") + Tap(kDialogs + "SkipCollectDialog/Panel/YesButton") +
         Tap(kHunting + "Collection/Completed/GetItemButton") + Read() + Tab("Sale");
}

}  // namespace

// A fresh installation played through the four lessons by the taps a new player makes, with the app sent away and
// back inside every one of them: each lesson waits where it was, the progress is stored at each lesson's end, and
// the game goes on in normal play with shoppers coming and the fever button back.
TEST(TutorialEndToEnd, AFreshInstallationIsWalkedThroughEveryLessonIntoNormalPlay) {
  ScratchFolder folder;
  const auto data = folder / "data";
  const std::string script =
      kOpenMain + CollectionLesson() + "dump\n" +
      // Selling: the mat, the one kind of goods collected, then the one shopper the lesson sends.
      Read() + AwayAndBack(60) + Tap(kSale + "Market/Mat0") + "wait 0.5\n" +
      "click " + kSafeArea + "Belongings/List/Content/tshirt1\nwait 1.5\n" + Read() + "wait 1\n" + AwayAndBack(60) +
      "wait 20\n" + Read() + "dump\n" +
      // The second mat: the shop tab, the mat offer, its yes and its notice, back to the market.
      Read() + Tab("Shop") + AwayAndBack(60) + "click " + kSafeArea + "Screens/Shop/Offers/NewItemBoxButton\nwait 0.5\n" +
      Tap(kDialogs + "YesNoDialog/Panel/YesButton") + Tap(kDialogs + "ConfirmationDialog/Panel/OkButton") +
      Tab("Sale") + "wait 1\n" + Read() + Read() + "dump\n" +
      // The visitor comes once its time has passed and the market comes back into view.
      // Away only briefly here: past the mats lesson the time away sells again, and its notice would come first.
      "clock +901\n" + Tab("Shop") + Tab("Sale") + "wait 2.5\n" + AwayAndBack(5) + Read() +
      Tap(kSale + "StoryCharacter") + "wait 1.5\n" + "dump\n" +
      "wait 30\ndump\nlist\n";
  const HeadlessRun run = RunHeadless(data, script);
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  std::size_t at = 0;
  auto next = [&]() -> const nlohmann::json& { return run.dumps.at(at++); };

  // Collecting. The first words come first, and the tabs the arrow does not point at refuse the finger.
  EXPECT_EQ(Text(next(), kMessage), "よし、やっと念願の闇金屋を\nオープンできたぜ。");
  const nlohmann::json& second = next();
  EXPECT_EQ(Text(second, kMessage), "世界一の闇金屋を目指して\nさっそく商売開始だ！");
  EXPECT_FALSE(second["texts"].contains(kSafeArea + "Screens/Shop/Banner/Title"));
  EXPECT_FALSE(DialogUp(second, "SettingsDialog"));
  EXPECT_EQ(Text(next(), kMessage), "まずは取り立てだな。\n \nこのあたりの新宿エリアから\nスタートだ。");
  EXPECT_FALSE(DialogUp(next(), "SkipCollectDialog")) << "the cover takes the first touch of the skip";
  // A minute away with the countdown held: it still waits at the skip, with time left.
  const nlohmann::json& held = next();
  EXPECT_EQ(Text(held, kMessage), "指を使って、今すぐ終了だ。");
  EXPECT_FALSE(held["game"]["collection"]["completed"]);
  EXPECT_EQ(held["game"]["tutorial"]["lesson"], "Toritate");
  const nlohmann::json& taken = next();
  EXPECT_EQ(Text(taken, kMessage), "よし、取り立て品をゲットしたぜ。これを闇市場で売って金にしよう。");
  const int units = ShippedStartingYield();  // one collector, every draw of rarity 1
  EXPECT_EQ(taken["game"]["belongings"]["tshirt1"], units);
  EXPECT_EQ(Progress(next()), 1);

  // Selling.
  EXPECT_EQ(Text(next(), kMessage), "ござの上に商品を置こう。");
  const nlohmann::json& laid = next();
  EXPECT_EQ(Text(laid, kMessage), "これでよし。\n \n…お、さっそく客がきたようだ。");
  EXPECT_EQ(laid["game"]["mats"][0]["count"], units);
  for (const auto& [path, text] : laid["texts"].items()) {
    EXPECT_EQ(path.rfind(kSale + "GiftBox", 0), std::string::npos) << "the gift box is hidden in the lessons";
    EXPECT_EQ(path.rfind(kSale + "MoneyBag", 0), std::string::npos) << "the money bag is hidden in the lessons";
  }
  const nlohmann::json& sold = next();
  EXPECT_EQ(Text(sold, kMessage), "よし、売れたぜ。\n「取り立てて闇市場で売る」\n \nお金を稼ぐのなんて簡単だな。");
  EXPECT_EQ(sold["game"]["mats"][0]["count"], units - 1) << "one shopper, one sale; nothing sold for the time away";
  EXPECT_EQ(Progress(next()), 2);

  // The second mat.
  EXPECT_EQ(Text(next(), kMessage), "さっそく、\n稼いだお金で店を大きくしよう。");
  EXPECT_EQ(Text(next(), kMessage), "よし、これでたくさんの商品が\n売れるぜ。");
  EXPECT_EQ(Text(next(), kMessage), "この調子で拡大して、\n目指せ世界一の闇金屋だ！");
  const nlohmann::json& mats = next();
  EXPECT_EQ(Progress(mats), 3);
  EXPECT_EQ(mats["game"]["player"]["saleBoxNum"], 2);
  EXPECT_TRUE(mats["game"]["tutorial"]["lesson"].is_null());

  // The first visitor.
  const nlohmann::json& visitor = next();
  EXPECT_EQ(Text(visitor, kMessage), "ん？何か話しかけて欲しそうな\nやつがいるな。");
  EXPECT_EQ(visitor["game"]["tutorial"]["lesson"], "Story");
  EXPECT_EQ(Progress(next()), 4);

  // Normal play: shoppers come by themselves and the fever button is back.
  const nlohmann::json& after = next();
  EXPECT_GT(after["game"]["shoppers"]["count"].get<int>(), 0);
  EXPECT_TRUE(after["game"]["tutorial"]["lesson"].is_null());
  EXPECT_EQ(Listed(run, kSale + "FeverButton"), "shown");
  EXPECT_EQ(Listed(run, kSale + "GiftBox"), "shown");
  EXPECT_EQ(Listed(run, kSale + "MoneyBag"), "shown");
}

// A player who quits after the first lesson starts it again from its first words, with the counters back at their
// first values and the goods collected gone.
TEST(TutorialEndToEnd, QuittingAfterTheCollectionLessonReplaysTheTutorialFromTheStart) {
  ScratchFolder folder;
  const auto data = folder / "data";
  const std::string script = kOpenMain + CollectionLesson() + "restart\n" + kOpenMain + "dump\n";
  const HeadlessRun run = RunHeadless(data, script);
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  const nlohmann::json& back = run.LastDump();
  EXPECT_EQ(Progress(back), 1);
  EXPECT_EQ(Text(back, kMessage), "よし、やっと念願の闇金屋を\nオープンできたぜ。");
  EXPECT_EQ(back["game"]["tutorial"]["lesson"], "Toritate");
  EXPECT_EQ(back["game"]["player"]["gem"], 10);
  EXPECT_TRUE(back["game"]["belongings"].empty());
}

// A player who left with the mats lesson done comes back to normal play with only the visitor's lesson to come:
// no message waits at the start, and while that lesson waits for the visitor the fever button and the tabs refuse.
TEST(TutorialEndToEnd, AfterTheMatsLessonOnlyTheVisitorsLessonIsLeft) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    SettingsStore played(data / "settings.json");
    played.SetInt("tutrialNum", 3);
  }
  const std::string script = kOpenMain + "dump\nclock +901\n" + Tab("Shop") + Tab("Sale") + "wait 2.5\n" +
                             Tap(kSale + "FeverButton") + Tap(kSafeArea + "Tabs/Shop") + Read() +
                             Tap(kSale + "StoryCharacter") + "wait 1.5\ndump\n";
  const HeadlessRun run = RunHeadless(data, script);
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_TRUE(run.dumps[0]["game"]["tutorial"]["lesson"].is_null());
  EXPECT_FALSE(DialogUp(run.dumps[0], "TutrialDialog"));
  const nlohmann::json& lesson = run.dumps[1];
  EXPECT_EQ(Text(lesson, kMessage), "ん？何か話しかけて欲しそうな\nやつがいるな。");
  EXPECT_FALSE(DialogUp(lesson, "YesNoDialog")) << "the fever button refuses during the visitor's lesson";
  EXPECT_FALSE(lesson["texts"].contains(kSafeArea + "Screens/Shop/Banner/Title")) << "so do the tabs";
  EXPECT_EQ(Progress(run.dumps[2]), 4);
}
