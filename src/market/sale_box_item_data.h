#pragma once
#include <cstdint>

#include "state/save_record.h"

// What one mat holds, as the save file keeps it: {"itemId":3,"itemNum":12}; an empty mat is (-1, 0).
class SaleBoxItemData {
 public:
  std::int32_t itemId = -1;  // the goods' position in the catalogue
  std::int32_t itemNum = 0;

  SaleBoxItemData() = default;
  SaleBoxItemData(std::int32_t id, std::int32_t num) : itemId(id), itemNum(num) {}
  bool operator==(const SaleBoxItemData&) const = default;
};

YAMIKIN_SAVE_RECORD(SaleBoxItemData, itemId, itemNum)
