#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "market/shopping_item_button.h"

class AreaDataBase;

// The next district, for money: priceList[openedPlaceNum] (the first entry is never charged: one district is open
// from the start). Hidden for good once every district of the catalogue is open. The money bag reads priceList too.
class NewAreaItemButton : public ShoppingItemButton {
 public:
  std::vector<std::int32_t> priceList = {10,    120,   620,    1400,   2400,   6200,   11000,  19000,
                                         29000, 53000, 79000, 130000, 240000, 410000, 650000, 1100000};
  Image* areaImage = nullptr;
  const AreaDataBase* areaDataBase = nullptr;
  // The offer's caption, "{area}" standing for the next district's name ("{area}に進出" reads 渋谷に進出).
  Text* areaNameText = nullptr;
  std::string areaNameFormat = "{area}";

  void Initialize() override;
  void OpenNewPlace();

 protected:
  std::string Question() const override;
  std::string Purchase() override;

 private:
  // The name of the district the offer opens: the one at position openedPlaceNum.
  std::string NextAreaName() const;
};
