#pragma once
#include <vector>

#include "catalogue/area_name.h"
#include "state/singleton_component.h"

class Area;
class AreaButton;
class AreaDataBase;
class GameObject;
class ItemBoxView;

// The district the player collects in, stored under "currentArea" (its AreaName value; absent or −1 when none was
// ever chosen), and the district selection view, whose being shown is stored under "isWaitingSelectPlace" (1 or 0).
//
//   AreaManager::Instance()->SetCurrentPlace(AreaName::渋谷);   // the player confirmed 渋谷
//
// The first `openedPlaceNum` district buttons are open; the rest stay locked until the player opens them.
class AreaManager : public SingletonComponent<AreaManager> {
 public:
  const AreaDataBase* areaDataBase = nullptr;
  // None until a district is chosen or restored.
  const Area* currentArea = nullptr;
  AreaName currentAreaName = AreaName::新宿;
  // In the order of the district catalogue.
  std::vector<AreaButton*> areaButtons;
  GameObject* huntingPlaceView = nullptr;
  // The collection screen's caption, refreshed whenever the district changes.
  ItemBoxView* itemBoxView = nullptr;

  void ShowHuntingPlaceView(bool activate);
  void SetCurrentPlace(AreaName setAreaName);
  void SaveCurrentPlace();
  void LoadCurrentPlace();
  void SetPlaceButtons();
  // Debug: every district open.
  void OpenAllPlace();

 private:
  const Area* FindArea(AreaName name) const;
};
