#pragma once
#include <string>
#include <vector>

#include "platform/subscription.h"
#include "state/singleton_component.h"

class BelongingItemButton;
class Button;
class GameObject;
class SaleBox;

// The belongings view: the panel that slides up from the bottom edge and lists the goods the player holds, one
// entry per kind, to lay on the mat the player tapped (`selectingSaleBox`):
//
//   BelongingViewManager::Instance()->selectingSaleBox = mat;
//   BelongingViewManager::Instance()->OpenBelongingView();
//
// The entries follow the bag: every change of a held count rebuilds them all, whether the panel is shown or not.
// Auto-select empties every shown mat into the bag and then fills the mats in row order, each with the stack worth
// the most of what is left.
class BelongingViewManager : public SingletonComponent<BelongingViewManager> {
 public:
  static constexpr double SlideSeconds = 0.2;

  GameObject* belongingView = nullptr;
  // The template name of one entry.
  std::string belongingItemButton;
  GameObject* belongingItemView = nullptr;
  // In the order of the bag's map; the container shows them the other way round.
  std::vector<BelongingItemButton*> belongingItemButtons;
  SaleBox* selectingSaleBox = nullptr;
  std::vector<BelongingItemButton*> orderedButtonList;
  Button* autoSelectButton = nullptr;
  Button* closeButton = nullptr;

  void OpenBelongingView();
  void CloseBelongingView();
  void UpdateBelongingItemButton();
  void DeleteAllBelongingItemButtons();
  void InstantiateAllBelongingItemButtons();
  void AutoSelectItemToSaleBox();

 protected:
  void OnSingletonCreate() override;

 private:
  // The panel's vertical world position while it waits out of sight: half a screen below the bottom edge.
  float HiddenY() const;
  void SortButtons();

  SubscriptionBag subscriptions_;
};
