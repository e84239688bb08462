#pragma once
#include <cstdint>
#include <vector>

#include "market/shopping_item_button.h"

// One more selling mat, for money: priceList[saleBoxNum], read from the mats the player starts with on. Hidden for
// good once every mat of the market's row is owned.
class NewItemBoxButton : public ShoppingItemButton {
 public:
  std::vector<std::int32_t> priceList = {0, 5, 920, 14000, 110000, 310000, 910000};

  void Initialize() override;
  void OpenNewSaleBox();

 protected:
  std::string Question() const override { return "ござを追加しますか？"; }
  std::string Purchase() override;
};
