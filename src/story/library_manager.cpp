#include "story/library_manager.h"

#include <cstddef>

#include "platform/game_object.h"

std::array<GameObject*, 4> LibraryManager::Panels() const {
  return {librarySelectPanel, characterSelectPanel, storySelectPanel, itemSelectPanelObject};
}

void LibraryManager::InitializePanels() { ShowPanel(PanelName::LibrarySelectPanel); }

void LibraryManager::ShowPanel(PanelName panelName) {
  const std::array<GameObject*, 4> panels = Panels();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (panels[i] != nullptr) panels[i]->SetActive(static_cast<std::size_t>(panelName) == i);
  }
}
