/*
 * Builds the whole game scene for a market test and lets the test drive it frame by frame. The
 * designer content is loaded once per suite, while the settings store, save folder and engine
 * belong to a single test. SetUp only connects these and registers the scene. A test then stores
 * the values it wants and calls Start, which loads the scene from them, and Run and the accessors
 * are meant for use after that.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "market/sale_box.h"
#include "market/sale_box_item_data.h"
#include "market/sale_box_manager.h"
#include "market/shopper_manager.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/recording_audio.h"
#include "platform/settings_store.h"
#include "scenes/game_content.h"
#include "scenes/main_scene.h"
#include "state/player_parameter.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"

// The game scene built from the shipped designer data for a player past the tutorial (or, with `tutrialNum` below
// 3, in it), with the mats' saved contents given before the start. The market tab is in view.
class MarketSceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content_ = new GameContent(GameContent::Load(YAMIKIN_DEFAULT_ASSET_DIR)); }
  static void TearDownTestSuite() {
    delete content_;
    // The pointer is one static shared by all derived suites, so each suite loads its own content
    // and clears it here.
    content_ = nullptr;
  }
  void SetUp() override {
    store_ = std::make_unique<SettingsStore>(folder_ / "settings.json");
    SaveStore::Use(store_.get());
    engine.SetDataFolder(folder_.Path());
    engine.scenes().Register(MainScene::Name, [](Scene& scene) { MainScene::Build(scene, *content_, false); });
  }
  void TearDown() override {
    SaveFile::Release();
    // The fixture owns the store, so the global pointer to it is dropped before the store is
    // destroyed.
    SaveStore::Use(nullptr);
  }

  // Starts the game scene and runs its first frame (every start step).
  void Start(int tutrialNum = 4, int saleBoxNum = 6, const std::vector<SaleBoxItemData>& mats = {}) {
    SaveStore::SetInt("tutrialNum", tutrialNum);
    SaveStore::SetInt("saleBoxNum", saleBoxNum);
    SaveFile::Configure(folder_.Path(), "Kurogane Works", "yamikin");
    // An empty `mats` writes no record list at all, not a list of empty mats.
    if (!mats.empty()) {
      SaveFile::SetList("saleBoxItemDatas", mats);
      SaveFile::Save();
    }
    engine.scenes().LoadSceneNow(MainScene::Name);
    engine.Step(kFrame);
  }
  void Run(double seconds) {
    // A part of a frame costs a whole step: 0.02 s runs two, zero or less runs none.
    for (double t = 0; t < seconds; t += kFrame) engine.Step(kFrame);
  }

  ShopperManager& Shoppers() { return *ShopperManager::Instance(); }
  PlayerParameter& Player() { return *PlayerParameter::Instance(); }
  SaleBox& Mat(std::size_t i) { return *SaleBoxManager::Instance()->saleBoxList[i]; }
  GameObject& Object(const std::string& path) {
    GameObject* found = engine.scenes().FindObject(path);
    // A wrong path fails with its name instead of dereferencing null.
    if (found == nullptr) throw std::logic_error("no object " + path);
    return *found;
  }
  Button& ButtonAt(const std::string& path) { return *Object(path).GetComponent<Button>(); }
  std::vector<std::string> Heard() { return dynamic_cast<RecordingAudio&>(engine.audio()).TakeLines(); }

  static constexpr double kFrame = 1.0 / 60;
  static constexpr const char* kSale = "Main/Canvas/SafeArea/Screens/Sale";
  static constexpr const char* kDialogs = "Main/Canvas/SafeArea/Dialogs";

  static GameContent* content_;
  ScratchFolder folder_;
  std::unique_ptr<SettingsStore> store_;
  RecordingLogSink log_;
  ScopedLogSink logScope_{log_};
  // Declared last, so it is destroyed first, while the log sink, store and folder still exist.
  Engine engine;
};

inline GameContent* MarketSceneTest::content_ = nullptr;
