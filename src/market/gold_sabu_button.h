#pragma once
#include <cstdint>

#include "market/shopping_item_button.h"

// The golden figure, for fingers: every later sale earns twice. Shown exactly while the sale factor is 1.
class GoldSabuButton : public ShoppingItemButton {
 public:
  static constexpr std::int32_t Price = 90;

  void Initialize() override;
  void MultiplySalesValue();

 protected:
  bool PaysWithGem() const override { return true; }
  std::string Question() const override { return "ゴールデン・サブちゃん\nを購入しますか？"; }
  std::string Purchase() override;
};
