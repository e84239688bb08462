/*
 * Fills the library's episode panel for one character and wires its taps. Initialize stores the
 * character and sets name and picture, then rebuilds buttons and locked rows from the story
 * manager's cleared count. The back button does not depend on the character and is wired once, in
 * OnStart.
 */
#include "story/story_select_panel.h"

#include <cstddef>
#include <string>

#include "catalogue/character_data_base.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"
#include "story/library_manager.h"
#include "story/story_character.h"
#include "story/story_manager.h"

namespace {

void PlayTapSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(0);
}

}  // namespace

void StorySelectPanel::OnStart() {
  if (backButton == nullptr) return;
  backPress_ = backButton->onPress.Subscribe([] {
    if (LibraryManager* library = LibraryManager::Instance()) library->ShowCharacterSelectPanel();
    PlayTapSound();
  });
}

void StorySelectPanel::Initialize(CharacterName setCharacterName) {
  _characterName = setCharacterName;
  if (characterNameText != nullptr) characterNameText->SetText(std::string(CharacterNameText(_characterName)));
  if (characterImage != nullptr && characterDataBase != nullptr) {
    characterImage->SetSprite(characterDataBase->CharacterSprite(_characterName, 0).value_or(""));
  }
  InitializeStorySelectButtons();
}

void StorySelectPanel::InitializeStorySelectButtons() {
  tapActions_.clear();
  // Slot i keeps the handle of button i; a null button leaves its slot empty.
  tapActions_.resize(storySelectButton.size());
  for (std::size_t i = 0; i < storySelectButton.size(); ++i) {
    Button* button = storySelectButton[i];
    if (button == nullptr) continue;
    const auto storyNum = static_cast<std::int32_t>(i);
    // The episode number is copied into the reaction, while the character is read from the panel
    // at the moment of the tap.
    tapActions_[i] = button->onPress.Subscribe([this, storyNum] {
      if (StoryManager* story = StoryManager::Instance()) story->LoadStory(_characterName, storyNum);
      PlayTapSound();
    });
    // All buttons go dark first, so none stays lit from a character with more cleared episodes.
    button->gameObject().SetActive(false);
  }
  const StoryManager* story = StoryManager::Instance();
  // Without a story manager nothing counts as cleared, and EpisodeCount gives 0 too, so neither
  // buttons nor rows show.
  const std::int32_t cleared = story != nullptr ? story->GetIndividualStoryNumber(_characterName) : 0;
  for (std::int32_t i = 0; i < cleared && i < static_cast<std::int32_t>(storySelectButton.size()); ++i) {
    if (Button* button = storySelectButton[static_cast<std::size_t>(i)]) button->gameObject().SetActive(true);
  }
  const std::int32_t episodes = EpisodeCount();
  for (std::size_t i = 0; i < lockedStoryRows.size(); ++i) {
    const auto episode = static_cast<std::int32_t>(i);
    // With 2 cleared of 5 episodes, buttons 0 and 1 and rows 2 to 4 show.
    if (lockedStoryRows[i] != nullptr) lockedStoryRows[i]->SetActive(episode >= cleared && episode < episodes);
  }
}

std::int32_t StorySelectPanel::EpisodeCount() const {
  const StoryManager* story = StoryManager::Instance();
  if (story == nullptr || story->storyCharacter == nullptr) return 0;
  std::int32_t count = 0;
  for (CharacterName visit : story->storyCharacter->storyCharactorOrderList) {
    if (visit == _characterName) ++count;
  }
  return count;
}
