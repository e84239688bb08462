/*
 * Loads a minimal "Main" scene against a settings store in a scratch folder, then checks how
 * stored integers drive the notice and tutorial mode. The store is installed before each test, and
 * the notice flag must be written before Start(), which loads the scene and runs one frame.
 */
#include "tutorial/tutrial_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/settings_store.h"
#include "state/for_cocos_user_dialog.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"

namespace {

class TutrialManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
  }
  // Detaches the raw pointer while the store is still alive; the fixture's members are destroyed
  // only after this.
  void TearDown() override { SaveStore::Use(nullptr); }
  void Start() {
    engine.scenes().Register("Main", [this](Scene& scene) {
      GameObject& notice = scene.CreateRoot("ForCocosUserDialog");
      dialog = &notice.AddComponent<ForCocosUserDialog>();
      dialog->animator = &notice.AddComponent<Animator>();
      // Starts hidden, so an active notice after Start() must have been activated during the load
      // or the frame.
      notice.SetActive(false);
      tutorial = &scene.CreateRoot("System").AddComponent<TutrialManager>();
      tutorial->forCocosUserDialog = dialog;
    });
    engine.scenes().LoadSceneNow("Main");
    engine.Step(1.0 / 60);
  }

  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  Engine engine;
  ForCocosUserDialog* dialog = nullptr;
  TutrialManager* tutorial = nullptr;
};

}  // namespace

TEST_F(TutrialManagerTest, TheMigrationNoticeGoesUpOnlyWhileItIsStillToBeShown) {
  struct Case {
    int flagBefore;  // -1: never written
    bool shown;
    int flagAfter;
  };
  // With 1 stored, the notice shows and the flag becomes 2; starting from 2, it stays hidden.
  const Case cases[] = {{-1, false, 0}, {1, true, 2}, {2, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flagBefore);
    SaveStore::DeleteAll();
    if (c.flagBefore >= 0) SaveStore::SetInt("forCocosUserDialogShowFlag", c.flagBefore);
    Start();
    EXPECT_EQ(dialog->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(SaveStore::GetInt("forCocosUserDialogShowFlag", 0), c.flagAfter);
    // GetInt's default of 0 would hide a stored 0, so this proves an absent key stays absent.
    EXPECT_EQ(SaveStore::HasKey("forCocosUserDialogShowFlag"), c.flagBefore >= 0);
  }
}

TEST_F(TutrialManagerTest, TutorialModeFollowsTheStoredProgressAsItMoves) {
  Start();
  struct Case {
    int tutrialNum;
    bool tutorial;
  };
  // The scene is loaded once, so answers must follow later writes; 2 to 3 is the boundary, and
  // returning to 1 shows the mode can resume.
  for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{4, false}, Case{1, true}}) {
    SaveStore::SetInt("tutrialNum", c.tutrialNum);
    EXPECT_EQ(tutorial->isTutrial(), c.tutorial) << c.tutrialNum;
  }
}
