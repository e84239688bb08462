#pragma once
#include <cstdint>
#include <vector>

#include "market/shopping_item_button.h"

class CollecterDataBase;

// One more collector, for money: priceList[numOfCollector] (one collector works from the start). Hidden for good
// once the player has as many collectors as the catalogue lists. The picture is the collector to be hired.
class NewCollecterButton : public ShoppingItemButton {
 public:
  std::vector<std::int32_t> priceList = {0, 220, 3600, 38000, 190000, 540000};
  Image* collecterImage = nullptr;
  const CollecterDataBase* collecterDataBase = nullptr;

  void Initialize() override;
  void AddNewCollecter();

 protected:
  std::string Question() const override { return "取り立て人を追加しますか？"; }
  std::string Purchase() override;
};
