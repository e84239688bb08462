#include "scenes/main/library_panel.h"

#include "platform/game_object.h"
#include "scenes/main/main_build_context.h"
#include "story/library_manager.h"
#include "tutorial/tab_panel_manager.h"

namespace {

GameObject& Panel(GameObject& screen, const char* name) {
  GameObject& panel = screen.CreateChild(name);
  panel.StretchToParent();
  return panel;
}

}  // namespace

void LibraryPanel::Build(const MainBuildContext& context) {
  GameObject& screen = context.Screen(TabPanelManager::kLibraryTab);
  auto& library = context.Manager<LibraryManager>();
  library.librarySelectPanel = &Panel(screen, "LibrarySelectPanel");
  library.characterSelectPanel = &Panel(screen, "CharacterSelectPanel");
  library.storySelectPanel = &Panel(screen, "StorySelectPanel");
  library.itemSelectPanelObject = &Panel(screen, "ItemSelectPanel");
  library.InitializePanels();
}
