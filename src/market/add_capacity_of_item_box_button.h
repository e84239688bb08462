#pragma once
#include <cstdint>
#include <vector>

#include "market/shopping_item_button.h"

// A larger bag, for money: priceList[capacityLevel], labelled in plain digits. Hidden for good as soon as the bag
// has reached its largest capacity, whatever prices are left. The list is a scene value; these are its defaults.
class AddCapacityOfItemBoxButton : public ShoppingItemButton {
 public:
  std::vector<std::int32_t> priceList = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};

  void Initialize() override;

 protected:
  std::string Question() const override { return "かばんの容量を\n拡張しますか？"; }
  // The level goes up first, then the money is paid.
  std::string Purchase() override;
};
