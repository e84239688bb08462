/*
 * Switches the library between its panels and connects the buttons that do so. Each press handler
 * sets up or shows its panel and then plays the tap sound. ShowPanel does the switching for all of
 * them, through the array that Panels builds from the four panel pointers.
 */
#include "story/library_manager.h"

#include <cstddef>

#include "platform/button.h"
#include "platform/game_object.h"
#include "presentation/sound_manager.h"
#include "story/character_select_button.h"
#include "story/item_select_panel.h"
#include "story/story_manager.h"

namespace {

void PlayTapSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(0);
}

}  // namespace

// The order here must match the values of PanelName, since ShowPanel compares an enum value with
// an index in this array.
std::array<GameObject*, 4> LibraryManager::Panels() const {
  return {librarySelectPanel, characterSelectPanel, storySelectPanel, itemSelectPanelObject};
}

void LibraryManager::InitializePanels() { ShowPanel(PanelName::LibrarySelectPanel); }

void LibraryManager::ShowPanel(PanelName panelName) {
  const std::array<GameObject*, 4> panels = Panels();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    // For ItemSelectPanel, which is 3, index 3 is switched on and 0 to 2 are switched off.
    if (panels[i] != nullptr) panels[i]->SetActive(static_cast<std::size_t>(panelName) == i);
  }
}

void LibraryManager::InitializeCharacterSelectButtons() {
  const StoryManager* story = StoryManager::Instance();
  if (story == nullptr) return;
  for (CharacterSelectButton* button : characterSelectButton) {
    // A character with no cleared episode is passed over: its card is left as it stands, not
    // closed here.
    if (button != nullptr && story->GetIndividualStoryNumber(button->characterName) > 0) button->SetInteractable();
  }
}

void LibraryManager::ShowCharacterSelectPanel() {
  InitializeCharacterSelectButtons();
  ShowPanel(PanelName::CharacterSelectPanel);
}

void LibraryManager::ShowItemPanel() {
  ShowPanel(PanelName::ItemSelectPanel);
  if (itemSelectPanel != nullptr) itemSelectPanel->SetItemPages();
}

void LibraryManager::OnStart() {
  if (character != nullptr) {
    presses_.Add(character->onPress.Subscribe([this] {
      InitializeCharacterSelectButtons();
      ShowPanel(PanelName::CharacterSelectPanel);
      PlayTapSound();
    }));
  }
  if (item != nullptr) {
    presses_.Add(item->onPress.Subscribe([this] {
      ShowItemPanel();
      PlayTapSound();
    }));
  }
  // Both back buttons lead to the same place, so they share one handler; either may be absent.
  for (Button* back : {characterBackButton, itemBackButton}) {
    if (back == nullptr) continue;
    presses_.Add(back->onPress.Subscribe([this] {
      InitializePanels();
      PlayTapSound();
    }));
  }
}
