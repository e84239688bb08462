#pragma once
#include <cstdint>

#include "market/shopping_item_button.h"

// The lucky charm, for fingers: it changes the odds of the collection lottery. Shown exactly while not owned.
class OmamoriButton : public ShoppingItemButton {
 public:
  static constexpr std::int32_t Price = 90;

  void Initialize() override;
  void BuyOmamori();

 protected:
  bool PaysWithGem() const override { return true; }
  std::string Question() const override { return "開運のお守り\nを購入しますか？"; }
  std::string Purchase() override;
};
