#pragma once
#include <array>

#include "state/singleton_component.h"

class GameObject;

// The library tab's panels: the first one offers the characters and the goods, then come the characters, one
// character's cleared episodes, and the goods pages. Exactly one panel is shown at a time, and every press of the
// library tab starts the library again at the first:
//
//   LibraryManager::Instance()->InitializePanels();   // back to the first panel
//   LibraryManager::Instance()->ShowPanel(LibraryManager::PanelName::ItemSelectPanel);
//
// A panel the scene does not have is skipped.
class LibraryManager : public SingletonComponent<LibraryManager> {
 public:
  enum class PanelName {
    LibrarySelectPanel = 0,
    CharacterSelectPanel = 1,
    StorySelectPanel = 2,
    ItemSelectPanel = 3,
  };

  GameObject* librarySelectPanel = nullptr;
  GameObject* characterSelectPanel = nullptr;
  GameObject* storySelectPanel = nullptr;
  GameObject* itemSelectPanelObject = nullptr;

  void InitializePanels();
  // Shows exactly the panel named and hides the other three.
  void ShowPanel(PanelName panelName);

 private:
  std::array<GameObject*, 4> Panels() const;
};
