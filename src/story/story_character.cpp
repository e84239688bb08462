/*
 * Dresses the visitor for the next entry of the story order and turns a tap into a request for
 * that character's episode. Initialize reads the progress from the story manager, picks the looks,
 * fills the pictures and renews the tap; OnTapped then uses the characterName it left behind.
 */
#include "story/story_character.h"

#include <string>

#include "catalogue/shopper_data_base.h"
#include "market/shopper_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/log.h"
#include "presentation/sound_manager.h"
#include "story/story_manager.h"

namespace {

constexpr int kTapSe = 0;
constexpr std::size_t kPicturesWorn = 3;
// まゆみ's episode (from 0) that she plays with her changed looks.
constexpr std::int32_t kMayumiChangedEpisode = 4;

}  // namespace

void StoryCharacter::Initialize() {
  if (storyManager == nullptr) {
    Log::Error("StoryCharacter: no storyManager to ask for the next visit");
    return;
  }
  const std::int32_t next = storyManager->wholeStoryNum.Value();
  // Once the whole order is cleared, next equals its size and there is nobody to stand for.
  // Returning here leaves the earlier character, looks and tap as they were.
  if (next < 0 || static_cast<std::size_t>(next) >= storyCharactorOrderList.size()) {
    Log::Error("StoryCharacter: no visit number " + std::to_string(next) + " in a story order of " +
               std::to_string(storyCharactorOrderList.size()));
    return;
  }
  characterName = storyCharactorOrderList[static_cast<std::size_t>(next)];
  CharacterName looks = characterName;
  // The count is of cleared episodes, so 4 means that the fifth is next. Only the looks change;
  // characterName stays まゆみ, because the story order and the episode counts go by that name.
  if (characterName == CharacterName::まゆみ &&
      storyManager->GetIndividualStoryNumber(CharacterName::まゆみ) == kMayumiChangedEpisode) {
    Log::Info("整形後");
    looks = CharacterName::まゆみ整形後;
  }
  wornLooks = looks;
  const ShopperManager* shoppers = ShopperManager::Instance();
  const ShopperDataBase* catalogue = shoppers != nullptr ? shoppers->ShopperDataBaseInUse() : nullptr;
  const Shopper* shopper = catalogue != nullptr ? catalogue->Find(looks) : nullptr;
  if (shopper == nullptr) {
    Log::Error("StoryCharacter: the shopper catalogue in use has no looks for " + std::string(CharacterNameText(looks)));
  } else {
    // The shortest of the three limits ends the loop, so a body with fewer pictures or a shopper
    // with fewer sprites is dressed as far as both reach.
    for (std::size_t i = 0; i < kPicturesWorn && i < charactorImage.size() && i < shopper->shopperSprite.size(); ++i) {
      if (charactorImage[i] == nullptr) continue;
      charactorImage[i]->SetSprite(shopper->shopperSprite[i]);
      charactorImage[i]->SetNativeSize();
    }
  }
  // Replaced, not added: the tap of an earlier set-up goes with it.
  tap_ = button != nullptr ? button->onClick.Subscribe([this] { OnTapped(); }) : Subscription();
}

void StoryCharacter::OnTapped() {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kTapSe);
  // Episodes count from 0, so the number already cleared is also the number of the first one not
  // yet cleared: with two cleared, episode 2 is asked for.
  if (storyManager != nullptr) storyManager->LoadStory(characterName, storyManager->GetIndividualStoryNumber(characterName));
}
