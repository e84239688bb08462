#pragma once
#include "catalogue/area_name.h"
#include "state/singleton_component.h"

class Area;
class AreaDataBase;

// The district the player collects in.
class AreaManager : public SingletonComponent<AreaManager> {
 public:
  const AreaDataBase* areaDataBase = nullptr;
  // None until a district is chosen or restored.
  const Area* currentArea = nullptr;
  AreaName currentAreaName = AreaName::新宿;
};
