/*
 * Joins a two-line name by dropping its line breaks.
 */
#include "catalogue/item.h"

std::string Item::ItemNameOneLine() const {
  std::string joined;
  joined.reserve(itemName.size());
  for (const char c : itemName) {
    if (c != '\n') joined.push_back(c);
  }
  return joined;
}
