#pragma once
#include <vector>

#include "catalogue/area.h"

// The districts in opening order. A district's position fixes its collection time and when it can be opened.
class AreaDataBase {
 public:
  std::vector<Area> areaList;

  const std::vector<Area>& AreaList() const { return areaList; }
  // The first district record of that name, or nullptr.
  const Area* FindArea(AreaName areaName) const;
  // Position of the first record of that name, −1 when absent.
  int AreaIndex(AreaName areaName) const;
};
