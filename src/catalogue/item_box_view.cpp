/*
 * Writes the current district's name into the caption and then activates the view's object, which
 * happens even when the caption or the area manager is missing.
 */
#include "catalogue/item_box_view.h"

#include <string>

#include "catalogue/area_manager.h"
#include "catalogue/area_name.h"
#include "platform/game_object.h"
#include "platform/text.h"

void ItemBoxView::Initialize() {
  const AreaManager* areas = AreaManager::Instance();
  if (placeCaptionText != nullptr && areas != nullptr) placeCaptionText->SetText(std::string(AreaNameText(areas->currentAreaName)));
  gameObject().SetActive(true);
}
