/*
 * Gathers the offer pointers into one list of their common base and sets tap-taking across it, so
 * both modes pass over a field the scene left empty.
 */
#include "market/shopping_item_button_manager.h"

#include "market/add_capacity_of_item_box_button.h"
#include "market/gold_sabu_button.h"
#include "market/new_area_item_button.h"
#include "market/new_collecter_button.h"
#include "market/new_item_box_button.h"
#include "market/omamori_button.h"

std::vector<ShoppingItemButton*> ShoppingItemButtonManager::Buttons() const {
  std::vector<ShoppingItemButton*> all;
  // The casts give the braced list a single element type, and they need the full class definitions
  // included above.
  for (ShoppingItemButton* button :
       {static_cast<ShoppingItemButton*>(newAreaItemButton), static_cast<ShoppingItemButton*>(newCollecterButton),
        static_cast<ShoppingItemButton*>(newItemBoxButton), static_cast<ShoppingItemButton*>(addCapacityOfItemBoxButton),
        static_cast<ShoppingItemButton*>(goldSabuButton), static_cast<ShoppingItemButton*>(omamoriButton)}) {
    if (button != nullptr) all.push_back(button);
  }
  return all;
}

void ShoppingItemButtonManager::SetTutrialRaycastMode() {
  for (ShoppingItemButton* button : Buttons()) {
    // A null newItemBoxButton equals no listed button, so then every offer stops taking taps.
    button->SetRaycastTarget(button == static_cast<ShoppingItemButton*>(newItemBoxButton));
  }
}

void ShoppingItemButtonManager::SetNormalRaycastMode() {
  for (ShoppingItemButton* button : Buttons()) button->SetRaycastTarget(true);
}
