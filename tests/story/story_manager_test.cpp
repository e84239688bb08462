#include "story/story_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/shopper_data_base.h"
#include "market/market_scene_fixture.h"
#include "platform/canvas.h"
#include "platform/device_clock.h"
#include "platform/image.h"
#include "platform/toggle.h"
#include "state/saved_date_time.h"
#include "story/story_character.h"
#include "tutorial/tab_panel_manager.h"

namespace {

constexpr const char* kNow = "2026/01/01 09:00:00";

// The game scene from the shipped data (the shipped cooldown on the device's clock, the shipped story order), the
// clock standing at 09:00:00 until a test moves it.
class StoryTest : public MarketSceneTest {
 protected:
  void SetUp() override {
    MarketSceneTest::SetUp();
    engine.SetDeviceClock(DeviceClock::Manual(SavedDateTime::FromText(kNow, DateTime())));
  }

  // A player at `tutrialNum` with `cleared` episodes, whose last clear was `secondsAgo` before now (none stored
  // when absent); then the scene starts.
  void StartWith(int tutrialNum, int cleared, std::optional<double> secondsAgo) {
    SaveStore::DeleteAll();
    SaveStore::SetInt(StoryManager::WholeStoryNumKey, cleared);
    if (secondsAgo) SaveStore::SetString(StoryManager::LastClearTimeKey, TextAgo(*secondsAgo));
    log_.Clear();
    Start(tutrialNum);
  }
  std::string TextAgo(double seconds) { return SavedDateTime::ToText(engine.deviceClock().Now().AddSeconds(-seconds)); }

  StoryManager& Story() { return *StoryManager::Instance(); }
  GameObject& Visitor() { return Object(std::string(kSale) + "/StoryCharacter"); }
  StoryCharacter& VisitorCharacter() { return *Visitor().GetComponent<StoryCharacter>(); }
  std::vector<std::string> Looks() {
    std::vector<std::string> sprites;
    for (const Image* image : VisitorCharacter().charactorImage) sprites.push_back(image->sprite);
    return sprites;
  }
  void SwitchTo(int tab) { TabPanelManager::Instance()->toggle[static_cast<std::size_t>(tab)]->SetIsOn(true); }
  std::string Stored(const char* key) { return SaveStore::GetString(key, "(none)"); }
  // story.initialTimeToNextAppearance of data/scene/main.json.
  static double Cooldown() { return static_cast<double>(content_->values.story.initialTimeToNextAppearance); }
};

}  // namespace

// The check at the start of the game scene: no visitor before the tutorial's mat lesson is done or while the
// cooldown runs (at exactly the cooldown too); after it, the next character of the order in its own looks, まゆみ in
// her changed looks for her last episode; nobody after the last episode.
TEST_F(StoryTest, TheAppearanceCheckShowsTheNextCharacterOnlyOnceTheTutorialAndTheCooldownAllowIt) {
  struct Case {
    const char* name;
    int tutrialNum;
    int cleared;
    std::optional<double> secondsAgo;
    bool shown;
    const char* character;   // "" when not shown
    const char* firstLook;   // the body picture worn
    const char* logged;      // a line the check logs, "" for none asked
  };
  const Case cases[] = {
      {"in the tutorial's selling lesson", 2, 0, 5000.0, false, "", "", "ござチュートリアル未完了"},
      {"the first check of a new player", 4, 0, std::nullopt, false, "", "", ""},
      {"exactly the cooldown", 4, 0, Cooldown(), false, "", "", ""},
      {"a last clear in the future", 4, 0, -100.0, false, "", "", ""},
      {"one second past the cooldown", 4, 0, Cooldown() + 1, true, "まゆみ", "shopper_mayumi_0", ""},
      {"the story lesson pending", 3, 0, Cooldown() + 1, true, "まゆみ", "shopper_mayumi_0", ""},
      {"the fourth visit", 4, 3, Cooldown() + 1, true, "みき", "shopper_miki_0", ""},
      {"まゆみ's last episode", 4, 36, Cooldown() + 1, true, "まゆみ", "shopper_mayumi_after_0", "整形後"},
      {"every episode cleared", 4, 41, 5000.0, false, "", "", "ストーリー全クリア済み"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(c.tutrialNum, c.cleared, c.secondsAgo);
    EXPECT_EQ(Visitor().activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(CharacterNameText(VisitorCharacter().characterName), c.character);
      ASSERT_EQ(Looks().size(), 3U);
      EXPECT_EQ(Looks()[0], c.firstLook);
    }
    if (c.logged[0] != '\0') {
      EXPECT_TRUE(log_.Contains(c.logged));
    }
    // The check writes the clear time back, a new player's and a future one as the current time.
    const bool storedKept = c.secondsAgo && *c.secondsAgo >= 0;
    EXPECT_EQ(Stored(StoryManager::LastClearTimeKey), storedKept ? TextAgo(*c.secondsAgo) : std::string(kNow));
  }
}

// Switching the market tab on runs the check again: the cooldown that ran out while the player was on another
// screen brings the visitor; a first-time clear sends it away and starts the next cooldown.
TEST_F(StoryTest, TheMarketTabComingOnRunsTheCheckAndAClearStartsTheNextCooldown) {
  StartWith(4, 0, Cooldown() - 100);
  EXPECT_FALSE(Visitor().activeSelf());
  SwitchTo(TabPanelManager::kHuntingTab);
  engine.deviceClock().Advance(101);
  EXPECT_FALSE(Visitor().activeSelf()) << "the check waits for the market";
  SwitchTo(TabPanelManager::kSaleTab);
  EXPECT_TRUE(Visitor().activeSelf());
  EXPECT_EQ(VisitorCharacter().characterName, CharacterName::まゆみ);

  engine.deviceClock().Advance(60);
  Story().ClearStory(CharacterName::まゆみ, 0);
  EXPECT_FALSE(Visitor().activeSelf());
  EXPECT_EQ(SaveStore::GetInt(StoryManager::WholeStoryNumKey, -1), 1);
  EXPECT_EQ(Stored(StoryManager::LastClearTimeKey), "2026/01/01 09:02:41");
  SwitchTo(TabPanelManager::kShopTab);
  SwitchTo(TabPanelManager::kSaleTab);
  EXPECT_FALSE(Visitor().activeSelf());

  // A replay of the cleared episode changes nothing.
  engine.deviceClock().Advance(300);
  Story().ClearStory(CharacterName::まゆみ, 0);
  EXPECT_EQ(Story().wholeStoryNum.Value(), 1);
  EXPECT_EQ(Stored(StoryManager::LastClearTimeKey), "2026/01/01 09:02:41");

  // The tool that makes the next visitor due at once.
  Story().SetStoryCharacter();
  EXPECT_TRUE(Visitor().activeSelf());
  EXPECT_EQ(VisitorCharacter().characterName, CharacterName::たくみ);
  EXPECT_EQ(Stored(StoryManager::LastClearTimeKey), TextAgo(Cooldown() + 1));
}

// A clock set back a day leaves the stored clear in the future: it counts as now, so the visitor comes one
// cooldown later rather than a day and a cooldown later.
TEST_F(StoryTest, AClearTimeAfterTheDevicesClockCountsAsNowSoTheWaitIsOneCooldownAtMost) {
  StartWith(4, 0, -86400.0);
  EXPECT_FALSE(Visitor().activeSelf());
  EXPECT_EQ(Stored(StoryManager::LastClearTimeKey), kNow);
  EXPECT_TRUE(log_.Contains("lastClearTime"));
  engine.deviceClock().Advance(Cooldown());
  SwitchTo(TabPanelManager::kHuntingTab);
  SwitchTo(TabPanelManager::kSaleTab);
  EXPECT_FALSE(Visitor().activeSelf()) << "exactly one cooldown: still away";
  engine.deviceClock().Advance(1);
  SwitchTo(TabPanelManager::kHuntingTab);
  SwitchTo(TabPanelManager::kSaleTab);
  EXPECT_TRUE(Visitor().activeSelf());
  EXPECT_EQ(VisitorCharacter().characterName, CharacterName::まゆみ);
}

// Broken stored progress is logged by its key and put right, and the story goes on from there: a progress below
// 0 starts from the first visit, one above the last means all cleared, a request flag other than 0/1 leaves no
// request open, an unreadable clear time starts the cooldown now.
TEST_F(StoryTest, BrokenStoredProgressIsLoggedByItsKeyAndClampedSoTheStoryGoesOn) {
  struct Case {
    const char* name;
    const char* key;
    int wholeStoryNum;
    int missionAccepted;
    const char* lastClearTime;  // "" for a second more than the cooldown ago
    int storedWholeStoryNum;
    bool visitorShown;
  };
  const Case cases[] = {
      {"progress below 0", StoryManager::WholeStoryNumKey, -3, 0, "", 0, true},
      {"progress above the last visit", StoryManager::WholeStoryNumKey, 99, 0, "", 41, false},
      {"a request flag of 7", StoryManager::MissionAcceptedKey, 2, 7, "", 2, true},
      {"an unreadable clear time", StoryManager::LastClearTimeKey, 2, 0, "yesterday-ish", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStore::DeleteAll();
    SaveStore::SetInt(StoryManager::WholeStoryNumKey, c.wholeStoryNum);
    SaveStore::SetInt(StoryManager::MissionAcceptedKey, c.missionAccepted);
    SaveStore::SetString(StoryManager::LastClearTimeKey, c.lastClearTime[0] != '\0' ? c.lastClearTime : TextAgo(Cooldown() + 1));
    log_.Clear();
    Start(4);
    EXPECT_TRUE(log_.Contains(c.key));
    EXPECT_EQ(Story().wholeStoryNum.Value(), c.storedWholeStoryNum);
    EXPECT_EQ(SaveStore::GetInt(StoryManager::WholeStoryNumKey, -1), c.storedWholeStoryNum);
    EXPECT_FALSE(Story().isMissionAccepted.Value());
    EXPECT_EQ(SaveStore::GetInt(StoryManager::MissionAcceptedKey, -1), 0);
    EXPECT_EQ(Visitor().activeSelf(), c.visitorShown);
    if (c.lastClearTime[0] != '\0') {
      EXPECT_EQ(Stored(StoryManager::LastClearTimeKey), kNow);
      // One cooldown later the visitor of the kept progress comes.
      engine.deviceClock().Advance(Cooldown() + 1);
      SwitchTo(TabPanelManager::kHuntingTab);
      SwitchTo(TabPanelManager::kSaleTab);
      EXPECT_TRUE(Visitor().activeSelf());
      engine.SetDeviceClock(DeviceClock::Manual(SavedDateTime::FromText(kNow, DateTime())));
    }
  }
}

// A character's cleared episodes are its visits among the first `wholeStoryNum` of the order.
TEST_F(StoryTest, EachCharactersEpisodesClearedAreItsVisitsAmongTheClearedOnes) {
  struct Case {
    CharacterName character;
    int cleared;
    int episodes;
  };
  const Case cases[] = {
      {CharacterName::みき, 4, 1},    {CharacterName::みき, 13, 2},  {CharacterName::まゆみ, 0, 0},
      {CharacterName::まゆみ, 1, 1},  {CharacterName::まゆみ, 36, 4}, {CharacterName::宝条, 41, 6},
      {CharacterName::だめ郎, 41, 4}, {CharacterName::男, 41, 0},
  };
  StartWith(4, 0, std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(CharacterNameText(c.character)) + " at " + std::to_string(c.cleared));
    Story().SetWholeStoryNum(c.cleared);
    EXPECT_EQ(SaveStore::GetInt(StoryManager::WholeStoryNumKey, -1), c.cleared);
    EXPECT_EQ(Story().GetIndividualStoryNumber(c.character), c.episodes);
    EXPECT_TRUE(c.episodes == 0 || Story().isCleared(c.character, c.episodes - 1));
    EXPECT_FALSE(Story().isCleared(c.character, c.episodes));
  }
}

// Both progress values are written at the start and on every change; only a stored 1 opens a request.
TEST_F(StoryTest, ProgressAndTheRequestFlagAreStoredAtTheStartAndOnEveryChange) {
  const std::pair<int, bool> stored[] = {{1, true}, {0, false}, {2, false}};
  for (const auto& [value, accepted] : stored) {
    SCOPED_TRACE(value);
    SaveStore::DeleteAll();
    SaveStore::SetInt(StoryManager::MissionAcceptedKey, value);
    Start(4);
    EXPECT_EQ(Story().isMissionAccepted.Value(), accepted);
    EXPECT_EQ(SaveStore::GetInt(StoryManager::MissionAcceptedKey, -1), accepted ? 1 : 0);
    EXPECT_EQ(SaveStore::GetInt(StoryManager::WholeStoryNumKey, -1), 0);
  }
  Story().isMissionAccepted.SetValue(true);
  EXPECT_EQ(SaveStore::GetInt(StoryManager::MissionAcceptedKey, -1), 1);
}

// However often the visitor is set up, one tap asks the story once for the character's next episode, with the tap
// sound.
TEST_F(StoryTest, OneTapOnTheVisitorAsksOnceForItsCharactersNextEpisode) {
  const struct {
    int cleared;
    CharacterName character;
    int episode;
  } cases[] = {{3, CharacterName::みき, 0}, {12, CharacterName::みき, 1}, {36, CharacterName::まゆみ, 4}};
  const std::string tapSound = "effect " + std::to_string(content_->values.sound.se.at(0));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cleared);
    StartWith(4, c.cleared, 1000.0);
    ASSERT_TRUE(Visitor().activeSelf());
    Story().LoadNextStoryCharactor();
    VisitorCharacter().Initialize();
    Heard();
    log_.Clear();
    Visitor().GetComponent<Button>()->SimulateClick();
    EXPECT_EQ(Heard(), std::vector<std::string>{tapSound});
    EXPECT_EQ(Story().loadCharacterName, c.character);
    EXPECT_EQ(Story().loadStoryNum, c.episode);
    const auto lines = log_.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& line) { return line.text.rfind("LoadStory", 0) == 0; }),
              1);
  }
}

// The shoppers' catalogue follows the story: the early one up to 35 cleared episodes, the late one from 36. The
// visiting character never walks by as an ordinary shopper.
TEST_F(StoryTest, TheShopperCatalogueSwitchesAbove35AndTheVisitorIsNoShopper) {
  for (const auto& [cleared, late] : {std::pair{35, false}, std::pair{36, true}}) {
    SCOPED_TRACE(cleared);
    StartWith(4, cleared, 1000.0);
    EXPECT_EQ(Shoppers().ShopperDataBaseInUse(), &content_->catalogue.shoppers[late ? 1 : 0]);
  }
  StartWith(4, 0, 1000.0);
  ASSERT_EQ(VisitorCharacter().characterName, CharacterName::まゆみ);
  const int visitorEntry = Shoppers().ShopperDataBaseInUse()->FindIndex(CharacterName::まゆみ);
  ASSERT_GE(visitorEntry, 0);
  for (int i = 0; i < 200; ++i) Shoppers().GenerateShopper();
  ASSERT_EQ(Shoppers()._currentShopperList.size(), 200U);
  for (const GameObject* shopper : Shoppers()._currentShopperList) {
    EXPECT_NE(shopper->name(), std::to_string(visitorEntry));
  }
}

// The story screen of the game scene starts hidden; while it is shown the market is not what the player sees.
TEST_F(StoryTest, TheStoryScreenCoversTheMarketWhileShown) {
  StartWith(4, 0, std::nullopt);
  TabPanelManager& tabs = *TabPanelManager::Instance();
  ASSERT_NE(tabs.storyCanvas, nullptr);
  GameObject& screen = Object("Main/Canvas/SafeArea/Story");
  EXPECT_EQ(&tabs.storyCanvas->gameObject(), &screen);
  EXPECT_FALSE(screen.activeSelf());
  EXPECT_TRUE(tabs.isSaleScene());
  screen.SetActive(true);
  EXPECT_FALSE(tabs.isSaleScene());
}
