#include "story/story_manager.h"

#include <algorithm>
#include <string>

#include "platform/device_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/toggle.h"
#include "state/save_store.h"
#include "state/saved_date_time.h"
#include "story/story_character.h"
#include "tutorial/tutrial_manager.h"

namespace {

// Below this the tutorial has not yet had the player lay goods on a mat: no visitor before that.
constexpr std::int32_t kLastTutrialNumWithoutVisitor = 2;
// The tutorial is waiting for its story lesson, which the first visitor starts.
constexpr std::int32_t kTutrialNumOfStoryLesson = 3;

}  // namespace

std::size_t StoryManager::StoryLength() const {
  return storyCharacter != nullptr ? storyCharacter->storyCharactorOrderList.size() : 0;
}

std::int32_t StoryManager::GetIndividualStoryNumber(CharacterName characterName) const {
  if (storyCharacter == nullptr) return 0;
  const std::vector<CharacterName>& order = storyCharacter->storyCharactorOrderList;
  const auto cleared = static_cast<std::size_t>(std::max(wholeStoryNum.Value(), 0));
  const auto end = order.begin() + static_cast<std::ptrdiff_t>(std::min(cleared, order.size()));
  return static_cast<std::int32_t>(std::count(order.begin(), end, characterName));
}

bool StoryManager::isCleared(CharacterName characterName, std::int32_t storyNum) const {
  return storyNum < GetIndividualStoryNumber(characterName);
}

void StoryManager::ClearStory(CharacterName loadname, std::int32_t storyNum) {
  if (isCleared(loadname, storyNum)) return;
  lastClearTime = Now();
  UpdateLastClearTime();
  wholeStoryNum.SetValue(wholeStoryNum.Value() + 1);
  SetVisitorShown(false);
}

void StoryManager::SetWholeStoryNum(std::int32_t storyNum) { wholeStoryNum.SetValue(storyNum); }

void StoryManager::UpdateLastClearTime() {
  SaveStore::SetString(LastClearTimeKey, SavedDateTime::ToText(lastClearTime));
}

void StoryManager::LoadLastClearTime() {
  const DateTime now = Now();
  // The stored text has whole seconds; a first start's "now" is read back as that text would be.
  lastClearTime = SaveStore::HasKey(LastClearTimeKey)
                      ? SavedDateTime::FromText(SaveStore::GetString(LastClearTimeKey), now)
                      : now.TruncatedToSeconds();
  UpdateLastClearTime();
}

void StoryManager::LoadNextStoryCharactor() {
  LoadLastClearTime();
  timeToNextAppearance = Now().SecondsSince(lastClearTime);
  const std::int32_t tutrialNum = SaveStore::GetInt("tutrialNum", 0);
  if (tutrialNum <= kLastTutrialNumWithoutVisitor) {
    Log::Info("ござチュートリアル未完了");
    return;
  }
  // Strictly greater: at exactly the cooldown the visitor is still away.
  if (!(timeToNextAppearance > static_cast<double>(initialTimeToNextAppearance))) {
    SetVisitorShown(false);
    return;
  }
  if (wholeStoryNum.Value() >= static_cast<std::int32_t>(StoryLength())) {
    // The last clear hid the visitor already.
    Log::Info("ストーリー全クリア済み");
    return;
  }
  if (storyCharacter == nullptr) {
    Log::Error("StoryManager: no storyCharacter to send to the market");
    return;
  }
  storyCharacter->Initialize();
  SetVisitorShown(true);
  if (tutrialNum == kTutrialNumOfStoryLesson) {
    if (TutrialManager* tutorial = TutrialManager::Instance(); tutorial != nullptr) tutorial->Story();
  }
}

void StoryManager::SetStoryCharacter() {
  // One second more than the cooldown: the check wants strictly more, and the stored time has whole seconds, so a
  // clock standing on a whole second would otherwise leave the visitor away.
  lastClearTime = Now().AddSeconds(-static_cast<double>(initialTimeToNextAppearance) - 1.0);
  UpdateLastClearTime();
  LoadNextStoryCharactor();
}

void StoryManager::LoadStory(CharacterName loadname, std::int32_t storyNum) {
  loadCharacterName = loadname;
  loadStoryNum = storyNum;
  // The story screen and the episodes are not in the game yet: the request is recorded and nothing plays.
  Log::Info("LoadStory: " + std::string(CharacterNameText(loadname)) + " episode " + std::to_string(storyNum) +
            ": no story screen in the game yet, no scene plays");
}

void StoryManager::SetVisitorShown(bool shown) {
  if (storyCharacter != nullptr) storyCharacter->gameObject().SetActive(shown);
}

DateTime StoryManager::Now() const { return engine().deviceClock().Now(); }

void StoryManager::OnStart() {
  wholeStoryNum.SetValue(SaveStore::GetInt(WholeStoryNumKey, 0));
  subscriptions_.Add(wholeStoryNum.Subscribe([](const std::int32_t& value) { SaveStore::SetInt(WholeStoryNumKey, value); }));
  LoadNextStoryCharactor();
  if (saleCanvasToggle != nullptr) {
    subscriptions_.Add(saleCanvasToggle->onValueChanged.Subscribe([this](bool isOn) {
      if (isOn) LoadNextStoryCharactor();
    }));
  }
  LoadLastClearTime();
  // Only exactly 1 reads as accepted: a stray value in the store leaves no request open.
  isMissionAccepted.SetValue(SaveStore::GetInt(MissionAcceptedKey, 0) == 1);
  subscriptions_.Add(isMissionAccepted.Subscribe([](const bool& accepted) {
    SaveStore::SetInt(MissionAcceptedKey, accepted ? 1 : 0);
  }));
}
