#include "goals/dialog_manager.h"

// Nothing is queued yet: the announcements arrive with the sales goals and the offline sales.
void DialogManager::DequeueDialogQueue() {}
