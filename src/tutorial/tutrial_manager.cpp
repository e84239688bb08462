#include "tutorial/tutrial_manager.h"

#include "platform/log.h"
#include "state/for_cocos_user_dialog.h"
#include "state/save_store.h"

namespace {

constexpr const char* kNoticeFlag = "forCocosUserDialogShowFlag";
constexpr int kNoticeWaiting = 1;
constexpr int kNoticeShown = 2;

}  // namespace

int TutrialManager::tutrialNum() const { return SaveStore::GetInt("tutrialNum", 0); }

bool TutrialManager::isTutrial() const { return tutrialNum() < 3; }

void TutrialManager::OnStart() {
  if (SaveStore::GetInt(kNoticeFlag, 0) == kNoticeWaiting) {
    // Marked shown before it goes up: a player who quits with the notice open is not shown it again.
    SaveStore::SetInt(kNoticeFlag, kNoticeShown);
    if (forCocosUserDialog != nullptr) {
      forCocosUserDialog->Initialize();
    } else {
      Log::Error("TutrialManager: no forCocosUserDialog to show the migration notice in");
    }
  }
}
