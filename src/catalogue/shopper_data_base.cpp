/*
 * Finds shoppers by a linear scan; Find builds on FindIndex, so both settle on the first of
 * duplicate entries.
 */
#include "catalogue/shopper_data_base.h"

int ShopperDataBase::FindIndex(CharacterName characterName) const {
  for (std::size_t i = 0; i < shopperLists.size(); ++i) {
    if (shopperLists[i].characterName == characterName) return static_cast<int>(i);
  }
  return -1;
}

const Shopper* ShopperDataBase::Find(CharacterName characterName) const {
  const int index = FindIndex(characterName);
  // Points into the vector itself: adding or removing entries can leave the pointer dangling.
  return index < 0 ? nullptr : &shopperLists[static_cast<std::size_t>(index)];
}
