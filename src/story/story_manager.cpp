#include "story/story_manager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "platform/device_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/toggle.h"
#include "state/save_store.h"
#include "state/saved_date_time.h"
#include "story/story_character.h"
#include "catalogue/area_name.h"
#include "catalogue/character_data_base.h"
#include "catalogue/item_data_base.h"
#include "goals/dialog_manager.h"
#include "platform/button.h"
#include "platform/color.h"
#include "platform/image.h"
#include "platform/object_tweens.h"
#include "platform/text.h"
#include "presentation/fade_manager.h"
#include "presentation/sound_manager.h"
#include "services/ad_manager.h"
#include "story/all_clear_dialog.h"
#include "story/mission_dialog.h"
#include "story/story_order.h"
#include "story/story_script.h"
#include "story/story_scripts.h"
#include "tutorial/tutrial_manager.h"

namespace {

constexpr int kTapSe = 0;
constexpr int kGoodsPresentSe = 5;
constexpr int kGoodsMissingSe = 6;
constexpr int kMarketBgm = 1;
constexpr int kStoryBgm = 3;
// The 16th episode's end is the one point that counts no interstitial (it once asked for a review).
constexpr std::int32_t kReviewStoryNum = 16;
// Lines cannot be tapped away faster than this.
constexpr double kNextTextDelay = 0.3;
constexpr float kSlotScale = 0.9f;
// The speaker's hop.
constexpr float kJumpPower = 12.0f;
constexpr double kJumpTime = 0.3;
constexpr double kShakeTime = 0.5;
constexpr float kShakeStrength = 10.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;

// Below this the tutorial has not yet had the player lay goods on a mat: no visitor before that.
constexpr std::int32_t kLastTutrialNumWithoutVisitor = 2;
// The tutorial is waiting for its story lesson, which the first visitor starts.
constexpr std::int32_t kTutrialNumOfStoryLesson = 3;

}  // namespace

std::size_t StoryManager::StoryLength() const {
  return storyCharacter != nullptr ? storyCharacter->storyCharactorOrderList.size() : 0;
}

// Counts how often the name occurs among the cleared entries at the front of the order. For an
// order A, B, A with two cleared, A gives 1 and B gives 1; with three cleared, A gives 2. The
// number of cleared entries is held to 0 and the order's length, so the range stays inside the
// list.
std::int32_t StoryManager::GetIndividualStoryNumber(CharacterName name) const {
  if (storyCharacter == nullptr) return 0;
  const std::vector<CharacterName>& order = storyCharacter->storyCharactorOrderList;
  const auto cleared = static_cast<std::size_t>(std::max(wholeStoryNum.Value(), 0));
  const auto end = order.begin() + static_cast<std::ptrdiff_t>(std::min(cleared, order.size()));
  return static_cast<std::int32_t>(std::count(order.begin(), end, name));
}

// A character's episodes are cleared in rising order, so a count of 2 means that episodes 0 and 1
// are cleared and 2 is not.
bool StoryManager::isCleared(CharacterName name, std::int32_t storyNum) const {
  return storyNum < GetIndividualStoryNumber(name);
}

// Replays end at the first test, so they neither advance the story nor restart the cooldown.
// Otherwise the count goes up by one without regard to the name given, which means the episode
// must be the one the order has next.
void StoryManager::ClearStory(CharacterName loadname, std::int32_t storyNum) {
  if (isCleared(loadname, storyNum)) return;
  lastClearTime = Now();
  UpdateLastClearTime();
  wholeStoryNum.SetValue(wholeStoryNum.Value() + 1);
  SetVisitorShown(false);
}

// Moves the progress alone: the clear time and the visitor on show stay as they are.
void StoryManager::SetWholeStoryNum(std::int32_t storyNum) { wholeStoryNum.SetValue(storyNum); }

void StoryManager::UpdateLastClearTime() {
  SaveStore::SetString(LastClearTimeKey, SavedDateTime::ToText(lastClearTime));
}

// Settles lastClearTime from the store, with the present as the fallback when nothing is stored,
// the text cannot be read or the time lies ahead of the clock.
void StoryManager::LoadLastClearTime() {
  const DateTime now = Now();
  // The stored text has whole seconds; a first start's "now" is read back as that text would be.
  lastClearTime = now.TruncatedToSeconds();
  if (SaveStore::HasKey(LastClearTimeKey)) {
    const std::string text = SaveStore::GetString(LastClearTimeKey);
    if (const std::optional<DateTime> parsed = DateTime::ParseDisplayText(text)) {
      lastClearTime = *parsed;
    } else {
      // Counted as now: the visitor waits one cooldown and the story goes on.
      Log::Warning("StoryManager: stored \"" + std::string(LastClearTimeKey) + "\" \"" + text +
                   "\" cannot be read; the cooldown starts now");
    }
  }
  // A clock set back leaves the clear in the future; counted as now, the visitor waits one cooldown at most
  // instead of until the clock catches up again.
  if (lastClearTime > now) {
    Log::Warning("StoryManager: \"" + std::string(LastClearTimeKey) + "\" " + SavedDateTime::ToText(lastClearTime) +
                 " lies after the device's clock; counted as now");
    lastClearTime = now.TruncatedToSeconds();
  }
  // Written back even when it was only assumed. Without this, a start with nothing stored would
  // count from a new "now" at each call, and the cooldown would never run out.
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
  // The last clear counts the moment its request is met, the all-clear comes when its scene has faded out: a game
  // closed in between would never show it, as no visitor comes any more. It comes at the next look at the market.
  if (!playing_) ShowAllClearOnce();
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

// Brings the visitor without waiting, by dating the last clear back and running the ordinary
// check. With a cooldown of 60 at 12:00:00 the stored time is 11:58:59, so 61 seconds have gone by
// and 61 > 60 holds. The tutorial and the end of the order can still keep the visitor away.
void StoryManager::SetStoryCharacter() {
  // One second more than the cooldown: the check wants strictly more, and the stored time has whole seconds, so a
  // clock standing on a whole second would otherwise leave the visitor away.
  lastClearTime = Now().AddSeconds(-static_cast<double>(initialTimeToNextAppearance) - 1.0);
  UpdateLastClearTime();
  LoadNextStoryCharactor();
}

void StoryManager::LoadStory(CharacterName loadname, std::int32_t storyNum) {
  // One scene at a time: a second script on the same buttons would answer the first one's taps.
  if (playing_) {
    Log::Warning("LoadStory: " + std::string(CharacterNameText(loadname)) + " episode " + std::to_string(storyNum) +
                 " asked for while a scene plays; ignored");
    return;
  }
  // Kept beyond this call: the Clear step and the choice of mission buttons read the pair while
  // the scene runs.
  loadCharacterName = loadname;
  loadStoryNum = storyNum;
  Log::Info("LoadStory: " + std::string(CharacterNameText(loadname)) + " episode " + std::to_string(storyNum));
  // Both flags are set before the task starts, because the script may run as far as EndStory
  // within StartTask, and the test after it relies on what EndStory left in ending_.
  playing_ = true;
  ending_ = false;
  // The home places are noted before any step can move a picture.
  InitializeCharacterImageRectTransform();
  InitializeStoryCanvas();
  // The script runs up to its first wait now, so the first line is set before the screen is seen.
  StartTask(StartStory(loadname, storyNum));
  // A pair with nothing written has already begun its end fade: the story screen never comes up.
  if (ending_) return;
  // The canvas and the story music come on when the screen is fully dark, so the market is not
  // seen changing into the story.
  StartFade(FADE_TIME, [this] {
    if (storyCanvas != nullptr) storyCanvas->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlayBgm(kStoryBgm);
  });
}

// Finds the script and plays it as a coroutine that sleeps at each wait for a button. A plain
// episode is its opening alone; a request goes on to the mission panel. Missing scripts and
// finished ones alike run on to EndStory, which is what gets playing_ released.
TimedTask StoryManager::StartStory(CharacterName loadname, std::int32_t storyNum) {
  const StoryScript* script = scripts != nullptr ? scripts->Find(loadname, storyNum) : nullptr;
  if (script == nullptr) {
    Log::Info("StartStory: " + std::string(CharacterNameText(loadname)) + " " + std::to_string(storyNum) +
              " has no script");
  } else if (script->isRequest) {
    // An open request (shown before, not yet handed over) starts at the request itself.
    if (!(isMissionAccepted.Value() && !isCleared(loadname, storyNum))) co_await PlaySteps(script->opening);
    co_await Request(*script, storyNum);
  } else {
    co_await PlaySteps(script->opening);
  }
  EndStory();
}

// Plays the request, shows the goods wanted and waits for one of three answers. Missing goods or a
// missing button end the scene early, and StartStory then goes on to its end fade. The script is
// held by reference across the waits, so it has to stay alive until the last tap.
TimedTask StoryManager::Request(const StoryScript& script, std::int32_t storyNum) {
  co_await PlaySteps(script.request);
  // The request's own lines come first, then the list is rebuilt; the give button's sound handler
  // reads the same list.
  missionItems.clear();
  const Item* goods = itemDataBase != nullptr ? itemDataBase->FindByAssetName(script.goodsAsset) : nullptr;
  if (goods == nullptr) {
    Log::Error("StartStory: no goods \"" + script.goodsAsset + "\" in the catalogue");
    co_return;
  }
  missionItems.emplace_back(goods, script.goodsCount);
  ShowMission();
  if (giveButton == nullptr || notGiveButton == nullptr || clearedButton == nullptr) co_return;
  // The result is the place in this argument list: 0 for give, 1 for not now, 2 for cleared.
  const int pressed = co_await Wait::FirstOf(giveButton->onPress, notGiveButton->onPress, clearedButton->onPress);
  ItemManager* items = ItemManager::Instance();
  // Pressing give is not enough by itself: the goods are checked at the moment of the press. With
  // three wanted and two in stock, the press leads to the waiting line below, just as "not now"
  // does.
  const bool fulfilled = pressed == 0 && items != nullptr && items->HasItems(missionItems);
  if (pressed == 2 || fulfilled) {
    // Closes the request, so a later request plays its opening again.
    isMissionAccepted.SetValue(false);
    // The cleared button plays the same closing lines but takes no goods and moves no progress.
    if (fulfilled) {
      items->RemoveItems(missionItems);
      ClearStory(loadCharacterName, storyNum);
    }
    co_await PlaySteps(script.fulfilled);
    co_return;
  }
  // Reached with the request still open. isMissionAccepted stays true, so the next tap on the
  // visitor skips the opening and starts at the request.
  Jump(CharactorPosition::Left);
  ShowText(CharacterName::サブ, script.waiting + std::string(AreaNameText(goods->AreaName())) + WaitingLineEnd);
  if (nextTextbutton != nullptr) co_await Wait::Next(nextTextbutton->onClick);
}

// Works through the steps in order. Only a line waits for a tap; the other kinds take effect at
// once, so several pictures can change between two lines. The list is a reference used across
// those waits and must outlive them.
TimedTask StoryManager::PlaySteps(const std::vector<StoryStep>& steps) {
  for (const StoryStep& step : steps) {
    switch (step.kind) {
      case StoryStep::Kind::Line:
        ShowText(step.speaker, step.text);
        // Without a next button there is nothing to wait for, and the steps run straight through.
        if (nextTextbutton != nullptr) co_await Wait::Next(nextTextbutton->onClick);
        break;
      case StoryStep::Kind::Show:
        ShowCharactor(step.position, step.character, step.picture, 0.0f, step.flip);
        break;
      case StoryStep::Kind::Hide: HideCharactor(step.position); break;
      case StoryStep::Kind::Jump: Jump(step.position); break;
      case StoryStep::Kind::Shake: Shake(); break;
      case StoryStep::Kind::HideAll: HideAllCharactors(); break;
      case StoryStep::Kind::Reset: InitializeCharacterImages(); break;
      case StoryStep::Kind::Texts: ToggleEnableCharactorAndTexts(step.on); break;
      // Nothing fades at this step: it sets the length of the fade that EndStory will run, and
      // FinishStory puts the standard length back.
      case StoryStep::Kind::Fade: fadeTime = static_cast<float>(step.seconds); break;
      // StartStory does not clear a plain episode by itself, so its progress depends on this step.
      // A repeated clear does no harm, since ClearStory passes over what is already cleared.
      case StoryStep::Kind::Clear: ClearStory(loadCharacterName, loadStoryNum); break;
    }
  }
}

Image* StoryManager::targetImage(CharactorPosition position) const {
  return characterImage[static_cast<std::size_t>(CharactorPositionSlot(position))];
}

// Notes where each picture stands, once. Noting it again in a later episode could take a shifted
// or hopping picture's place for its home, and Jump would then return it there.
void StoryManager::InitializeCharacterImageRectTransform() {
  if (initialCharacterImageLocalPosition) return;
  std::array<Vec2, kCharactorSlotCount> places{};
  for (std::size_t i = 0; i < characterImage.size(); ++i) {
    if (characterImage[i] != nullptr) places[i] = characterImage[i]->gameObject().localPosition;
  }
  initialCharacterImageLocalPosition = places;
}

// Removes what the last episode left: its texts, pictures and mission panel. The pictures' parent
// is switched on again because a Texts step may have left it off.
void StoryManager::InitializeStoryCanvas() {
  if (lines != nullptr) lines->SetText("");
  if (characterName != nullptr) characterName->SetText("");
  InitializeCharacterImages();
  if (missionPanel != nullptr) missionPanel->SetActive(false);
  if (imageParent != nullptr) imageParent->SetActive(true);
}

void StoryManager::ShowCharactor(CharactorPosition position, CharacterName name, int spriteNum, float adjustPos,
                                 bool isFlip) {
  Image* slot = targetImage(position);
  if (slot == nullptr) return;
  GameObject& object = slot->gameObject();
  const std::optional<std::string> picture =
      characterDataBase != nullptr ? characterDataBase->CharacterSprite(name, spriteNum) : std::nullopt;
  slot->SetSprite(picture.value_or(""));
  // Only a positive value moves the slot; PlaySteps passes 0, which leaves it where it stands.
  if (adjustPos > 0.0f) object.localPosition.x += adjustPos;
  // A negative width mirrors the picture: flipped gives (-0.9, 0.9), unflipped (0.9, 0.9). Both
  // are set each time, so a flip does not stay for the next character in the slot.
  object.localScale = {isFlip ? -kSlotScale : kSlotScale, kSlotScale};
  if (picture) slot->SetNativeSize();
  // A character without such a picture hides the slot instead of leaving an empty one on screen.
  object.SetActive(picture.has_value());
}

void StoryManager::HideCharactor(CharactorPosition position) {
  if (Image* slot = targetImage(position); slot != nullptr) slot->gameObject().SetActive(false);
}

void StoryManager::HideAllCharactors() {
  for (Image* slot : characterImage) {
    if (slot != nullptr) slot->gameObject().SetActive(false);
  }
}

void StoryManager::InitializeCharacterImages() {
  for (Image* slot : characterImage) {
    if (slot == nullptr) continue;
    slot->SetSprite("");
    slot->gameObject().SetActive(false);
  }
}

// Switching off hides the pictures and empties both texts. Switching on brings back the pictures
// alone; the texts stay empty until the next line.
void StoryManager::ToggleEnableCharactorAndTexts(bool isActive) {
  if (imageParent != nullptr) imageParent->SetActive(isActive);
  if (isActive) return;
  if (lines != nullptr) lines->SetText("");
  if (characterName != nullptr) characterName->SetText("");
}

void StoryManager::ShowText(CharacterName name, const std::string& text) {
  ShowText(std::string(CharacterNameText(name)), text);
}

void StoryManager::ShowText(const std::string& name, const std::string& text) {
  if (characterName != nullptr) characterName->SetText(name);
  if (lines != nullptr) lines->SetText(text);
}

void StoryManager::Jump(CharactorPosition position) {
  Image* slot = targetImage(position);
  if (slot == nullptr || !initialCharacterImageLocalPosition) return;
  GameObject& object = slot->gameObject();
  // A hop cut short leaves the picture in mid-air. It is stopped and put back home first, or the
  // next hop would start and land at that height.
  ObjectTweens::Kill(object);
  object.localPosition = (*initialCharacterImageLocalPosition)[static_cast<std::size_t>(CharactorPositionSlot(position))];
  // The target is the place it already has, read after the reset, so the picture comes down where
  // it took off.
  ObjectTweens::Jump(object, object.WorldPosition(), kJumpPower, 1, kJumpTime);
}

void StoryManager::Shake() {
  if (shakeTarget == nullptr) return;
  ObjectTweens::ShakePosition(*shakeTarget, kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness);
}

// Fills one row per wanted item and opens the panel. The items are used without a null test, so
// missionItems must hold real goods; Request sees to that before it calls.
void StoryManager::ShowMission() {
  // An open request means one that has been shown, whatever the player answers. The flag is stored
  // at this point, so it also outlasts leaving the game with the panel up.
  isMissionAccepted.SetValue(true);
  // All rows go dark first, since an earlier request may have filled more of them.
  for (GameObject* row : missionItemColumns) {
    if (row != nullptr) row->SetActive(false);
  }
  std::size_t i = 0;
  for (const auto& [item, count] : missionItems) {
    if (i >= missionItemColumns.size()) break;
    if (i < missionItemImage.size() && missionItemImage[i] != nullptr) missionItemImage[i]->SetSprite(item->ItemSprite());
    if (i < missionItemText.size() && missionItemText[i] != nullptr) {
      // A count of 3 reads as the goods' one-line name followed by " x 3".
      missionItemText[i]->SetText(item->ItemNameOneLine() + " x " + std::to_string(count));
    }
    if (missionItemColumns[i] != nullptr) missionItemColumns[i]->SetActive(true);
    ++i;
  }
  // With one episode cleared, episode 0 is a replay and shows the cleared button, while episode 1
  // is still open and offers the choice.
  if (missionDialog != nullptr) missionDialog->ShowButtons(loadStoryNum < GetIndividualStoryNumber(loadCharacterName));
  if (missionPanel != nullptr) missionPanel->SetActive(true);
}

// Darkens the screen and then calls `then` once. With no fade picture the call comes at once,
// before StartFade returns, so callers must have their state ready beforehand.
void StoryManager::StartFade(float seconds, std::function<void()> then) {
  FadeManager* fades = FadeManager::Instance();
  Image* fade = fades != nullptr ? fades->fadeImage : nullptr;
  if (fade == nullptr) {
    then();
    return;
  }
  fade->gameObject().SetActive(true);
  // While the screen darkens, the fade picture takes the taps in place of what lies beneath.
  fade->raycastTarget = true;
  fade->color = Color::Black().WithAlpha(0.0f);
  // The fade runs one way only: at full black the picture is made clear and put away, and `then`
  // changes the scene in the same callback. The callback owns `then`, as this function has long
  // returned by that time.
  ObjectTweens::Fade(*fade, 1.0f, seconds).OnComplete([fade, then = std::move(then)] {
    fade->color = Color::Black().WithAlpha(0.0f);
    fade->raycastTarget = false;
    fade->gameObject().SetActive(false);
    then();
  });
}

void StoryManager::EndStory() {
  // Set before the fade starts, so LoadStory can tell that the script ended before its first wait.
  ending_ = true;
  StartFade(fadeTime, [this] { FinishStory(); });
}

void StoryManager::FinishStory() {
  const std::int32_t cleared = wholeStoryNum.Value();
  const bool allClear = ShowAllClearOnce();
  if (allClear) {
    // The dialog's own OK counts towards the next interstitial.
  } else if (cleared == kReviewStoryNum && SaveStore::GetInt(ShowedReviewDialogKey, 0) == 0) {
    SaveStore::SetInt(ShowedReviewDialogKey, 1);
  } else if (AdManager* ads = AdManager::Instance(); ads != nullptr) {
    ads->AddInsteCount(false);
  }
  fadeTime = FADE_TIME;
  if (storyCanvas != nullptr) storyCanvas->SetActive(false);
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlayBgm(kMarketBgm);
  playing_ = false;
  ending_ = false;
  if (DialogManager* dialogs = DialogManager::Instance(); dialogs != nullptr) dialogs->DequeueDialogQueue();
}

bool StoryManager::ShowAllClearOnce() {
  if (wholeStoryNum.Value() != static_cast<std::int32_t>(StoryOrder::kLength) ||
      SaveStore::GetInt(ShowedAllClearDialogKey, 0) != 0) {
    return false;
  }
  SaveStore::SetInt(ShowedAllClearDialogKey, 1);
  if (allClearDialog != nullptr) allClearDialog->Initialize();
  return true;
}

// Started anew by each tap on the next button: it switches the button off, waits, and switches it
// on again.
TimedTask StoryManager::NextTextDelay() {
  if (nextTextbutton == nullptr) co_return;
  nextTextbutton->interactable = false;
  co_await Wait::Seconds(kNextTextDelay);
  nextTextbutton->interactable = true;
}

void StoryManager::SetVisitorShown(bool shown) {
  if (storyCharacter != nullptr) storyCharacter->gameObject().SetActive(shown);
}

// Holds the stored progress to the order's length, so that it can serve as a position in the
// order. With 30 entries, a stored 40 becomes 30 and -2 becomes 0; the corrected value is written
// back.
std::int32_t StoryManager::ClampedStoredStoryNum() const {
  const std::int32_t stored = SaveStore::GetInt(WholeStoryNumKey, 0);
  const auto length = static_cast<std::int32_t>(StoryLength());
  // Without a story order wired there is no upper end to hold it to.
  const std::int32_t clamped = std::clamp(stored, 0, length > 0 ? length : std::numeric_limits<std::int32_t>::max());
  if (clamped != stored) {
    Log::Warning("StoryManager: stored \"" + std::string(WholeStoryNumKey) + "\" " + std::to_string(stored) +
                 " is outside 0.." + std::to_string(length) + "; taken as " + std::to_string(clamped));
    SaveStore::SetInt(WholeStoryNumKey, clamped);
  }
  return clamped;
}

DateTime StoryManager::Now() const { return engine().deviceClock().Now(); }

void StoryManager::OnStart() {
  // Set before the saving handler is attached, so restoring the progress is not itself taken for a
  // change to save. From then on, each change reaches the store through that handler.
  wholeStoryNum.SetValue(ClampedStoredStoryNum());
  subscriptions_.Add(wholeStoryNum.Subscribe([](const std::int32_t& value) { SaveStore::SetInt(WholeStoryNumKey, value); }));
  LoadNextStoryCharactor();
  if (saleCanvasToggle != nullptr) {
    subscriptions_.Add(saleCanvasToggle->onValueChanged.Subscribe([this](bool isOn) {
      // A cooldown that ran out while another tab was open is noticed here, when the player comes
      // back to the sale tab.
      if (isOn) LoadNextStoryCharactor();
    }));
  }
  LoadLastClearTime();
  // Only exactly 1 reads as accepted: a stray value in the store leaves no request open, and is put right.
  WireButtons();
  const std::int32_t storedAccepted = SaveStore::GetInt(MissionAcceptedKey, 0);
  if (storedAccepted != 0 && storedAccepted != 1) {
    Log::Warning("StoryManager: stored \"" + std::string(MissionAcceptedKey) + "\" " + std::to_string(storedAccepted) +
                 " is neither 0 nor 1; no request is open");
    SaveStore::SetInt(MissionAcceptedKey, 0);
  }
  // Restored before its saving handler is attached, in the same order as the progress above.
  isMissionAccepted.SetValue(storedAccepted == 1);
  subscriptions_.Add(isMissionAccepted.Subscribe([](const bool& accepted) {
    SaveStore::SetInt(MissionAcceptedKey, accepted ? 1 : 0);
  }));
}

// Attaches the lasting handlers: sounds, closing the panel and the tap delay. The course of the
// story is not decided here; Request and PlaySteps wait on the same buttons for that.
void StoryManager::WireButtons() {
  if (giveButton != nullptr) {
    subscriptions_.Add(giveButton->onPress.Subscribe([this] {
      ItemManager* items = ItemManager::Instance();
      // This check picks the sound alone. Request makes its own check on the same press before any
      // goods are taken.
      const bool present = items != nullptr && items->HasItems(missionItems);
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) {
        sound->PlaySe(present ? kGoodsPresentSe : kGoodsMissingSe);
      }
    }));
  }
  if (notGiveButton != nullptr) {
    subscriptions_.Add(notGiveButton->onPress.Subscribe([] {
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kGoodsMissingSe);
    }));
  }
  // Whichever button answers the request, the panel goes away with it.
  for (Button* button : {giveButton, notGiveButton, clearedButton}) {
    if (button == nullptr) continue;
    subscriptions_.Add(button->onPress.Subscribe([this] {
      if (missionPanel != nullptr) missionPanel->SetActive(false);
    }));
  }
  if (nextTextbutton != nullptr) {
    subscriptions_.Add(nextTextbutton->onClick.Subscribe([this] {
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kTapSe);
      StartTask(NextTextDelay());
    }));
  }
}
