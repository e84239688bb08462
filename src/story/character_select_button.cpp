/*
 * Turns a locked card into an open one by wiring the tap, hiding the question mark and showing the
 * face; references that are not set are skipped.
 */
#include "story/character_select_button.h"

#include "catalogue/character_data_base.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "presentation/sound_manager.h"
#include "story/story_select_panel.h"

void CharacterSelectButton::SetInteractable() {
  if (characterSelectButton != nullptr) {
    tapAction_ = characterSelectButton->onPress.Subscribe([this] {
      if (storySelectPanel != nullptr) {
        // Filled before it is activated, so that the panel does not appear with the previous
        // character's episodes.
        storySelectPanel->Initialize(characterName);
        storySelectPanel->gameObject().SetActive(true);
      }
      if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(0);
    });
  }
  if (questionImage != nullptr) questionImage->SetActive(false);
  if (characterImage != nullptr) {
    if (characterDataBase != nullptr) {
      characterImage->SetSprite(characterDataBase->CharacterSprite(characterName, 0).value_or(""));
    }
    // Has to follow SetSprite, because the native size is that of the current sprite.
    characterImage->SetNativeSize();
    characterImage->gameObject().SetActive(true);
  }
}
