#pragma once
#include <vector>

#include "catalogue/shopper.h"

class ShopperDataBase {
 public:
  std::vector<Shopper> shopperLists;

  const std::vector<Shopper>& ShopperLists() const { return shopperLists; }
  // Position of the first entry of that character, −1 when absent.
  int FindIndex(CharacterName characterName) const;
  const Shopper* Find(CharacterName characterName) const;
};
