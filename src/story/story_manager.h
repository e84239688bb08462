#pragma once
#include <cstddef>
#include <cstdint>

#include "catalogue/character_name.h"
#include "platform/date_time.h"
#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "state/singleton_component.h"

class StoryCharacter;
class Toggle;

// The story's progress and its visitor. The characters come to the market one at a time, in the story order that
// the visitor holds; `wholeStoryNum` counts the episodes cleared along that order, so it is also the place of the
// next visit, and a character's own count of cleared episodes is its next episode:
//
//   StoryManager* story = StoryManager::Instance();
//   story->GetIndividualStoryNumber(CharacterName::みき);   // 1 once the first four visits are cleared
//   if (story->wholeStoryNum.Value() == 0) { /* nothing cleared yet */ }
//
// After a first-time clear the next visitor waits `initialTimeToNextAppearance` seconds of the device's clock from
// "lastClearTime", so the wait goes on while the game is closed and survives restarts. Whether the wait is over is
// checked when the game scene starts and every time the market tab comes into view (`LoadNextStoryCharactor`).
// The progress, the request flag and the clear time are stored the moment they change.
class StoryManager : public SingletonComponent<StoryManager> {
 public:
  static constexpr const char* WholeStoryNumKey = "wholeStoryNum";
  static constexpr const char* MissionAcceptedKey = "isMissionAccepted.Value";
  static constexpr const char* LastClearTimeKey = "lastClearTime";

  // The visitor in the market; it also holds the story order.
  StoryCharacter* storyCharacter = nullptr;
  // A request for goods has been shown and not yet fulfilled or waived.
  ObservableBool isMissionAccepted{false};
  DateTime lastClearTime;
  // Seconds from `lastClearTime` to the last appearance check.
  double timeToNextAppearance = 0.0;
  // The visitor's cooldown in seconds (scene value).
  std::int32_t initialTimeToNextAppearance = 0;
  // Episodes cleared so far along the story order (0 to its length).
  ObservableInt wholeStoryNum{0};
  // The market tab: each time it comes on, the appearance check runs.
  Toggle* saleCanvasToggle = nullptr;
  // The episode asked for last: its character and that character's episode number (from 0).
  CharacterName loadCharacterName = CharacterName::Null;
  std::int32_t loadStoryNum = 0;

  // How many of the first `wholeStoryNum` visits are `characterName`'s: its cleared episodes, and so its next one.
  std::int32_t GetIndividualStoryNumber(CharacterName characterName) const;
  bool isCleared(CharacterName characterName, std::int32_t storyNum) const;
  // A first-time clear: the cooldown starts now, the progress moves on and the visitor leaves. A replay of an
  // episode already cleared changes nothing.
  void ClearStory(CharacterName loadname, std::int32_t storyNum);
  // For tools: sets the progress (and so stores it).
  void SetWholeStoryNum(std::int32_t storyNum);
  void UpdateLastClearTime();
  // Reads "lastClearTime"; a first start (no key yet) takes the current time, and either way the time is written
  // back, so the first check of a new installation starts the first cooldown.
  void LoadLastClearTime();
  // The appearance check: the visitor is shown once the tutorial's mat lesson is done and the cooldown is over,
  // as the next character of the order; hidden while the cooldown runs; nobody comes after the last episode.
  void LoadNextStoryCharactor();
  // For tools: makes the visitor due at once.
  void SetStoryCharacter();
  // Where a tap on the visitor (and later a replay from the library) asks for `loadname`'s episode `storyNum`.
  void LoadStory(CharacterName loadname, std::int32_t storyNum);
  // The number of visits in the story order.
  std::size_t StoryLength() const;

 protected:
  void OnStart() override;

 private:
  void SetVisitorShown(bool shown);
  DateTime Now() const;

  SubscriptionBag subscriptions_;
};
