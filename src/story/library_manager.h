#pragma once
#include <array>
#include <vector>

#include "platform/subscription.h"
#include "state/singleton_component.h"

class Button;
class CharacterSelectButton;
class GameObject;
class ItemSelectPanel;

// The library tab's panels: the first one offers the characters and the goods, then come the characters, one
// character's cleared episodes, and the goods pages. Exactly one panel is shown at a time, and every press of the
// library tab starts the library again at the first:
//
//   LibraryManager::Instance()->InitializePanels();   // back to the first panel
//   LibraryManager::Instance()->ShowPanel(LibraryManager::PanelName::ItemSelectPanel);
//
// A panel the scene does not have is skipped. A character's card opens for a tap once the character's first episode
// is cleared; the goods pages are filled afresh each time they are opened.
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
  // On the first panel: open the characters, open the goods.
  Button* character = nullptr;
  Button* item = nullptr;
  std::vector<CharacterSelectButton*> characterSelectButton;
  ItemSelectPanel* itemSelectPanel = nullptr;
  // Back from the characters and from the goods to the first panel.
  Button* characterBackButton = nullptr;
  Button* itemBackButton = nullptr;

  void InitializePanels();
  // Shows exactly the panel named and hides the other three.
  void ShowPanel(PanelName panelName);
  // Opens the card of every character with at least one cleared episode.
  void InitializeCharacterSelectButtons();
  void ShowCharacterSelectPanel();
  void ShowItemPanel();

 protected:
  void OnStart() override;

 private:
  std::array<GameObject*, 4> Panels() const;
  SubscriptionBag presses_;
};
