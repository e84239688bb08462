#pragma once
#include "state/singleton_component.h"

// The queue of announcements shown one at a time in the market: the offline sales, the rewards of reached sales
// goals and the store-review request.
class DialogManager : public SingletonComponent<DialogManager> {
 public:
  // Shows the next waiting announcement, if any, while the market is in view.
  void DequeueDialogQueue();
};
