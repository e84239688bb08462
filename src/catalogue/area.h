#pragma once
#include <string>
#include <vector>

#include "catalogue/area_name.h"

// One district: which one it is, its pictures and its lottery weights. Entry 0 of `itemProvability` weighs the
// highest rarity, the last entry rarity 1.
class Area {
 public:
  ::AreaName areaName = ::AreaName::新宿;
  std::string areaButtonSprite;
  std::string areaImageSprite;
  std::vector<float> itemProvability;

  ::AreaName AreaName() const { return areaName; }
  const std::string& AreaButtonSprite() const { return areaButtonSprite; }
  const std::string& AreaImageSprite() const { return areaImageSprite; }
  const std::vector<float>& ItemProvability() const { return itemProvability; }
};
