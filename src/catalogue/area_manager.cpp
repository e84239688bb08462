/*
 * Keeps the chosen district, its saved number and the running collection in step, and opens the
 * district buttons the player has earned. A confirmed choice goes through SetCurrentPlace, which
 * restarts collection and saves; LoadCurrentPlace brings the saved choice back without starting
 * collection. The button side reads the opened count from PlayerParameter, so that count must be
 * updated before SetPlaceButtons runs.
 */
#include "catalogue/area_manager.h"

#include <string>

#include "catalogue/area_button.h"
#include "catalogue/area_data_base.h"
#include "catalogue/item_box_view.h"
#include "catalogue/item_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "state/player_parameter.h"
#include "state/save_store.h"

const Area* AreaManager::FindArea(AreaName name) const {
  return areaDataBase != nullptr ? areaDataBase->FindArea(name) : nullptr;
}

void AreaManager::ShowHuntingPlaceView(bool activate) {
  if (huntingPlaceView != nullptr) huntingPlaceView->SetActive(activate);
  SaveStore::SetFlag("isWaitingSelectPlace", activate);
}

// Choosing the district that is already counting keeps its countdown; any other choice starts over from now.
void AreaManager::SetCurrentPlace(AreaName setAreaName) {
  ItemManager* items = ItemManager::Instance();
  if (items != nullptr && setAreaName == currentAreaName && items->remainingTime > 0) return;
  if (items != nullptr) {
    // The old round is reset and stopped while the old district is still current;
    // StartGenerateItem comes after `currentArea` is replaced, so the new round begins with the
    // new district in place.
    items->ResetItem();
    items->StopCollectionTask();
  }
  currentAreaName = setAreaName;
  currentArea = FindArea(setAreaName);
  if (itemBoxView != nullptr) itemBoxView->Initialize();
  if (items != nullptr) items->StartGenerateItem();
  SaveCurrentPlace();
}

void AreaManager::SaveCurrentPlace() { SaveStore::SetInt("currentArea", static_cast<std::int32_t>(currentAreaName)); }

void AreaManager::LoadCurrentPlace() {
  const std::int32_t stored = SaveStore::GetInt("currentArea", -1);
  if (stored < 0) return;
  // The number is kept even if the catalogue has no such district: `currentArea` is then nullptr
  // while `currentAreaName` still holds the stored value.
  currentAreaName = static_cast<AreaName>(stored);
  currentArea = FindArea(currentAreaName);
  if (currentArea == nullptr) Log::Warning("\"currentArea\": " + std::to_string(stored) + " names no district");
  if (itemBoxView != nullptr) itemBoxView->Initialize();
}

// Buttons beyond the opened ones are left as they stand: opening never closes a district again.
void AreaManager::SetPlaceButtons() {
  const PlayerParameter* player = PlayerParameter::Instance();
  const std::int32_t opened = player != nullptr ? player->openedPlaceNum.Value() : 0;
  // With 3 opened, indexes 0 to 2 are opened; a count above the number of buttons stops at the
  // last button.
  for (std::size_t i = 0; i < areaButtons.size() && static_cast<std::int32_t>(i) < opened; ++i) {
    areaButtons[i]->Open();
  }
}

void AreaManager::OpenAllPlace() {
  PlayerParameter* player = PlayerParameter::Instance();
  if (player != nullptr && areaDataBase != nullptr) {
    player->openedPlaceNum.SetValue(static_cast<std::int32_t>(areaDataBase->AreaList().size()));
  }
  SetPlaceButtons();
}
