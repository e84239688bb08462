/*
 * Checks how districts are locked, opened, chosen and stored, seen through the district buttons
 * and the one dialog they share. SetUp hands the base fixture a build step that makes a button for
 * each entry of the area list and wires it to the dialog. Progress and choice live in SaveStore,
 * so a test seeds values there before Start or LoadCurrentPlace, or reads them back after an
 * action.
 */
#include "catalogue/area_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/area_button.h"
#include "catalogue/area_select_dialog.h"
#include "catalogue/item_scene_fixture.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/main/area_button_template.h"
#include "scenes/ui_builder.h"

namespace {

// The sixteen district buttons and the question they open (its yes and no buttons, name, time and picture).
class AreaManagerTest : public ItemSceneTest {
 protected:
  void SetUp() override {
    ItemSceneTest::SetUp();
    // The template has to be registered before the build step below asks for it by name.
    engine.templates().Register(AreaButtonTemplate::Name, &AreaButtonTemplate::Build);
    // Only stored here; it needs a Scene, so it runs later, when one is built, and uses the area
    // list as it is then.
    extraBuild = [this](Scene& scene, GameObject&) {
      GameObject& view = scene.CreateRoot("HuntingPlace");
      GameObject& window = scene.CreateRoot("AreaSelectDialog");
      auto& dialog = window.AddComponent<AreaSelectDialog>();
      // The order counts: buttons[0] is yes and buttons[1] is no, and the tests press them by
      // index.
      dialog.buttons = {&window.CreateChild("Yes").AddComponent<Button>(),
                        &window.CreateChild("No").AddComponent<Button>()};
      dialog.areaNameText = &window.CreateChild("Name").AddComponent<Text>();
      dialog.timeText = &window.CreateChild("Time").AddComponent<Text>();
      dialog.areaImage = &window.CreateChild("Picture").AddComponent<Image>();
      // Hidden from the start, so an active dialog in a test means that a district button opened
      // it.
      window.SetActive(false);
      AreaManager& manager = *scene.Find<AreaManager>();
      manager.huntingPlaceView = &view;
      for (const Area& area : this->areas.areaList) {
        GameObject* copy = engine.templates().Instantiate(AreaButtonTemplate::Name, view);
        auto* button = copy->GetComponent<AreaButton>();
        button->areaName = area.AreaName();
        button->areaDataBase = &this->areas;
        button->areaSelectDialog = &dialog;
        // Added in list order, so District(i) and areas.areaList[i] are the same district.
        manager.areaButtons.push_back(button);
      }
    };
  }
  AreaButton& District(std::size_t i) { return *Areas().areaButtons[i]; }
  // Both signs have to agree: the button can be pressed and the lock cover is hidden. A button
  // showing only one of them counts as closed.
  bool IsOpen(std::size_t i) { return District(i).areaSelectButton->interactable && !District(i).lockCover->activeSelf(); }
  AreaSelectDialog& Dialog() { return *engine.scenes().Find<AreaSelectDialog>(); }
};

}  // namespace

TEST_F(AreaManagerTest, ButtonsShowTheirDistrictAndOpenAsTheDistrictsAreOpened) {
  // The stored number is a count and not a position: 3 opens the positions 0, 1 and 2, so 六本木 at
  // position 3 is still locked.
  SaveStore::SetInt("openedPlace", 3);
  Start();
  struct Case {
    std::size_t position;
    const char* name;
    const char* time;
  };
  const Case cases[] = {{0, "新宿", "0分30秒"}, {3, "六本木", "2分0秒"}, {15, "横須賀", "8分0秒"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(District(c.position).areaText->text, c.name);
    EXPECT_EQ(District(c.position).timeText->text, c.time);
    EXPECT_EQ(District(c.position).areaImage->sprite, areas.areaList[c.position].AreaButtonSprite());
  }
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(IsOpen(i), i < 3) << i;

  Areas().OpenAllPlace();
  for (std::size_t i = 0; i < 16; ++i) EXPECT_TRUE(IsOpen(i)) << i;
  EXPECT_EQ(SaveStore::GetInt("openedPlace", 0), 16);
}

TEST_F(AreaManagerTest, AnOpenDistrictIsOfferedAndConfirmingItEmptiesTheBagAndIsStoredForTheNextStart) {
  Start();
  // Something has to be in the bag first, or finding it empty after the confirmation would prove
  // nothing.
  Items().GenerateItem(watch, false);
  // A locked district offers nothing.
  District(1).areaSelectButton->SimulateClick();
  EXPECT_FALSE(Dialog().gameObject().activeSelf());
  Areas().OpenAllPlace();
  District(1).areaSelectButton->SimulateClick();
  ASSERT_TRUE(Dialog().gameObject().activeSelf());
  EXPECT_EQ(Dialog().areaNameText->text, "渋谷");
  EXPECT_EQ(Dialog().timeText->text, "1分0秒");
  EXPECT_EQ(Dialog().areaImage->sprite, areas.areaList[1].AreaButtonSprite());

  Dialog().buttons[0]->SimulatePress();
  EXPECT_EQ(Areas().currentAreaName, AreaName::渋谷);
  EXPECT_EQ(Areas().currentArea, &areas.areaList[1]);
  EXPECT_TRUE(Items().currentInBoxItemList.empty());
  // 渋谷 stands at position 1. The fallback of −1 would show that nothing was stored.
  EXPECT_EQ(SaveStore::GetInt("currentArea", -1), 1);
  Areas().ShowHuntingPlaceView(false);
  EXPECT_FALSE(Areas().huntingPlaceView->activeSelf());
  EXPECT_EQ(SaveStore::GetInt("isWaitingSelectPlace", -1), 0);

  Restart();
  EXPECT_EQ(Areas().currentArea, nullptr) << "restored only when asked";
  Areas().LoadCurrentPlace();
  EXPECT_EQ(Areas().currentAreaName, AreaName::渋谷);
  EXPECT_EQ(Areas().currentArea, &areas.areaList[1]);
}

TEST_F(AreaManagerTest, AStoredDistrictThatIsNoneLeavesNoCurrentDistrict) {
  // One number below and one above the positions 0 to 15. Neither may be used as an index into the
  // list.
  for (const int stored : {-1, 99}) {
    SCOPED_TRACE(stored);
    SaveStore::SetInt("currentArea", stored);
    Start();
    Areas().LoadCurrentPlace();
    EXPECT_EQ(Areas().currentArea, nullptr);
  }
  EXPECT_TRUE(log.Contains("\"currentArea\": 99 names no district"));
}
