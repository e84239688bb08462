#include "scenes/main/story_panel.h"

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "scenes/main/main_build_context.h"
#include "tutorial/tab_panel_manager.h"

namespace {

// Above the tab bar (10) and the belongings (15), below the dialogs (20).
constexpr int kSortingOrder = 18;

}  // namespace

void StoryPanel::Build(const MainBuildContext& context) {
  GameObject& screen = context.safeArea.CreateChild("Story");
  screen.StretchToParent();
  auto& layer = screen.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingLayer = "Forward";
  layer.sortingOrder = kSortingOrder;
  screen.SetActive(false);
  context.Manager<TabPanelManager>().storyCanvas = &layer;
}
