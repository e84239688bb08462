#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "catalogue/area_data_base.h"
#include "catalogue/area_manager.h"
#include "catalogue/item_box.h"
#include "catalogue/item_data_base.h"
#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "presentation/input_manager.h"
#include "scenes/main/bag_cell_template.h"
#include "scenes/main/empty_cell_template.h"
#include "scenes/main/item_cell_template.h"
#include "state/player_parameter.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"
#include "tutorial/tutrial_manager.h"

// A game scene with what the goods' bookkeeping, the bag, the mats and the districts touch: the finger flag, the
// tutorial flag, the counters (a bag of 5 cells at every level), the announcement queue, the district and goods
// managers, and the bag with the game's own cell templates. Goods: "tshirt1" and "liquor1" of 新宿 (sales goal 3),
// "watch1" of 渋谷 (goal 5); the sixteen districts in enumeration order.
class ItemSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
    SaveFile::Configure(folder / "data", "Zem", "yamikin");
    SaveStore::SetInt("tutrialNum", 4);
    tshirt = AddItem("tshirt1", "Tシャツ", AreaName::新宿, 3);
    liquor = AddItem("liquor1", "缶チューハイ", AreaName::新宿, 3);
    watch = AddItem("watch1", "腕時計", AreaName::渋谷, 5);
    for (AreaName name : AllAreaNames()) {
      Area area;
      area.areaName = name;
      area.areaButtonSprite = "area_" + std::to_string(static_cast<int>(name));
      area.itemProvability = {1, 1, 1, 1, 1, 1};
      areas.areaList.push_back(area);
    }
    engine.SetDataFolder(folder.Path());
    engine.templates().Register(ItemCellTemplate::Name, &ItemCellTemplate::Build);
    engine.templates().Register(EmptyCellTemplate::Name, &EmptyCellTemplate::Build);
    engine.templates().Register(BagCellTemplate::Name, &BagCellTemplate::Build);
    engine.scenes().Register("Main", [this](Scene& scene) { Build(scene); });
  }
  void TearDown() override {
    SaveFile::Release();
    SaveStore::Use(nullptr);
  }

  const Item* AddItem(const std::string& asset, const std::string& name, AreaName area, std::int32_t goal) {
    Item item;
    item.assetName = asset;
    item.itemName = name;
    item.itemSprite = "item_" + asset;
    item.areaName = area;
    item.value = 5;
    item.salesGoal = goal;
    return items.Add(item);
  }

  void Build(Scene& scene) {
    GameObject& system = scene.CreateRoot("System");
    system.AddComponent<InputManager>().SetExecutionOrder(-100);
    system.AddComponent<TutrialManager>().SetExecutionOrder(-90);
    auto& p = system.AddComponent<PlayerParameter>();
    p.SetExecutionOrder(-80);
    p.initialSaleBoxNum = 3;
    p.initialSaleBoxCapacity = 10;
    p.initialCapacityOfItemBox = 5;
    p.maxCapacityOfItemBox = 5;
    p.getItemYield.SetValue(1);
    auto& itemManager = system.AddComponent<ItemManager>();
    itemManager.SetExecutionOrder(-70);
    itemManager.itemDataBase = &items;
    itemManager.itemBoxCellTemplate = BagCellTemplate::Name;
    auto& areaManager = system.AddComponent<AreaManager>();
    areaManager.SetExecutionOrder(-60);
    areaManager.areaDataBase = &areas;
    itemManager.areaManager = &areaManager;
    system.AddComponent<DialogManager>().itemDataBase = &items;
    GameObject& bag = scene.CreateRoot("Bag");
    itemManager.itemBoxCells = &bag.CreateChild("Cells");
    itemManager.itemBox = &bag.CreateChild("Items");
    itemManager.itemBox->AddComponent<ItemBox>();
    if (extraBuild) extraBuild(scene, system);
  }

  // Loads the scene (again) and runs its first frame: every start step.
  void Start() {
    engine.scenes().LoadSceneNow("Main");
    engine.Step(1.0 / 60);
  }
  // The app quits and starts again: the save file is written and read back from disk.
  void Restart() {
    SaveStore::Flush();
    SaveFile::Release();
    Start();
  }
  ItemManager& Items() { return *engine.scenes().Find<ItemManager>(); }
  PlayerParameter& Player() { return *engine.scenes().Find<PlayerParameter>(); }
  DialogManager& Dialogs() { return *engine.scenes().Find<DialogManager>(); }
  InputManager& Input() { return *engine.scenes().Find<InputManager>(); }
  AreaManager& Areas() { return *engine.scenes().Find<AreaManager>(); }

  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  ItemDataBase items;
  AreaDataBase areas;
  const Item* tshirt = nullptr;
  const Item* liquor = nullptr;
  const Item* watch = nullptr;
  // More of the scene, for the mats and the districts.
  std::function<void(Scene&, GameObject& system)> extraBuild;
  RecordingLogSink log;
  ScopedLogSink logScope{log};
  Engine engine;
};
