/*
 * Wipes the store first, so that the tutorial number written afterwards survives.
 */
#include "state/zem_debug.h"

#include "state/save_store.h"

void ZemDebug::CanPlayAllStages() {
  SaveStore::DeleteAll();
  SaveStore::SetInt("tutrialNum", 4);
}
