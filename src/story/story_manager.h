#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/character_name.h"
#include "catalogue/item_manager.h"
#include "platform/timed_task.h"
#include "platform/vec2.h"
#include "story/charactor_position.h"
#include "platform/date_time.h"
#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "state/singleton_component.h"

class AllClearDialog;
class Button;
class CharacterDataBase;
class GameObject;
class Image;
class ItemDataBase;
class MissionDialog;
class StoryCharacter;
class StoryScripts;
struct StoryScript;
struct StoryStep;
class Text;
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
//
// It also plays the scenes: `LoadStory` fades to black, plays the pair's script from data/story/ on the story
// screen (one line per tap of the full-screen next button, a request for goods on the mission panel) and fades
// back to the market, where the announcements that waited meanwhile come up. A replay from the library plays the
// same script and changes nothing: its request offers only the cleared button.
class StoryManager : public SingletonComponent<StoryManager> {
 public:
  static constexpr const char* WholeStoryNumKey = "wholeStoryNum";
  static constexpr const char* MissionAcceptedKey = "isMissionAccepted.Value";
  static constexpr const char* LastClearTimeKey = "lastClearTime";
  static constexpr const char* ShowedAllClearDialogKey = "ShowedAllClearDialog";
  static constexpr const char* ShowedReviewDialogKey = "ShowedReviewDialog";
  // The fade to black as a scene starts, and the end fade's usual length.
  static constexpr float FADE_TIME = 0.5f;

  // Catalogues and the written episodes (designer data, wired by the scene).
  const CharacterDataBase* characterDataBase = nullptr;
  const ItemDataBase* itemDataBase = nullptr;
  const StoryScripts* scripts = nullptr;
  // The story screen and its parts.
  GameObject* storyCanvas = nullptr;
  GameObject* missionPanel = nullptr;
  MissionDialog* missionDialog = nullptr;
  GameObject* shakeTarget = nullptr;
  Button* nextTextbutton = nullptr;
  Text* lines = nullptr;
  Text* characterName = nullptr;
  GameObject* imageParent = nullptr;
  std::array<Image*, kCharactorSlotCount> characterImage{};
  // Each slot's place, taken once at the first scene: jumps land back on it.
  std::optional<std::array<Vec2, kCharactorSlotCount>> initialCharacterImageLocalPosition;
  std::vector<GameObject*> missionItemColumns;
  std::vector<Image*> missionItemImage;
  std::vector<Text*> missionItemText;
  Button* giveButton = nullptr;
  Button* notGiveButton = nullptr;
  Button* clearedButton = nullptr;
  AllClearDialog* allClearDialog = nullptr;
  // The goods of the request on the panel, and the end fade's length (longer before a closing title).
  ItemManager::ItemCounts missionItems;
  float fadeTime = FADE_TIME;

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
  std::int32_t GetIndividualStoryNumber(CharacterName name) const;
  bool isCleared(CharacterName name, std::int32_t storyNum) const;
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
  // The scene of `loadname`'s episode `storyNum`, as a task: its script's steps, the request and its outcome, then
  // the end of the scene.
  TimedTask StartStory(CharacterName loadname, std::int32_t storyNum);

  // Scene commands of the scripts.
  void ShowCharactor(CharactorPosition position, CharacterName name, int spriteNum, float adjustPos, bool isFlip);
  void HideCharactor(CharactorPosition position);
  void HideAllCharactors();
  void InitializeCharacterImages();
  void ToggleEnableCharactorAndTexts(bool isActive);
  void ShowText(CharacterName name, const std::string& text);
  void ShowText(const std::string& name, const std::string& text);
  void Jump(CharactorPosition position);
  void Shake();
  void ShowMission();

  // From the first fade until the last end step of a scene.
  bool IsPlaying() const { return playing_; }
  // From the script's end (or a pair with nothing written) until the end steps.
  bool IsFadingOut() const { return ending_; }
  // The sentence the waiting line of a request ends with, after the district.
  static constexpr const char* WaitingLineEnd = "」で取り立てできるな...) ";

 protected:
  void OnStart() override;

 private:
  void SetVisitorShown(bool shown);
  DateTime Now() const;
  // The stored progress kept within 0 to the story's length; a value outside is logged and stored corrected.
  std::int32_t ClampedStoredStoryNum() const;
  Image* targetImage(CharactorPosition position) const;
  void InitializeCharacterImageRectTransform();
  void InitializeStoryCanvas();
  TimedTask PlaySteps(const std::vector<StoryStep>& steps);
  TimedTask Request(const StoryScript& script, std::int32_t storyNum);
  TimedTask NextTextDelay();
  void StartFade(float seconds, std::function<void()> then);
  void EndStory();
  void FinishStory();
  // Shows the all-clear dialog if every episode is cleared and it has not been shown; says whether it did.
  bool ShowAllClearOnce();
  void WireButtons();

  bool playing_ = false;
  bool ending_ = false;

  SubscriptionBag subscriptions_;
};
