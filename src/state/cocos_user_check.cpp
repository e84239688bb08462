#include "state/cocos_user_check.h"

#include <fstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "state/save_store.h"

void CocosUserCheck::OnStart() {
  // Only whether the old file can be opened for reading matters.
  const std::filesystem::path oldSave = engine().dataFolder() / PreviousSaveFileName;
  std::ifstream probe(oldSave, std::ios::binary);
  if (!probe.is_open()) return;
  if (SaveStore::GetInt("cocosUserChecked", 0) != 0) return;
  SaveStore::SetInt("cocosUserChecked", 1);
  SaveStore::SetInt("forCocosUserDialogShowFlag", 1);
  SaveStore::SetInt("money", 10000);
  SaveStore::SetInt("gem", 2000);
  SaveStore::SetInt("tutrialNum", 4);
  Log::Info("旧バージョンのユーザーを移行しました");
}
