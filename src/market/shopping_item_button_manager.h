#pragma once
#include <vector>

#include "state/singleton_component.h"

class AddCapacityOfItemBoxButton;
class GoldSabuButton;
class NewAreaItemButton;
class NewCollecterButton;
class NewItemBoxButton;
class OmamoriButton;
class ShoppingItemButton;

// The six offers of the upgrade shop, and which of them take taps. The tutorial's lesson on mats lets only the
// mat offer take them and gives the others back when it ends:
//   ShoppingItemButtonManager::Instance()->SetTutrialRaycastMode();   // the others show but ignore taps
//   ShoppingItemButtonManager::Instance()->SetNormalRaycastMode();
class ShoppingItemButtonManager : public SingletonComponent<ShoppingItemButtonManager> {
 public:
  NewAreaItemButton* newAreaItemButton = nullptr;
  NewCollecterButton* newCollecterButton = nullptr;
  NewItemBoxButton* newItemBoxButton = nullptr;
  AddCapacityOfItemBoxButton* addCapacityOfItemBoxButton = nullptr;
  GoldSabuButton* goldSabuButton = nullptr;
  OmamoriButton* omamoriButton = nullptr;

  void SetTutrialRaycastMode();
  void SetNormalRaycastMode();

  // The six in shop order; a field the scene left empty is left out.
  std::vector<ShoppingItemButton*> Buttons() const;
};
