#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/path_track.h"

class SaleBox;
class ShopperDollyCart;

// Prepares one shopper's own path before its first step: the whole path shifted up by a random 0–200, and, when
// the shopper means to shop, its third waypoint moved 80 below a filled mat picked at random. The cart walks this
// very path, so the stop edited here is the one it tests for.
class ShopperPathManager : public Component {
 public:
  PathTrack path;
  ShopperDollyCart* shopperDollyCart = nullptr;
  std::vector<SaleBox*> targetSaleBoxList;
  std::int32_t showSaleBoxNum = 0;

  static constexpr float StopBelowMat = 80.0F;
  static constexpr float MostUpwardShift = 200.0F;

  void SetPosY();
  void RoteryBuyPath();
  void SetTargetSaleBox();
  void SetSaleBoxWayPoint();

 protected:
  void OnStart() override;
};
