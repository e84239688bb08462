#include "tutorial/tutrial_manager.h"

#include "state/save_store.h"

bool TutrialManager::isTutrial() const { return SaveStore::GetInt("tutrialNum", 0) < 3; }
