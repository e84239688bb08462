#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/settings_store.h"
#include "platform/subscription.h"
#include "scenes/game_content.h"

struct GameOptions {
  // The installation's private data folder: the settings store and the save file live here.
  std::filesystem::path dataFolder;
  // The designers' data (catalogues, scene values, sprites).
  std::filesystem::path assetDir = YAMIKIN_DEFAULT_ASSET_DIR;
  std::uint64_t seed = 1;
  // When set, the device clock stands at this moment and moves only when told (headless runs and tests).
  std::optional<DateTime> clockStart;
};

// One run of the app: the engine with every service, the two stores opened in the data folder, the designers'
// content, and the "Title", "Main" and "Gallery" scenes registered. Front ends make one, drive its engine, and end
// it with Quit() (the way the app quits: components hear it, everything is written and synced) or Kill() (the
// process dies: nothing more is written).
class GameApp {
 public:
  explicit GameApp(GameOptions options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Loads the title scene, as the app does at launch.
  void Start();
  // Launches into another registered scene instead (the designers' "Gallery", tools); see HasScene of scenes().
  void Start(const std::string& sceneName);
  void Quit();
  void Kill();
  bool Running() const { return running_; }

  Engine& engine() { return *engine_; }
  const GameContent& content() const { return content_; }
  SettingsStore& settings() { return *settings_; }
  const GameOptions& options() const { return options_; }

  static constexpr const char* SettingsFileName = "settings.json";

 private:
  void WriteOut(bool sync);

  GameOptions options_;
  GameContent content_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Engine> engine_;
  Subscription pauseSubscription_;
  bool running_ = false;
  bool ended_ = false;
};
