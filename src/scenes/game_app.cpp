#include "scenes/game_app.h"

#include "platform/atomic_file.h"
#include "platform/data_folder.h"
#include "platform/file_write_queue.h"
#include "platform/log.h"
#include "platform/write_journal.h"
#include "scenes/gallery_scene.h"
#include "scenes/main_scene.h"
#include "scenes/title_scene.h"
#include "state/save_file.h"
#include "state/save_store.h"

GameApp::GameApp(GameOptions options)
    : options_(std::move(options)), content_(GameContent::Load(options_.assetDir)) {
  if (options_.dataFolder.empty()) options_.dataFolder = DataFolder::DefaultPath(content_.settings.dataFolderName);
  DataFolder folder(options_.dataFolder);
  folder_ = folder.Path();
  lock_ = std::make_unique<DataFolderLock>(folder.Path());
  SaveFile::Configure(folder.Path(), content_.settings.companyName, content_.settings.productName);
  const std::filesystem::path settingsFile = folder.Path() / SettingsFileName;
  const std::filesystem::path journal = folder.Path() / JournalFileName;
  // Nobody else writes here now: what interrupted writes left behind can go, and writes a kill cut short between
  // the settings and the save file are finished from their journal before either store reads its file.
  if (lock_->Held()) {
    AtomicFile::RemoveLeftovers(settingsFile);
    AtomicFile::RemoveLeftovers(SaveFile::FilePath());
    AtomicFile::RemoveLeftovers(journal);
    FileWriteQueue::Shared().Drain();
    WriteJournal::Replay(journal);
    FileWriteQueue::Shared().UseJournal(journal);
  }
  settings_ = std::make_unique<SettingsStore>(settingsFile);
  SaveStore::Use(settings_.get());

  engine_ = std::make_unique<Engine>(options_.seed);
  engine_->SetDataFolder(folder.Path());
  if (options_.clockStart) engine_->SetDeviceClock(DeviceClock::Manual(*options_.clockStart));
  // Settings written without a flush reach the disk at the latest when the app goes to the background.
  pauseSubscription_ = engine_->onPause.Subscribe([this](bool paused) {
    if (paused) WriteOut(true);
  });

  const GameContent* content = &content_;
  engine_->scenes().Register(TitleScene::Name, [content](Scene& scene) { TitleScene::Build(scene, *content); });
  engine_->scenes().Register(MainScene::Name, [content, debug = options_.debug](Scene& scene) {
    MainScene::Build(scene, *content, debug);
  });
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

void GameApp::ReportWriteFailure(const std::string& problem) {
  quitWritten_ = false;
  Log::Error(problem);
  if (options_.reportWriteFailure) options_.reportWriteFailure(problem);
}

bool GameApp::Quit() {
  if (ended_) return quitWritten_;
  ended_ = true;
  running_ = false;
  engine_->Quit();
  FileWriteQueue& writer = FileWriteQueue::Shared();
  const std::filesystem::path saveFile = SaveFile::FilePath();
  if (!SaveFile::Release()) {  // the last save of the save file, written before this returns
    ReportWriteFailure("the save file was not written when the game quit: " + writer.LastWriteError(saveFile));
  } else if (AtomicFile::KindOf(saveFile) == AtomicFile::Kind::Regular && !writer.SyncToDisk(saveFile)) {
    ReportWriteFailure("the save file \"" + saveFile.string() + "\" could not be synced to the disk when the game quit");
  }
  if (!settings_->SyncToDisk()) {
    const std::string why = writer.LastWriteError(settings_->File());
    ReportWriteFailure(why.empty() ? "the settings file \"" + settings_->File().string() +
                                         "\" could not be synced to the disk when the game quit"
                                   : "the settings were not written when the game quit: " + why);
  }
  pauseSubscription_.Reset();
  engine_.reset();
  SaveStore::Use(nullptr);
  settings_.reset();
  FileWriteQueue::Shared().GiveUp(folder_);
  FileWriteQueue::Shared().UseJournal({});
  lock_.reset();
  return quitWritten_;
}

void GameApp::Kill() {
  if (ended_) return;
  ended_ = true;
  running_ = false;
  // The last frame's saves go to the writer together, as the frame's end would have handed them over.
  FileWriteQueue::Shared().EndFrame();
  settings_->Abandon();
  SaveFile::Abandon();
  pauseSubscription_.Reset();
  // Scenes go away without a word: a killed process runs no quit-time code.
  engine_.reset();
  SaveStore::Use(nullptr);
  settings_.reset();
  // What was handed to the writer before the end still lands, and it lands before the folder is free again.
  FileWriteQueue::Shared().Drain();
  FileWriteQueue::Shared().GiveUp(folder_);
  FileWriteQueue::Shared().UseJournal({});
  lock_.reset();
}
