#include "state/cocos_user_check.h"

#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "state/save_store.h"

void CocosUserCheck::OnStart() {
  // Only whether the old file reads as a file matters, not what it holds: a folder of that name, a pipe or a file
  // that fails to read marks nobody.
  const std::filesystem::path oldSave = engine().dataFolder() / PreviousSaveFileName;
  if (!AtomicFile::ReadsThrough(oldSave)) return;
  if (SaveStore::GetInt("cocosUserChecked", 0) != 0) return;
  SaveStore::SetInt("cocosUserChecked", 1);
  SaveStore::SetInt("forCocosUserDialogShowFlag", 1);
  SaveStore::SetInt("money", 10000);
  SaveStore::SetInt("gem", 2000);
  SaveStore::SetInt("tutrialNum", 4);
  Log::Info("旧バージョンのユーザーを移行しました");
}
