/*
 * Runs the start of the game on an Engine and checks what the stored values look like once the
 * first reader gets them. StartMain loads "Main" and steps one frame, in which SceneController,
 * CocosUserCheck and Reader start by ascending execution order, so wiping and migrating are over
 * before Reader looks. The components share their data through the static SaveStore, backed by a
 * file in a scratch folder. Further tests cover scene switches, the time scale, the debug reset,
 * and how SingletonComponent fills and empties its slot.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "state/cocos_user_check.h"
#include "state/game_manager.h"
#include "state/save_store.h"
#include "state/scene_controller.h"
#include "state/singleton_component.h"
#include "state/zem_debug.h"
#include "support/scratch_folder.h"

namespace {

class Manager : public SingletonComponent<Manager> {
 public:
  // Counted per instance, so a value of 1 means the creation hook ran once for that component.
  int created = 0;

 protected:
  void OnSingletonCreate() override { ++created; }
};

// Is not added to a scene in these tests, so looking it up has to fail.
class Absent : public SingletonComponent<Absent> {};

// Records what the first reader of the stored values saw at its start step.
class Reader : public Component {
 public:
  // Still -1 if the start step never ran; after it, a missing entry reads as 0.
  int tutrialNum = -1;
  int money = -1;

 protected:
  void OnStart() override {
    tutrialNum = SaveStore::GetInt("tutrialNum", 0);
    // The default -1 marks a missing entry, which lets the tests tell a wiped store from a stored
    // sum.
    money = SaveStore::GetInt("money", -1);
  }
};

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
    // The same folder in which the tests place the previous save file, so the start-up check can
    // come across it.
    engine.SetDataFolder(folder.Path());
    engine.scenes().Register("Main", [](Scene& scene) {
      auto& root = scene.CreateRoot("Managers");
      // Added first but ordered last: the numbers decide who starts first, not the order of
      // adding.
      root.AddComponent<Reader>().SetExecutionOrder(100);
      root.AddComponent<SceneController>().SetExecutionOrder(-100);
      root.AddComponent<CocosUserCheck>().SetExecutionOrder(-90);
    });
    engine.scenes().Register("Title", [](Scene& scene) { scene.CreateRoot("Logo"); });
  }
  // Clears SaveStore's pointer while the store still exists; the unique_ptr frees it later, with
  // the fixture.
  void TearDown() override { SaveStore::Use(nullptr); }
  // The step is needed because OnStart runs in it and not during loading. The returned Reader
  // belongs to the scene just loaded, so use the new reference after a further call.
  Reader& StartMain() {
    engine.scenes().LoadSceneNow("Main");
    engine.Step(1.0 / 60);
    return *engine.scenes().Find<Reader>();
  }

  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  Engine engine;
};

}  // namespace

TEST_F(StartupTest, FreshInstallationWipesTheStoreBeforeAnyReaderAndMigratesNobody) {
  // No tutrialNum is stored, which is what makes this count as a fresh installation.
  SaveStore::SetInt("money", 55);
  SaveStore::SetInt("gem", 3);
  Reader& reader = StartMain();
  EXPECT_EQ(reader.money, -1);
  // gem is not touched by Reader; its absence shows that the wipe covers more than the one value
  // read back.
  EXPECT_FALSE(SaveStore::HasKey("gem"));
  EXPECT_FALSE(SaveStore::HasKey("cocosUserChecked"));
}

TEST_F(StartupTest, RunningTutorialIsNotWiped) {
  // Stored tutorial progress is what spares the store here: Reader gets 2 and 55 unchanged.
  SaveStore::SetInt("tutrialNum", 2);
  SaveStore::SetInt("money", 55);
  Reader& reader = StartMain();
  EXPECT_EQ(reader.tutrialNum, 2);
  EXPECT_EQ(reader.money, 55);
}

TEST_F(StartupTest, PreviousVersionPlayerIsMigratedOnceBeforeReaders) {
  // The content is no valid save, so the migration can rest on the file's presence alone.
  ScratchFolder::WriteText(folder / CocosUserCheck::PreviousSaveFileName, "old save, never read");
  Reader& reader = StartMain();
  EXPECT_EQ(reader.tutrialNum, 4);
  EXPECT_EQ(reader.money, 10000);
  EXPECT_EQ(SaveStore::GetInt("gem", 0), 2000);
  EXPECT_EQ(SaveStore::GetInt("cocosUserChecked", 0), 1);
  EXPECT_EQ(SaveStore::GetInt("forCocosUserDialogShowFlag", 0), 1);
  // Played on: the notice was shown and money spent. The next start migrates nothing again.
  SaveStore::SetInt("forCocosUserDialogShowFlag", 2);
  SaveStore::SetInt("money", 12);
  // Loading "Main" again on the same store stands for the next start. The previous save file is
  // still there, so its presence alone must not trigger another migration.
  Reader& again = StartMain();
  EXPECT_EQ(again.money, 12);
  EXPECT_EQ(SaveStore::GetInt("forCocosUserDialogShowFlag", 0), 2);
}

TEST_F(StartupTest, OnlyAPreviousVersionFileThatReadsAsAFileMigrates) {
  // What counts is whether the path leads to a regular file. An empty file and a link to a file
  // qualify; a folder, a pipe and a link to nothing do not.
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    bool migrates;
  } cases[] = {
      {"a folder of that name", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }, false},
      // Opening a pipe for reading would hang the start.
      {"a named pipe", [](const std::filesystem::path& at) { ::mkfifo(at.c_str(), 0600); }, false},
      {"a dangling link", [](const std::filesystem::path& at) { std::filesystem::create_symlink("gone", at); }, false},
      {"an empty file", [](const std::filesystem::path& at) { ScratchFolder::WriteText(at, ""); }, true},
      {"a link to the file",
       [](const std::filesystem::path& at) {
         ScratchFolder::WriteText(at.parent_path() / "moved.sqlite", "SQLite format 3");
         // The relative target is resolved from the link's own folder, which is why moved.sqlite
         // is written next to it.
         std::filesystem::create_symlink("moved.sqlite", at);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path old = folder / CocosUserCheck::PreviousSaveFileName;
    // Frees the name whatever the case before left there; a link is removed itself, not its
    // target.
    std::filesystem::remove_all(old);
    // Entries left by a case that migrated would otherwise decide the outcome of the next one.
    store->DeleteAll();
    c.make(old);
    Reader& reader = StartMain();
    EXPECT_EQ(SaveStore::HasKey("cocosUserChecked"), c.migrates);
    EXPECT_EQ(reader.money, c.migrates ? 10000 : -1);
  }
}

TEST_F(StartupTest, TitleSwitchWaitsOneSecondAndMainSwitchIsImmediate) {
  StartMain();
  auto* controller = engine.scenes().Find<SceneController>();
  controller->LoadTitleScene();
  // 59 frames of a sixtieth come to about 0.98 seconds, just short of the wait.
  for (int i = 0; i < 59; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(engine.scenes().ActiveScene()->name(), "Main");
  engine.Step(1.0 / 60);
  // A second frame leaves room for rounding, since sixty sixtieths need not add up to exactly one.
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.scenes().ActiveScene()->name(), "Title");
  // "Title" has no controller of its own, and the earlier one belonged to the scene just left, so
  // a new one is added. Its switch needs a single frame.
  engine.scenes().ActiveScene()->CreateRoot("Switch").AddComponent<SceneController>().LoadMainScene();
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.scenes().ActiveScene()->name(), "Main");
}

TEST_F(StartupTest, SpeedButtonCyclesTheTimeScale) {
  StartMain();
  GameObject& debug = engine.scenes().ActiveScene()->CreateRoot("Debug");
  auto& manager = debug.AddComponent<GameManager>();
  manager.gameSpeed = {1, 2, 4};
  // Set before the first press, because ChangeGameSpeed writes the new speed into this text.
  manager.gameSpeedText = &debug.AddComponent<Text>();
  std::vector<std::string> shown;
  std::vector<float> scales;
  for (int i = 0; i < 3; ++i) {
    manager.ChangeGameSpeed();
    shown.push_back(manager.gameSpeedText->text);
    scales.push_back(engine.clock().TimeScale());
  }
  // The cycle starts at the first entry, 1, so the first press already shows 2; the third wraps
  // from 4 back to 1.
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "4", "1"}));
  EXPECT_EQ(scales, (std::vector<float>{2.0f, 4.0f, 1.0f}));
}

TEST_F(StartupTest, DebugResetLeavesAFinishedTutorialOnly) {
  SaveStore::SetInt("money", 5);
  SaveStore::SetString("lastClearTime", "x");
  ZemDebug debug;
  // Needs neither a scene nor an engine step; it works on SaveStore directly. The 4 checked below
  // is the tutorial value that a migrated player also receives.
  debug.CanPlayAllStages();
  EXPECT_FALSE(SaveStore::HasKey("money"));
  EXPECT_FALSE(SaveStore::HasKey("lastClearTime"));
  EXPECT_EQ(SaveStore::GetInt("tutrialNum", 0), 4);
}

TEST(SingletonTest, RegistrationLookupDuplicatesAndMissingManagers) {
  RecordingLogSink log;
  ScopedLogSink scoped(log);
  Engine engine;
  engine.scenes().Register("Main", [](Scene& scene) {
    // Created first, so this one takes the slot and the manager on "Second" becomes the duplicate.
    scene.CreateRoot("First").AddComponent<Manager>();
    scene.CreateRoot("Second").AddComponent<Manager>();
  });
  engine.scenes().LoadSceneNow("Main");
  Manager* first = engine.scenes().ActiveScene()->Find("First")->GetComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(first->created, 1);
  // The duplicate's removal is complete only after a frame has run.
  engine.Step(1.0 / 60);
  // The duplicate removed itself, not its object.
  GameObject* second = engine.scenes().ActiveScene()->Find("Second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponent<Manager>(), nullptr);

  const int searchesBefore = Manager::SearchCount();
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(Manager::Instance(), first);
  // An unchanged count shows that a filled slot answers without searching the scene again.
  EXPECT_EQ(Manager::SearchCount(), searchesBefore);

  // A missing manager gives null and a log line naming the type, not an exception.
  EXPECT_EQ(Absent::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("Absent"));
  EXPECT_TRUE(log.Contains("アタッチ"));

  // A new scene's manager takes the slot once the old one is gone.
  engine.scenes().Register("Next", [](Scene& scene) { scene.CreateRoot("Other").AddComponent<Manager>(); });
  // Unlike LoadSceneNow, this switch takes effect in the following step. The pointer `first` must
  // not be used after it.
  engine.scenes().LoadScene("Next");
  engine.Step(1.0 / 60);
  EXPECT_EQ(Manager::Instance(), engine.scenes().ActiveScene()->Find("Other")->GetComponent<Manager>());
}

TEST(SingletonTest, AManagerDestroyedWithoutItsObjectLeavesTheSlot) {
  RecordingLogSink log;
  ScopedLogSink scoped(log);
  Engine engine;
  engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("Host").AddComponent<Manager>(); });
  engine.scenes().LoadSceneNow("Main");
  GameObject* host = engine.scenes().ActiveScene()->Find("Host");
  ASSERT_EQ(Manager::Instance(), host->GetComponent<Manager>());
  // Removes the component alone and takes effect with the next step, so `host` stays valid and can
  // carry the later manager.
  host->GetComponent<Manager>()->DestroySelf();
  engine.Step(1.0 / 60);
  ASSERT_NE(engine.scenes().ActiveScene()->Find("Host"), nullptr);
  // The slot must not hand out the freed component (the sanitiser would catch even a look at it).
  EXPECT_EQ(Manager::Instance(), nullptr);
  // A later manager is found and takes the slot.
  Manager& next = host->AddComponent<Manager>();
  // The emptied slot is not final: a lookup that just gave null finds the new component.
  EXPECT_EQ(Manager::Instance(), &next);
}
