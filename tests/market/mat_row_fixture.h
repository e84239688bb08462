#pragma once
#include <string>

#include "catalogue/item_data_base.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "scenes/main/mat_template.h"

// The row of six mats ("Market/Mat0" …) made from the game's own mat template, with their manager on `system`.
// The mat template must be registered with the engine's templates.
inline SaleBoxManager& BuildMatRow(Engine& engine, Scene& scene, GameObject& system, const ItemDataBase& items) {
  auto& mats = system.AddComponent<SaleBoxManager>();
  mats.SetExecutionOrder(-50);
  mats.itemDataBase = &items;
  GameObject& row = scene.CreateRoot("Market");
  for (int i = 0; i < 6; ++i) {
    GameObject* mat = engine.templates().Instantiate(MatTemplate::Name, row);
    mat->SetName("Mat" + std::to_string(i));
    mats.saleBoxList.push_back(mat->GetComponent<SaleBox>());
  }
  return mats;
}
