#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalogue/item_scene_fixture.h"
#include "market/mat_row_fixture.h"
#include "market/belonging_item_button.h"
#include "platform/button.h"
#include "market/belonging_view_manager.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "scenes/main/belonging_item_button_template.h"
#include "scenes/main/mat_template.h"

// The goods' scene with a row of six mats (the player owning three) and the belongings view: its panel, the
// container of entries and the game's own entry template.
class BelongingsSceneTest : public ItemSceneTest {
 protected:
  void SetUp() override {
    ItemSceneTest::SetUp();
    engine.templates().Register(MatTemplate::Name, &MatTemplate::Build);
    engine.templates().Register(BelongingItemButtonTemplate::Name, &BelongingItemButtonTemplate::Build);
    extraBuild = [this](Scene& scene, GameObject& system) {
      BuildMatRow(engine, scene, system, items);
      auto& view = system.AddComponent<BelongingViewManager>();
      view.SetExecutionOrder(-40);
      GameObject& panel = scene.CreateRoot("Belongings");
      panel.AnchorAt({0.5f, 0.0f}, {720, 800});
      panel.pivot = {0.5f, 0.0f};
      view.belongingView = &panel;
      view.belongingItemView = &panel.CreateChild("Content");
      view.belongingItemButton = BelongingItemButtonTemplate::Name;
      view.autoSelectButton = &panel.CreateChild("AutoSelect").AddComponent<Button>();
      view.closeButton = &panel.CreateChild("Close").AddComponent<Button>();
      panel.SetActive(false);
      if (moreBuild) moreBuild(scene, system);
    };
  }

  SaleBoxManager& Mats() { return *engine.scenes().Find<SaleBoxManager>(); }
  BelongingViewManager& View() { return *engine.scenes().Find<BelongingViewManager>(); }
  SaleBox& Mat(std::size_t i) { return *Mats().saleBoxList[i]; }
  // Lays the records on the mats as a restore does.
  void Lay(const std::vector<SaleBoxItemData>& records) {
    Mats().saleBoxItemDatas = records;
    Mats().UpdateSaleBoxContents();
  }
  void Frame() { engine.Step(1.0 / 60); }

  std::function<void(Scene&, GameObject& system)> moreBuild;
};
