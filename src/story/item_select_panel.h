#pragma once
#include <cstdint>
#include <vector>

#include "platform/subscription.h"
#include "state/singleton_component.h"

class AreaDataBase;
class Button;
class ItemPage;
class PageScrollRect;
class Text;

// The library's goods: one page per district in opening order, turned with the arrow buttons or by dragging,
// with a counter "page/pages" between the arrows. The pages are filled afresh each time the panel opens:
//
//   ItemSelectPanel::Instance()->SetItemPages();
class ItemSelectPanel : public SingletonComponent<ItemSelectPanel> {
 public:
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  PageScrollRect* pageScrollRect = nullptr;
  Text* pageNumText = nullptr;
  const AreaDataBase* areaDataBase = nullptr;
  std::vector<ItemPage*> itemPageList;

  void SetItemPages();
  // The counter for the page at `pageNum` (from 0): "1/16" on the first.
  void UpdatePageText(std::int32_t pageNum);

 protected:
  void OnSingletonCreate() override;

 private:
  void PressArrow(Button* button, bool forward);
  SubscriptionBag presses_;
};
