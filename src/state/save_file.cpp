#include "state/save_file.h"

#include "platform/data_folder.h"
#include "platform/file_write_queue.h"
#include "platform/log.h"

namespace {

struct Location {
  std::filesystem::path folder;
  std::string company;
  std::string product;
  bool configured = false;
};

Location location;

// The store hands its last content to the shared writer when it goes, also when the process ends without a
// Release(). Obtaining the writer while the slot is being built makes the writer outlive the slot.
struct StoreSlot {
  StoreSlot() : writer(FileWriteQueue::Shared()) {}
  FileWriteQueue& writer;
  std::unique_ptr<SaveFileStore> store;
};

std::unique_ptr<SaveFileStore>& TheStore() {
  static StoreSlot slot;
  return slot.store;
}

}  // namespace

void SaveFile::Configure(std::filesystem::path dataFolder, std::string company, std::string product) {
  Release();
  location = Location{std::move(dataFolder), std::move(company), std::move(product), true};
}

void SaveFile::Abandon() {
  std::unique_ptr<SaveFileStore>& store = TheStore();
  if (store) store->Abandon();
  store.reset();
}

bool SaveFile::Release() {
  std::unique_ptr<SaveFileStore>& store = TheStore();
  if (!store) return true;
  const std::filesystem::path file = store->File();
  store.reset();  // the store saves itself on the way out and waits for the write
  return !FileWriteQueue::Shared().LastWriteFailed(file);
}

std::filesystem::path SaveFile::FilePath() {
  if (!location.configured) {
    // The file's name and folder come from the app's identity; guessing them could write another app's save.
    Log::Error("SaveFile used before Configure: the app's identity names the save file");
    throw std::logic_error("SaveFile used before Configure");
  }
  return location.folder / (location.company + "." + location.product + ".savedata.json");
}

SaveFileStore& SaveFile::Store() {
  std::unique_ptr<SaveFileStore>& store = TheStore();
  if (!store) {
    const std::filesystem::path file = FilePath();
    DataFolder folder(file.parent_path());
    store = std::make_unique<SaveFileStore>(file, FileWriteQueue::Shared());
  }
  return *store;
}

bool SaveFile::ContainsKey(const std::string& _key) { return Store().ContainsKey(_key); }

void SaveFile::Remove(const std::string& key) {
  CheckKey(key);
  Store().Remove(key);
}

bool SaveFile::Save() { return Store().Save(); }

bool SaveFile::SyncToDisk() {
  const std::unique_ptr<SaveFileStore>& store = TheStore();
  return store ? store->SyncToDisk() : true;
}

std::string SaveFile::Dump(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::ordered_json> SaveFile::Parse(const std::string& key, const std::string& text) {
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    LogUnreadable(key, "not valid JSON");
    return std::nullopt;
  }
  return parsed;
}

void SaveFile::LogUnreadable(const std::string& key, const std::string& why) {
  Log::Warning("SaveFile: \"" + key + "\" cannot be read back (" + why + "); using the default");
}
