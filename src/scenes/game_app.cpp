#include "scenes/game_app.h"

#include "platform/data_folder.h"
#include "platform/log.h"
#include "scenes/gallery_scene.h"
#include "scenes/main_scene.h"
#include "scenes/title_scene.h"
#include "state/save_file.h"
#include "state/save_store.h"

GameApp::GameApp(GameOptions options)
    : options_(std::move(options)), content_(GameContent::Load(options_.assetDir)) {
  if (options_.dataFolder.empty()) options_.dataFolder = DataFolder::DefaultPath(content_.settings.dataFolderName);
  DataFolder folder(options_.dataFolder);
  settings_ = std::make_unique<SettingsStore>(folder.Path() / SettingsFileName);
  SaveStore::Use(settings_.get());
  SaveFile::Configure(folder.Path(), content_.settings.companyName, content_.settings.productName);

  engine_ = std::make_unique<Engine>(options_.seed);
  engine_->SetDataFolder(folder.Path());
  if (options_.clockStart) engine_->SetDeviceClock(DeviceClock::Manual(*options_.clockStart));
  // Settings written without a flush reach the disk at the latest when the app goes to the background.
  pauseSubscription_ = engine_->onPause.Subscribe([this](bool paused) {
    if (paused) WriteOut(true);
  });

  const GameContent* content = &content_;
  engine_->scenes().Register(TitleScene::Name, [content](Scene& scene) { TitleScene::Build(scene, *content); });
  engine_->scenes().Register(MainScene::Name, [content](Scene& scene) { MainScene::Build(scene, *content); });
  engine_->scenes().Register(GalleryScene::Name, [content](Scene& scene) { GalleryScene::Build(scene, *content); });
}

GameApp::~GameApp() {
  if (!ended_) Quit();
}

void GameApp::Start() { Start(TitleScene::Name); }

void GameApp::Start(const std::string& sceneName) {
  running_ = true;
  engine_->scenes().LoadSceneNow(sceneName);
}

void GameApp::WriteOut(bool sync) {
  if (sync) {
    settings_->SyncToDisk();
    SaveFile::SyncToDisk();
  } else {
    settings_->Flush();
  }
}

void GameApp::Quit() {
  if (ended_) return;
  ended_ = true;
  running_ = false;
  engine_->Quit();
  SaveFile::Release();  // the last save of the save file
  settings_->SyncToDisk();
  SaveFile::SyncToDisk();
  pauseSubscription_.Reset();
  engine_.reset();
  SaveStore::Use(nullptr);
  settings_.reset();
}

void GameApp::Kill() {
  if (ended_) return;
  ended_ = true;
  running_ = false;
  settings_->Abandon();
  SaveFile::Abandon();
  pauseSubscription_.Reset();
  // Scenes go away without a word: a killed process runs no quit-time code.
  engine_.reset();
  SaveStore::Use(nullptr);
  settings_.reset();
}
