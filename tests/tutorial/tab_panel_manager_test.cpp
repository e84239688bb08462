/*
 * Builds a small scene in code, clicks or presses its tabs, and checks what follows: which screen
 * counts as in view, sounds, sizes, sorting layers, touch areas and library panels. A test calls
 * Start first, because the pointers to the scene's objects are null until the scene is built.
 * After that it moves time on with engine.Step and reads the sounds from the recording audio,
 * where each reading empties the record.
 */
#include "tutorial/tab_panel_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "goals/dialog_manager.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/recording_audio.h"
#include "platform/settings_store.h"
#include "platform/toggle.h"
#include "platform/toggle_group.h"
#include "presentation/sound_manager.h"
#include "state/save_store.h"
#include "story/library_manager.h"
#include "support/scratch_folder.h"

namespace {

// Four tabs in one group with their touch areas, the collection screen's canvas, a story screen and a finger shop
// over the market, and the sound manager; `firstTab` is on when the scene starts.
class TabPanelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is put in place before Start, so that the scene's components find this test's own
    // settings file.
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
  }
  // SaveStore holds a plain pointer to a store that dies with the fixture, so it is cleared before
  // that happens.
  void TearDown() override { SaveStore::Use(nullptr); }

  void Start(int firstTab = TabPanelManager::kSaleTab) {
    engine.scenes().Register("Main", [this, firstTab](Scene& scene) {
      GameObject& system = scene.CreateRoot("System");
      auto& sound = system.AddComponent<SoundManager>();
      sound.bgm = {10, 11, 12, 13, 14};
      // A sound is recorded under its id and not its place in the list: the tap expected below as
      // "effect 20" is entry 0.
      sound.se = {20, 21, 22, 23, 24};
      system.AddComponent<DialogManager>();
      tabs = &system.AddComponent<TabPanelManager>();
      GameObject& bar = scene.CreateRoot("Tabs");
      auto& group = bar.AddComponent<ToggleGroup>();
      for (int i = 0; i < 4; ++i) {
        GameObject& tab = bar.CreateChild("Tab" + std::to_string(i));
        tabs->toggleImages.push_back(&tab.AddComponent<Image>());
        auto& toggle = tab.AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // Sets the first tab without telling listeners, so that building the scene does not pass
        // for a switch by the player.
        toggle.SetIsOnWithoutNotify(i == firstTab);
        tabs->toggle.push_back(&toggle);
      }
      tabs->huntingCanvas = &scene.CreateRoot("Hunting").AddComponent<Canvas>();
      story = &scene.CreateRoot("Story");
      tabs->storyCanvas = &story->AddComponent<Canvas>();
      gemShop = &scene.CreateRoot("GemShop");
      tabs->gemShopCanvas = &gemShop->AddComponent<Canvas>();
      // Both start hidden. An active one would count as shown over the market, and isSaleScene
      // would be false from the start.
      story->SetActive(false);
      gemShop->SetActive(false);
      library = &system.AddComponent<LibraryManager>();
      GameObject& shelf = scene.CreateRoot("Library");
      library->librarySelectPanel = &shelf.CreateChild("LibrarySelectPanel");
      library->characterSelectPanel = &shelf.CreateChild("CharacterSelectPanel");
      library->storySelectPanel = &shelf.CreateChild("StorySelectPanel");
      library->itemSelectPanelObject = &shelf.CreateChild("ItemSelectPanel");
    });
    // Loading runs the builder registered above, which fills the fixture's pointers. The single
    // frame after it lets the scene settle before a test looks at it.
    engine.scenes().LoadSceneNow("Main");
    engine.Step(1.0 / 60);
  }
  // The effects played since the last call (the channels' mute switches left out).
  std::vector<std::string> Heard() {
    std::vector<std::string> effects;
    // The cast is to a reference, so an engine with another kind of audio throws here and does not
    // pass as silence.
    for (std::string& line : dynamic_cast<RecordingAudio&>(engine.audio()).TakeLines()) {
      if (line.rfind("effect ", 0) == 0) effects.push_back(std::move(line));
    }
    return effects;
  }
  Toggle& TabAt(int i) { return *tabs->toggle[static_cast<std::size_t>(i)]; }
  float ScaleOf(int i) { return TabAt(i).gameObject().localScale.x; }

  // Members are destroyed in reverse order: the engine goes before the store, and the folder with
  // the settings file goes last.
  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  Engine engine;
  TabPanelManager* tabs = nullptr;
  GameObject* story = nullptr;
  GameObject* gemShop = nullptr;
  LibraryManager* library = nullptr;
};

}  // namespace

TEST_F(TabPanelManagerTest, TheMarketIsInViewOnlyWithItsTabOnAndNothingShownOverIt) {
  struct Case {
    int tab;
    bool storyShown;
    bool gemShopShown;
    bool sale;
    bool hunting;
  };
  const Case cases[] = {
      {1, false, false, true, false},
      {1, true, false, false, false},  // a story scene plays over the market
      {1, false, true, false, false},  // the finger shop is open
      {0, false, false, false, true},
      {2, false, false, false, false},
      {3, false, false, false, false},
  };
  Start();
  // The rows share one scene, so each sets both overlays afresh. The first three all click tab 1,
  // which is already on; only the overlays differ, and either one alone is enough to take the
  // market out of view.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    TabAt(c.tab).SimulateClick();
    story->SetActive(c.storyShown);
    gemShop->SetActive(c.gemShopShown);
    EXPECT_EQ(tabs->isSaleScene(), c.sale);
    EXPECT_EQ(tabs->isHuntingScene(), c.hunting);
  }
  // A scene without a story screen or a finger shop has nothing to show over the market.
  TabAt(1).SimulateClick();
  tabs->storyCanvas = nullptr;
  tabs->gemShopCanvas = nullptr;
  EXPECT_TRUE(tabs->isSaleScene());
}

TEST_F(TabPanelManagerTest, OnlyTheTabsOutOfViewCanBePressed) {
  Start();
  auto pressable = [this] {
    std::string flags;
    for (int i = 0; i < 4; ++i) flags += TabAt(i).interactable ? "1" : "0";
    return flags;
  };
  // One digit per tab, from 0 to 3. Tab 1 is on at the start and is the only one that cannot be
  // pressed.
  EXPECT_EQ(pressable(), "1011");
  TabAt(3).SimulateClick();
  EXPECT_EQ(pressable(), "1110");
  // Drops the sound of the switch just made, so the check below hears only the second press.
  Heard();
  // The tab in view ignores a second press: no sound, no switch.
  TabAt(3).SimulateClick();
  EXPECT_TRUE(TabAt(3).isOn());
  EXPECT_TRUE(Heard().empty());
}

TEST_F(TabPanelManagerTest, ATapSoundAndAPunchComeOnlyWithALaterSwitch) {
  Start();
  const std::vector<std::string> atStart = Heard();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(atStart.empty()) << "the start made a sound: " << atStart.front();
  engine.Step(0.1);
  EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f) << "the start punched the tab in view";

  TabAt(2).SimulateClick();
  EXPECT_EQ(Heard(), std::vector<std::string>{"effect 20"});
  // Stops partway through the punch, while the tab is still larger than its resting size.
  engine.Step(0.05);
  EXPECT_GT(ScaleOf(2), 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f) << "the tab switched off was punched";
  // Back on before its punch has ended, the tab still comes to rest at its own size.
  TabAt(0).SimulateClick();
  // The second punch of tab 2 begins while the first is still running. If it took the enlarged
  // size of that moment as its resting size, the tab would stay too big after the half second of
  // frames below.
  TabAt(2).SimulateClick();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"effect 20", "effect 20"}));
  for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 1.0f) << i;
}

TEST_F(TabPanelManagerTest, TheCollectionScreenComesInFrontWithItsTabAndGoesBehindWithTheMarket) {
  Start(TabPanelManager::kHuntingTab);
  EXPECT_EQ(tabs->huntingCanvas->sortingLayer, "Forward") << "at the start on the collection tab";
  struct Case {
    int tab;
    std::string layer;
  };
  // The order of the rows matters: tabs 2 and 3 are expected to show the same layer as the row
  // before them, once Behind and once Forward.
  const Case cases[] = {{1, "Behind"}, {2, "Behind"}, {0, "Forward"}, {3, "Forward"}, {1, "Behind"}};
  for (const Case& c : cases) {
    TabAt(c.tab).SimulateClick();
    EXPECT_EQ(tabs->huntingCanvas->sortingLayer, c.layer) << c.tab;
  }
  // The last row left the canvas Behind. The first call has to bring it Forward, and the call for
  // the library has to leave it there.
  tabs->SetLayerDefaultAndBehind("Hunting");
  tabs->SetLayerDefaultAndBehind("Library");
  EXPECT_EQ(tabs->huntingCanvas->sortingLayer, "Forward");
}

TEST_F(TabPanelManagerTest, TheTutorialChoosesWhichTabsTakeTouches) {
  Start();
  auto touchable = [this] {
    std::string flags;
    for (const Image* image : tabs->toggleImages) flags += image->raycastTarget ? "1" : "0";
    return flags;
  };
  EXPECT_EQ(touchable(), "1111");
  tabs->ActivateAllRaycastTarget(false);
  EXPECT_EQ(touchable(), "0000");
  // Choosing a tab is exclusive: tab 2 alone takes touches here, and choosing tab 0 next turns it
  // off again. An index that fits no tab, such as -1, leaves all of them off.
  tabs->ActivateRaycastTarget(2);
  EXPECT_EQ(touchable(), "0010");
  tabs->ActivateRaycastTarget(0);
  EXPECT_EQ(touchable(), "1000");
  tabs->ActivateRaycastTarget(-1);
  EXPECT_EQ(touchable(), "0000");
  tabs->ActivateAllRaycastTarget(true);
  EXPECT_EQ(touchable(), "1111");
}

// The finger going down on the library tab opens the library on its first panel, also when the library is already
// in view (its tab takes no click then); the other tabs leave the library's panels alone.
TEST_F(TabPanelManagerTest, PressingTheLibraryTabAlwaysOpensTheLibraryOnItsFirstPanel) {
  Start();
  const auto shown = [this] {
    std::string panels;
    // The digits follow this order, so "1000" is the library's first panel and "0010" its story
    // panel.
    for (const GameObject* panel : {library->librarySelectPanel, library->characterSelectPanel,
                                    library->storySelectPanel, library->itemSelectPanelObject}) {
      panels += panel->activeSelf() ? "1" : "0";
    }
    return panels;
  };
  // Moves away from the first panel, since otherwise the presses below could not show whether they
  // changed anything.
  library->ShowPanel(LibraryManager::PanelName::StorySelectPanel);
  EXPECT_EQ(shown(), "0010");
  for (const int other : {TabPanelManager::kHuntingTab, TabPanelManager::kShopTab}) {
    TabAt(other).SimulatePress();
    EXPECT_EQ(shown(), "0010") << other;
  }
  TabAt(TabPanelManager::kLibraryTab).SimulateClick();
  ASSERT_TRUE(TabAt(TabPanelManager::kLibraryTab).isOn());
  EXPECT_EQ(shown(), "1000");

  library->ShowPanel(LibraryManager::PanelName::ItemSelectPanel);
  EXPECT_EQ(shown(), "0001");
  // Makes sure the tab really refuses clicks at this point, so the panel change after the next
  // press can only come from the finger going down.
  ASSERT_FALSE(TabAt(TabPanelManager::kLibraryTab).interactable);
  TabAt(TabPanelManager::kLibraryTab).SimulatePress();
  EXPECT_EQ(shown(), "1000");
}
