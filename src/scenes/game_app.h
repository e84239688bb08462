#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/data_folder_lock.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/settings_store.h"
#include "platform/subscription.h"
#include "scenes/game_content.h"

struct GameOptions {
  // The installation's private data folder: the settings store and the save file live here. Empty: the default
  // folder named by the app's identity settings.
  std::filesystem::path dataFolder;
  // The designers' data (catalogues, scene values, sprites).
  std::filesystem::path assetDir = YAMIKIN_DEFAULT_ASSET_DIR;
  std::uint64_t seed = 1;
  // When set, the device clock stands at this moment and moves only when told (headless runs and tests).
  std::optional<DateTime> clockStart;
  // A developer's start: the game scene gets its debug row (speed switch, reset, back to the title). A player's
  // start has no such row at all, so neither a touch nor a script can reach it.
  bool debug = false;
  // Told, besides the log, of every store that could not be written or synced when the app quit (the text names
  // the file and the reason), so a front end can say so outside the log and end with an error.
  std::function<void(const std::string& problem)> reportWriteFailure;
};

// One run of the app: the engine with every service, the two stores opened in the data folder, the designers'
// content, and the "Title", "Main" and "Gallery" scenes registered. Front ends make one, drive its engine, and end
// it with Quit() (the way the app quits: components hear it, everything is written and synced) or Kill() (the
// process dies: nothing more is written).
//
// A GameApp holds its data folder's lock from construction to Quit() or Kill(), so a second game on the same folder
// (another process, or another GameApp in this one) is refused before it opens any store, and a `restart` in the
// same process can take the folder again at once.
class GameApp {
 public:
  // Throws DataFolderInUseError when another game holds the data folder (nothing in the folder is touched then),
  // and the designer data's errors when that cannot be loaded.
  explicit GameApp(GameOptions options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Loads the title scene, as the app does at launch.
  void Start();
  // Launches into another registered scene instead (the designers' "Gallery", tools); see HasScene of scenes().
  void Start(const std::string& sceneName);
  // False when a store could not be written or synced on the way out; each such failure is logged and handed to
  // GameOptions::reportWriteFailure. Later calls return the first one's answer.
  bool Quit();
  void Kill();
  bool Running() const { return running_; }

  Engine& engine() { return *engine_; }
  const GameContent& content() const { return content_; }
  SettingsStore& settings() { return *settings_; }
  const GameOptions& options() const { return options_; }

  static constexpr const char* SettingsFileName = "settings.json";
  // Where the settings and the save file's contents of one moment wait while both are being written.
  static constexpr const char* JournalFileName = "writes.journal";

 private:
  void WriteOut(bool sync);
  void ReportWriteFailure(const std::string& problem);

  GameOptions options_;
  GameContent content_;
  std::filesystem::path folder_;  // the data folder, as opened
  std::unique_ptr<DataFolderLock> lock_;  // before the stores: they are opened under it and released before it
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Engine> engine_;
  Subscription pauseSubscription_;
  bool running_ = false;
  bool ended_ = false;
  bool quitWritten_ = true;
};
