#pragma once
#include "catalogue/character_name.h"
#include "platform/component.h"
#include "platform/subscription.h"

class Button;
class CharacterDataBase;
class GameObject;
class Image;
class StorySelectPanel;

// One story character's card on the library's character panel. It stays a question mark and takes no tap until the
// character's first episode is cleared; `SetInteractable` then shows the character's face and lets a tap open the
// character's episodes:
//
//   if (StoryManager::Instance()->GetIndividualStoryNumber(button.characterName) > 0) button.SetInteractable();
//
// Unlocking again (every time the panel opens) replaces the tap action, so one tap opens the episodes once.
class CharacterSelectButton : public Component {
 public:
  CharacterName characterName = CharacterName::Null;
  const CharacterDataBase* characterDataBase = nullptr;
  Button* characterSelectButton = nullptr;
  StorySelectPanel* storySelectPanel = nullptr;
  // The question mark shown while the character is still unknown.
  GameObject* questionImage = nullptr;
  // The character's face, shown once unlocked.
  Image* characterImage = nullptr;

  void SetInteractable();

 private:
  Subscription tapAction_;
};
