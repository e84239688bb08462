#include <cmath>
#include <cstring>

#include "catalogue/stored_item_records.h"
#include "fuzz_support.h"
#include "platform/file_write_queue.h"
#include "platform/settings_store.h"
#include "state/save_store.h"

// The player's settings file (settings.json in the data folder), opened as the game opens it. Whatever the store
// keeps of it must be written back and read again unchanged, and the typed records the game keeps in its texts
// must read without a crash.
namespace {

bool SameValue(const SettingsEntry& a, const SettingsEntry& b) {
  if (a.key != b.key || a.type != b.type) return false;
  const float* fa = std::get_if<float>(&a.value);
  const float* fb = std::get_if<float>(&b.value);
  if (fa != nullptr && fb != nullptr) {
    return std::isnan(*fa) ? std::isnan(*fb) : std::memcmp(fa, fb, sizeof(float)) == 0;
  }
  return a.value == b.value;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  (void)fuzz::ShippedCatalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::FreshScratchFolder() / "settings.json";
  fuzz::WriteFile(file, fuzz::Text(data, size));
  FileWriteQueue& writer = FileWriteQueue::Shared();
  const ItemDataBase& items = fuzz::ShippedCatalogue().items;
  std::vector<SettingsEntry> kept;
  {
    SettingsStore store(file, writer);
    kept = store.Entries();
    SaveStore::Use(&store);
    for (const SettingsEntry& entry : kept) {
      (void)SaveStore::GetListRecord(entry.key, {});
      (void)SaveStore::GetDictionaryRecord<std::int32_t, std::int32_t>(entry.key, {});
      (void)SaveStore::GetDictionaryRecord<std::int32_t, bool>(entry.key, {});
      (void)SaveStore::GetFlag(entry.key, false);
      (void)StoredItemRecords::ReadItemCounts(entry.key, items);
      (void)StoredItemRecords::ReadIdCounts(entry.key, items);
      (void)StoredItemRecords::ReadIdFlags(entry.key, items);
      (void)StoredItemRecords::ReadIdList(entry.key, items);
    }
    SaveStore::Use(nullptr);
    // Written afresh from what was kept, as the game's next flush writes it.
    store.DeleteAll();
    for (const SettingsEntry& entry : kept) {
      if (const auto* n = std::get_if<std::int32_t>(&entry.value)) store.SetInt(entry.key, *n);
      if (const auto* f = std::get_if<float>(&entry.value)) store.SetFloat(entry.key, *f);
      if (const auto* t = std::get_if<std::string>(&entry.value)) store.SetString(entry.key, *t);
    }
    if (!store.SyncToDisk()) fuzz::Finding("the store could not write its file");
  }
  const SettingsStore again(file, writer);
  const std::vector<SettingsEntry> reread = again.Entries();
  if (reread.size() != kept.size()) {
    fuzz::Finding(std::to_string(kept.size()) + " entries written, " + std::to_string(reread.size()) + " read back");
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!SameValue(kept[i], reread[i])) fuzz::Finding("the entry \"" + kept[i].key + "\" changed on the way back");
  }
  return 0;
}
