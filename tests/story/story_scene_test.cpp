#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/area_name.h"
#include "catalogue/item_manager.h"
#include "market/market_scene_fixture.h"
#include "platform/button.h"
#include "platform/device_clock.h"
#include "platform/image.h"
#include "platform/text.h"
#include "presentation/confetti_manager.h"
#include "presentation/fade_manager.h"
#include "scenes/ad_system.h"
#include "services/ad_manager.h"
#include "state/saved_date_time.h"
#include "story/all_clear_dialog.h"
#include "story/story_manager.h"
#include "story/story_scripts.h"
#include "tutorial/tab_panel_manager.h"

namespace {

constexpr const char* kNow = "2026/01/01 09:00:00";
constexpr const char* kStory = "Main/Canvas/SafeArea/Story";
constexpr const char* kNext = "Main/Canvas/SafeArea/Story/NextTextButton";
constexpr const char* kMission = "Main/Canvas/SafeArea/Story/MissionPanel/Panel/";

// Five small episodes at the places of the order where the rules differ: the first visit (まゆみ 0), the 16th
// (石田 1), a closing one with a title (みき 4), the request for 34 boats (すみれ 5) and the last visit (宝条 5).
constexpr const char* kFixture =
    "== まゆみ 0\n"
    "@show Right まゆみ 1\n"
    "女: 一行目\n"
    "@show Left サブ 0\n"
    "@jump Left\n"
    "サブ: 二行目\n"
    "-- request\n"
    "@show Left サブ 0\n"
    "@show Right まゆみ 0\n"
    "@goods tshirt1 1\n"
    "@waiting 待っててくれよ。\\n \\n(たしか「\n"
    "-- fulfilled\n"
    "サブ: ほら。\n"
    "女: ありがとう！\n"
    "== 石田 1\n"
    "@texts off\n"
    "Null: ドカッ！\n"
    "@shake\n"
    "@texts on\n"
    "石田: 椅子をくれ。\n"
    "-- request\n"
    "@goods chair2 1\n"
    "@waiting 椅子か。(たしか「\n"
    "-- fulfilled\n"
    "サブ: ほら、椅子だ。\n"
    "== みき 4\n"
    "@clear\n"
    "みき: さようなら。\n"
    "@title 保育士みき編　完\n"
    "== すみれ 5\n"
    "@show Center まもる 0 flip\n"
    "すみれ: ボートをください。\n"
    "-- request\n"
    "@show Center Null\n"
    "@goods boat2 34\n"
    "@waiting ボートか。(たしか「\n"
    "-- fulfilled\n"
    "サブ: ほら、ボートだ。\n"
    "== 宝条 5\n"
    "@clear\n"
    "宝条: 元気でね。\n"
    "@fade 3.0\n";

class StorySceneTest : public MarketSceneTest {
 protected:
  void SetUp() override {
    MarketSceneTest::SetUp();
    engine.SetDeviceClock(DeviceClock::Manual(SavedDateTime::FromText(kNow, DateTime())));
    scripts_.AddFile(kFixture, "story/fixture.story", content_->catalogue.items, content_->catalogue.characters);
  }

  // A player past the tutorial with `cleared` episodes, the last cleared an hour ago, the request flag as given.
  void StartAt(int cleared, bool requestOpen = false) {
    SaveStore::DeleteAll();
    SaveStore::SetInt(StoryManager::WholeStoryNumKey, cleared);
    SaveStore::SetInt(StoryManager::MissionAcceptedKey, requestOpen ? 1 : 0);
    SaveStore::SetString(StoryManager::LastClearTimeKey, kHourAgo);
    Start(4);
    Story().scripts = &scripts_;
  }
  // The app's advertisement manager, set never to show an interstitial, so that every counted moment stays in
  // its count.
  void WithAds() {
    AdSystem::Build(*engine.scenes().ActiveScene(), *content_, {-90, -89, -88, -87, -86});
    Run(0.1);
    AdManager::Instance()->insteCount = 1000;
  }

  StoryManager& Story() { return *StoryManager::Instance(); }
  const Item* Goods(const char* asset) { return content_->catalogue.items.FindByAssetName(asset); }
  void Hold(const char* asset, int count) { ItemManager::Instance()->SetNumOfItems(Goods(asset), count); }
  int Held(const char* asset) { return ItemManager::Instance()->NumOfItems(Goods(asset)); }
  std::string Line() { return Story().lines->text; }
  std::string Speaker() { return Story().characterName->text; }
  bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
  bool MissionShown() { return Object(std::string(kStory) + "/MissionPanel").activeSelf(); }
  std::string Se(int n) { return "effect " + std::to_string(content_->values.sound.se.at(static_cast<std::size_t>(n))); }
  std::string Bgm(int n) { return "music " + std::to_string(content_->values.sound.bgm.at(static_cast<std::size_t>(n))); }
  static bool Has(const std::vector<std::string>& heard, const std::string& line) {
    return std::find(heard.begin(), heard.end(), line) != heard.end();
  }

  // Starts the episode and lets the first fade run out.
  void Play(CharacterName character, int episode) {
    Story().LoadStory(character, episode);
    Run(0.6);
  }
  void Tap() {
    ButtonAt(kNext).SimulateClick();
    Run(0.35);
  }
  void Press(const char* button) {
    ButtonAt(std::string(kMission) + button).SimulatePress();
    Run(0.05);
  }
  // Taps on through the lines until the request or the end of the scene; the lines seen, one per tap.
  std::vector<std::string> TapThrough() {
    std::vector<std::string> seen;
    while (Story().IsPlaying() && !Story().IsFadingOut() && !MissionShown() && seen.size() < 100) {
      seen.push_back(Line());
      Tap();
    }
    return seen;
  }
  void RunToTheEnd() {
    for (int i = 0; i < 600 && Story().IsPlaying(); ++i) Run(0.05);
  }

  static constexpr const char* kHourAgo = "2026/01/01 08:00:00";
  StoryScripts scripts_;
};

}  // namespace

// The first visit: the first line is set before the screen fades in with the story music; the lines go by a tap
// each; the request shows the goods and the two buttons; handing over the T-shirt sounds 5, takes it, clears the
// episode and plays the thanks; the end fades back to the market music with the market in view again.
TEST_F(StorySceneTest, AFirstVisitPlaysItsLinesTakesTheGoodsAndFadesBackToTheMarket) {
  StartAt(0);
  Hold("tshirt1", 1);
  Heard();
  Story().LoadStory(CharacterName::まゆみ, 0);
  EXPECT_EQ(Line(), "一行目");
  EXPECT_EQ(Speaker(), "女");
  EXPECT_FALSE(Object(kStory).activeSelf()) << "the screen comes up when the fade has run";
  EXPECT_TRUE(FadeManager::Instance()->fadeImage->raycastTarget);
  Story().LoadStory(CharacterName::みき, 4);
  EXPECT_EQ(Story().loadCharacterName, CharacterName::まゆみ) << "one scene at a time";
  EXPECT_EQ(Story().wholeStoryNum.Value(), 0);
  Run(0.6);
  EXPECT_TRUE(Object(kStory).activeSelf());
  EXPECT_FALSE(FadeManager::Instance()->fadeImage->gameObject().activeSelf());
  EXPECT_TRUE(Has(Heard(), Bgm(3)));
  EXPECT_FALSE(TabPanelManager::Instance()->isSaleScene());
  const GameObject& right = Story().characterImage[7]->gameObject();
  EXPECT_TRUE(right.activeSelf());
  EXPECT_EQ(Story().characterImage[7]->sprite, *content_->catalogue.characters.CharacterSprite(CharacterName::まゆみ, 1));
  EXPECT_FLOAT_EQ(right.localScale.x, 0.9f);

  EXPECT_EQ(TapThrough(), (std::vector<std::string>{"一行目", "二行目"}));
  ASSERT_TRUE(MissionShown());
  EXPECT_TRUE(Story().isMissionAccepted.Value());
  EXPECT_EQ(SaveStore::GetInt(StoryManager::MissionAcceptedKey, -1), 1);
  EXPECT_EQ(Object(std::string(kMission) + "Item0/Label").GetComponent<Text>()->text,
            Goods("tshirt1")->ItemNameOneLine() + " x 1");
  EXPECT_TRUE(Shown(std::string(kMission) + "GiveButton"));
  EXPECT_TRUE(Shown(std::string(kMission) + "NotGiveButton"));
  EXPECT_FALSE(Shown(std::string(kMission) + "ClearedButton"));

  Heard();
  Press("GiveButton");
  EXPECT_TRUE(Has(Heard(), Se(5)));
  EXPECT_FALSE(MissionShown());
  EXPECT_EQ(Story().wholeStoryNum.Value(), 1);
  EXPECT_EQ(SaveStore::GetString(StoryManager::LastClearTimeKey), kNow);
  EXPECT_EQ(Held("tshirt1"), 0);
  EXPECT_FALSE(Story().isMissionAccepted.Value());
  EXPECT_EQ(TapThrough(), (std::vector<std::string>{"ほら。", "ありがとう！"}));
  RunToTheEnd();
  EXPECT_FALSE(Object(kStory).activeSelf());
  EXPECT_TRUE(Has(Heard(), Bgm(1)));
  EXPECT_TRUE(TabPanelManager::Instance()->isSaleScene());
}

// A request left open starts at the request: no line before the panel; "not now" sounds 6 and shows only the
// waiting line with the goods' district; the request stays open and nothing is taken or cleared.
TEST_F(StorySceneTest, AnOpenRequestStartsAtThePanelAndNotNowShowsOnlyTheWaitingLine) {
  StartAt(0, true);
  Hold("tshirt1", 1);
  Story().LoadStory(CharacterName::まゆみ, 0);
  EXPECT_TRUE(MissionShown());
  EXPECT_EQ(Line(), "");
  Run(0.6);
  Heard();
  Press("NotGiveButton");
  EXPECT_TRUE(Has(Heard(), Se(6)));
  const std::string district(AreaNameText(Goods("tshirt1")->AreaName()));
  EXPECT_EQ(TapThrough(),
            (std::vector<std::string>{"待っててくれよ。\n \n(たしか「" + district + "」で取り立てできるな...) "}));
  RunToTheEnd();
  EXPECT_TRUE(Story().isMissionAccepted.Value());
  EXPECT_EQ(Story().wholeStoryNum.Value(), 0);
  EXPECT_EQ(Held("tshirt1"), 1);
}

// すみれ's 34 boats: one short, the give button sounds the refusal and gives the waiting line; with all of them the
// boats go and the episode is cleared. A mirrored picture stands at scale −0.9; showing Null empties its slot.
TEST_F(StorySceneTest, AGiveWithoutAllTheGoodsIsRefusedWithSoundSixAndTheWaitingLine) {
  const struct {
    int held;
    bool fulfilled;
  } cases[] = {{33, false}, {34, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    StartAt(38);
    Hold("boat2", c.held);
    Play(CharacterName::すみれ, 5);
    EXPECT_FLOAT_EQ(Story().characterImage[4]->gameObject().localScale.x, -0.9f);
    EXPECT_EQ(TapThrough().size(), 1u);
    EXPECT_FALSE(Story().characterImage[4]->gameObject().activeSelf());
    EXPECT_EQ(Story().characterImage[4]->sprite, "");
    Heard();
    Press("GiveButton");
    EXPECT_TRUE(Has(Heard(), Se(c.fulfilled ? 5 : 6)));
    const std::vector<std::string> after = TapThrough();
    ASSERT_EQ(after.size(), 1u);
    const std::string waiting =
        "ボートか。(たしか「" + std::string(AreaNameText(Goods("boat2")->AreaName())) + StoryManager::WaitingLineEnd;
    EXPECT_EQ(after[0], c.fulfilled ? "ほら、ボートだ。" : waiting);
    EXPECT_EQ(Held("boat2"), c.fulfilled ? 0 : 33);
    EXPECT_EQ(Story().wholeStoryNum.Value(), c.fulfilled ? 39 : 38);
    EXPECT_EQ(Story().isMissionAccepted.Value(), !c.fulfilled);
    RunToTheEnd();
  }
}

// A closing episode clears itself before its first line is seen; its title is nameless and the end fade lasts
// 3 s, then is back at 0.5 s. Replayed from the library later, it changes neither the count nor the clear time.
TEST_F(StorySceneTest, AClosingEpisodeClearsBeforeItsFirstLineAndAReplayChangesNothing) {
  StartAt(32);
  Story().LoadStory(CharacterName::みき, 4);
  EXPECT_EQ(Story().wholeStoryNum.Value(), 33);
  EXPECT_EQ(Line(), "さようなら。");
  Run(0.6);
  EXPECT_EQ(TapThrough(), (std::vector<std::string>{"さようなら。", "保育士みき編　完"}));
  Run(2.0);
  EXPECT_TRUE(Object(kStory).activeSelf()) << "the title's fade takes 3 s";
  RunToTheEnd();
  EXPECT_FALSE(Object(kStory).activeSelf());
  EXPECT_FLOAT_EQ(Story().fadeTime, 0.5f);

  StartAt(35);
  engine.deviceClock().Advance(100.0);
  Play(CharacterName::みき, 4);
  EXPECT_EQ(TapThrough().size(), 2u);
  RunToTheEnd();
  EXPECT_EQ(Story().wholeStoryNum.Value(), 35);
  EXPECT_EQ(SaveStore::GetString(StoryManager::LastClearTimeKey), kHourAgo);
}

// A pair with nothing written plays no line and fades out at once: the story screen never comes up.
TEST_F(StorySceneTest, APairWithoutAScriptFadesOutAtOnce) {
  StartAt(0);
  Story().LoadStory(CharacterName::まゆみ, 5);
  EXPECT_TRUE(Story().IsFadingOut());
  for (int i = 0; i < 12; ++i) {
    Run(0.05);
    EXPECT_FALSE(Object(kStory).activeSelf());
  }
  EXPECT_FALSE(Story().IsPlaying());
  EXPECT_EQ(Line(), "");
  EXPECT_EQ(Story().wholeStoryNum.Value(), 0);
}

// A replay of a cleared request offers only the cleared button; pressing it plays the thanks, takes nothing,
// clears nothing and closes the request flag.
TEST_F(StorySceneTest, AReplayOffersOnlyTheClearedButtonAndTakesNothing) {
  StartAt(5, true);
  Hold("tshirt1", 1);
  Play(CharacterName::まゆみ, 0);
  EXPECT_EQ(TapThrough().size(), 2u) << "a cleared episode plays its opening";
  EXPECT_FALSE(Shown(std::string(kMission) + "GiveButton"));
  EXPECT_FALSE(Shown(std::string(kMission) + "NotGiveButton"));
  EXPECT_TRUE(Shown(std::string(kMission) + "ClearedButton"));
  Press("ClearedButton");
  EXPECT_EQ(TapThrough(), (std::vector<std::string>{"ほら。", "ありがとう！"}));
  RunToTheEnd();
  EXPECT_EQ(Held("tshirt1"), 1);
  EXPECT_EQ(Story().wholeStoryNum.Value(), 5);
  EXPECT_EQ(SaveStore::GetString(StoryManager::LastClearTimeKey), kHourAgo);
  EXPECT_FALSE(Story().isMissionAccepted.Value());
}

// The end steps: the scene that reaches 16 episodes marks the review point and counts no interstitial; a later
// end at 16 counts one.
TEST_F(StorySceneTest, TheSixteenthEpisodesEndCountsNoInterstitialOnlyTheFirstTime) {
  StartAt(15);
  WithAds();
  AdManager& ads = *AdManager::Instance();
  const auto counted = [&] { return ads.crntCount; };
  Hold("chair2", 1);
  Play(CharacterName::石田, 1);
  TapThrough();
  Press("GiveButton");
  TapThrough();
  const int before = counted();
  RunToTheEnd();
  EXPECT_EQ(Story().wholeStoryNum.Value(), 16);
  EXPECT_EQ(SaveStore::GetInt(StoryManager::ShowedReviewDialogKey, 0), 1);
  EXPECT_EQ(counted(), before);

  Play(CharacterName::石田, 1);
  TapThrough();
  Press("ClearedButton");
  TapThrough();
  RunToTheEnd();
  EXPECT_EQ(counted(), before + 1);
}

// The last episode's end shows the all-clear dialog with the fanfare and the paper; its OK closes it and counts a
// step towards an interstitial. It comes only once.
TEST_F(StorySceneTest, TheAllClearDialogComesOnceAfterTheLastEpisode) {
  StartAt(40);
  WithAds();
  AdManager& ads = *AdManager::Instance();
  const int confetti = ConfettiManager::Instance()->ConfettiCount();
  const GameObject& dialog = Story().allClearDialog->gameObject();
  Play(CharacterName::宝条, 5);
  EXPECT_EQ(Story().wholeStoryNum.Value(), 41);
  EXPECT_EQ(TapThrough().size(), 1u);
  Heard();
  RunToTheEnd();
  EXPECT_TRUE(dialog.activeSelf());
  EXPECT_TRUE(Has(Heard(), Se(4)));
  EXPECT_EQ(ConfettiManager::Instance()->ConfettiCount(), confetti + 1);
  EXPECT_EQ(SaveStore::GetInt(StoryManager::ShowedAllClearDialogKey, 0), 1);
  const int before = ads.crntCount;
  Story().allClearDialog->okButton->SimulatePress();
  Run(1.0);
  EXPECT_FALSE(dialog.activeSelf());
  EXPECT_EQ(ads.crntCount, before + 1);

  Play(CharacterName::宝条, 5);
  TapThrough();
  RunToTheEnd();
  EXPECT_FALSE(dialog.activeSelf());
  EXPECT_EQ(ConfettiManager::Instance()->ConfettiCount(), confetti + 1);
}

// A game closed after the last request was met but before its scene ended never saw the all-clear: it comes at the
// next start instead, once, and not while a scene plays.
TEST_F(StorySceneTest, AnAllClearMissedByAGameClosedMidSceneComesAtTheNextStart) {
  StartAt(41);
  const GameObject& dialog = Story().allClearDialog->gameObject();
  EXPECT_TRUE(dialog.activeSelf());
  EXPECT_EQ(SaveStore::GetInt(StoryManager::ShowedAllClearDialogKey, 0), 1);
  Story().allClearDialog->okButton->SimulatePress();
  Run(1.0);
  EXPECT_FALSE(dialog.activeSelf());
  Story().LoadNextStoryCharactor();
  Run(0.1);
  EXPECT_FALSE(dialog.activeSelf()) << "the all-clear came twice";
}

// A fight in the dark: the pictures and the text box go, their texts are emptied, and the blow's line still shows
// on the bare scene; the shake moves the scene and leaves it where it was; the pictures come back after it.
TEST_F(StorySceneTest, TextsOffHidesThePicturesAndTheBoxButTheLineStillShows) {
  StartAt(15);
  Play(CharacterName::石田, 1);
  EXPECT_FALSE(Story().imageParent->activeSelf());
  EXPECT_EQ(Speaker(), "");
  EXPECT_EQ(Line(), "ドカッ！");
  EXPECT_TRUE(Story().lines->gameObject().activeInHierarchy());
  ButtonAt(kNext).SimulateClick();
  Run(0.2);
  EXPECT_EQ(Line(), "椅子をくれ。");
  EXPECT_TRUE(Story().imageParent->activeSelf());
  EXPECT_NE(Story().shakeTarget->localPosition.x + Story().shakeTarget->localPosition.y, 0.0f) << "shaking";
  Run(0.5);
  EXPECT_FLOAT_EQ(Story().shakeTarget->localPosition.x, 0.0f);
  EXPECT_FLOAT_EQ(Story().shakeTarget->localPosition.y, 0.0f);
}
