#pragma once
#include <vector>

#include "catalogue/area_name.h"
#include "platform/component.h"

class ItemDataBase;
class ItemSelectButton;
class Text;

// One district's page of the library's goods: its name and a cell for each of its goods, in catalogue order.
// Cells beyond the district's goods stay hidden.
class ItemPage : public Component {
 public:
  const ItemDataBase* itemDataBase = nullptr;
  AreaName areaName = AreaName::新宿;
  Text* areaText = nullptr;
  std::vector<ItemSelectButton*> itemSelectButtonList;

  void Initialize(AreaName setAreaName);
};
