#pragma once
#include <string>
#include <vector>

#include "platform/subscription.h"
#include "state/singleton_component.h"

class Canvas;
class Image;
class Toggle;

// The tab bar along the bottom of the game screen: 0 the collection ("Hunting"), 1 the market ("Sale"), 2 the
// shop, 3 the library. The toggles are one group, so switching one on switches the one in view off; which screen
// each tab shows is wired by the scene. This manager reacts to the switches (the tab in view cannot be pressed
// again, a tap sound and a punch of the tab, the market's waiting announcements, the collection screen's sorting
// layer, the library back on its first panel at every press of its tab), tells other managers which screen is in
// view, and lets the tutorial decide which tabs take touches.
//   if (TabPanelManager::Instance()->isSaleScene()) DialogManager::Instance()->DequeueDialogQueue();
//   TabPanelManager::Instance()->ActivateRaycastTarget(0);  // only the collection tab answers the finger
class TabPanelManager : public SingletonComponent<TabPanelManager> {
 public:
  static constexpr int kHuntingTab = 0;
  static constexpr int kSaleTab = 1;
  static constexpr int kShopTab = 2;
  static constexpr int kLibraryTab = 3;

  // The tabs, by index.
  std::vector<Toggle*> toggle;
  // Each tab's touch area, parallel to `toggle`.
  std::vector<Image*> toggleImages;
  // The collection screen: drawn in front of the rest while it is in view, behind it while the market is.
  Canvas* huntingCanvas = nullptr;
  // Screens drawn over the market; while either is shown the market is not what the player sees. A screen the
  // scene does not have counts as never shown.
  Canvas* storyCanvas = nullptr;
  Canvas* gemShopCanvas = nullptr;
  Canvas* libraryCanvas = nullptr;
  // The collection tab may still sound its fanfare for the collection result that is waiting.
  bool fanfaleFlg = true;

  bool isHuntingScene() const;
  bool isSaleScene() const;
  // Only tab `toggleNum` takes touches (the tutorial points at it).
  void ActivateRaycastTarget(int toggleNum);
  void ActivateAllRaycastTarget(bool isActivate);
  // "Hunting" brings the collection screen to the front, "Sale" puts it behind; any other name does nothing.
  void SetLayerDefaultAndBehind(const std::string& canvasName);

 protected:
  void OnStart() override;

 private:
  Toggle* Tab(int index) const;
  bool IsOn(int index) const;
  void OnTabValue(int index, bool isOn);
  void OnHuntingTab(bool isOn);
  void OnSaleTab(bool isOn);
  void OnLaterSwitch(int index, bool isOn);

  SubscriptionBag reactions_;
};
