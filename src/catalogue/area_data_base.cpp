/*
 * Finds districts by scanning in list order; FindArea's pointer refers into `areaList`, so a
 * change to that vector can invalidate it.
 */
#include "catalogue/area_data_base.h"

const Area* AreaDataBase::FindArea(AreaName areaName) const {
  const int index = AreaIndex(areaName);
  return index < 0 ? nullptr : &areaList[static_cast<std::size_t>(index)];
}

int AreaDataBase::AreaIndex(AreaName areaName) const {
  for (std::size_t i = 0; i < areaList.size(); ++i) {
    if (areaList[i].AreaName() == areaName) return static_cast<int>(i);
  }
  return -1;
}
