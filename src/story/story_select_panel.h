#pragma once
#include <cstdint>
#include <vector>

#include "catalogue/character_name.h"
#include "platform/component.h"
#include "platform/subscription.h"

class Button;
class CharacterDataBase;
class GameObject;
class Image;
class Text;

// One character's episodes in the library: a button for each cleared episode replays it through the story
// manager; the character's episodes not yet cleared show as locked rows that take no tap.
//
//   storySelectPanel.Initialize(CharacterName::みき);   // みき's face and name, her cleared episodes as buttons
//
// Replays never change progress: the story manager sees that the episode is already cleared.
class StorySelectPanel : public Component {
 public:
  CharacterName _characterName = CharacterName::Null;
  const CharacterDataBase* characterDataBase = nullptr;
  Text* characterNameText = nullptr;
  Image* characterImage = nullptr;
  // Button i replays the character's episode i (from 0).
  std::vector<Button*> storySelectButton;
  // Row i stands for episode i while it is still to come; shown only for episodes the character has.
  std::vector<GameObject*> lockedStoryRows;
  Button* backButton = nullptr;

  void Initialize(CharacterName setCharacterName);
  void InitializeStorySelectButtons();
  // How many visits of the story order are this character's: all its episodes, cleared or not.
  std::int32_t EpisodeCount() const;

 protected:
  void OnStart() override;

 private:
  std::vector<Subscription> tapActions_;
  Subscription backPress_;
};
