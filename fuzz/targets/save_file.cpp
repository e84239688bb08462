#include "catalogue/stored_item_records.h"
#include "fuzz_support.h"
#include "state/save_file.h"

// The player's save file ("<company>.<product>.savedata.json" in the data folder), opened as the game opens it.
// Whatever the store keeps of it must be saved and read again unchanged, and every text in it must read as the
// game's records (lists, records, the bag) without a crash.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  (void)fuzz::ShippedCatalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = fuzz::FreshScratchFolder();
  SaveFile::Configure(folder, "Fuzz", "yamikin");
  fuzz::WriteFile(SaveFile::FilePath(), fuzz::Text(data, size));
  const ItemDataBase& items = fuzz::ShippedCatalogue().items;

  std::vector<std::pair<std::string, std::string>> kept;
  for (const std::string& key : SaveFile::Store().Keys()) kept.emplace_back(key, SaveFile::Store().GetString(key));
  for (const auto& [key, text] : kept) {
    // The game asks for named keys only; the save file's calls refuse an empty name by contract.
    if (key.empty()) continue;
    (void)SaveFile::GetList<nlohmann::ordered_json>(key, nullptr);
    (void)SaveFile::GetClass<nlohmann::ordered_json>(key, nullptr);
    (void)StoredItemRecords::ReadBagList(key, items);
  }
  // Saved afresh from what was kept, as the game's next save writes it.
  SaveFile::Store().Clear();
  for (const auto& [key, text] : kept) SaveFile::Store().SetString(key, text);
  if (!SaveFile::Release()) fuzz::Finding("the store could not write its file");

  std::vector<std::pair<std::string, std::string>> reread;
  for (const std::string& key : SaveFile::Store().Keys()) reread.emplace_back(key, SaveFile::Store().GetString(key));
  if (reread != kept) fuzz::Finding("the save file changed on the way back");
  SaveFile::Abandon();
  return 0;
}
