#pragma once
#include <cstdint>

#include "platform/component.h"

class PathTrack;
class SaleBox;
class ShopperController;
class ShopperPathManager;

// Walks one shopper along its path every frame, stands it at its mat for `initialBuyTime` seconds, makes the
// purchase and removes the shopper at the path's end. Walking distance is counted in units of `unitLength`
// logical units (speeds and the stop window are in those units); the speed and the two chances are read from
// ShopperManager at the moment of use, so a fever changes them for shoppers already walking.
class ShopperDollyCart : public Component {
 public:
  enum class PositionUnits { Distance };

  PathTrack* m_Path = nullptr;
  PositionUnits m_PositionUnits = PositionUnits::Distance;
  float m_Position = 0.0F;
  bool buyFlag = false;
  bool isBuying = false;
  float buyTime = 0.0F;
  float initialBuyTime = 1.0F;
  ShopperPathManager* shopperPathManager = nullptr;
  ShopperController* shopperController = nullptr;
  std::int32_t numOfStopPoint = 0;
  SaleBox* targetSaleBox = nullptr;
  float unitLength = 100.0F;

  // The stop starts when the shopper comes this close to the stop point, in walking units.
  static constexpr float StopWindow = 0.05F;

  bool existNextTargetSaleBox() const;
  void SetCartPosition(float distanceAlongPath);
  void BuyItem();
  void SetNextTargetSaleBox();
  void StopToBuy();

 protected:
  void OnFrame() override;
};
