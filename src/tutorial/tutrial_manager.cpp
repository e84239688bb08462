/*
 * Runs the tutorial lessons as coroutines whose handle is kept in lessonTask_. LoadTutrial locks
 * the touch targets and starts Toritate, which hands over to Hanbai, and that to GozaTuika;
 * StoryLesson is started separately through Story. A lesson typically shows a message, opens one
 * control to touches, points the arrow at it and waits for the player. The saved progress moves to
 * 1, 2, 3 and 4 as the four lessons reach their goals, and useSecondArrow_ decides which arrow
 * SetArrow and HideArrow act on.
 */
#include "tutorial/tutrial_manager.h"

#include <utility>

#include "catalogue/area_select_dialog.h"
#include "catalogue/item_manager.h"
#include "market/belonging_item_button.h"
#include "market/belonging_view_manager.h"
#include "market/shopper_manager.h"
#include "market/shopping_item_button_manager.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/toggle.h"
#include "platform/wait.h"
#include "services/reward_ad_button.h"
#include "state/for_cocos_user_dialog.h"
#include "state/save_store.h"
#include "tutorial/tab_panel_manager.h"
#include "tutorial/tutrial_dialog.h"

namespace {

constexpr const char* kNoticeFlag = "forCocosUserDialogShowFlag";
constexpr const char* kProgressKey = "tutrialNum";
// The flag's default of 0 means no notice is due; OnStart reacts to 1 alone and moves it to 2.
constexpr int kNoticeWaiting = 1;
constexpr int kNoticeShown = 2;
// A stored progress up to 2 sends the player back to the first lesson at start. Someone who quit
// at 2 therefore repeats Toritate, which writes 1 again when it finishes.
constexpr int kLastLessonReplayed = 2;
// How far the arrow sits from the middle of the control it points at.
constexpr float kArrowDistance = 100.0f;

void SetTakesTouches(Image* image, bool takes) {
  if (image != nullptr) image->raycastTarget = takes;
}

bool Shown(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

void WriteProgress(int value) {
  SaveStore::SetInt(kProgressKey, value);
  SaveStore::Flush();
}

}  // namespace

int TutrialManager::tutrialNum() const { return SaveStore::GetInt(kProgressKey, 0); }

// Progress 3, with the visitor's lesson still to come, already counts as normal play.
bool TutrialManager::isTutrial() const { return tutrialNum() < 3; }

void TutrialManager::OnStart() {
  if (SaveStore::GetInt(kNoticeFlag, 0) == kNoticeWaiting) {
    // Marked shown before it goes up: a player who quits with the notice open is not shown it again.
    SaveStore::SetInt(kNoticeFlag, kNoticeShown);
    if (forCocosUserDialog != nullptr) {
      forCocosUserDialog->Initialize();
    } else {
      Log::Error("TutrialManager: no forCocosUserDialog to show the migration notice in");
    }
  }
  if (tutrialNum() <= kLastLessonReplayed) LoadTutrial();
}

// LoadTutrial switches these three off and the end of StoryLesson switches them on; GozaTuika
// gives the touches back but leaves them hidden.
void TutrialManager::SetShownInTutorial(bool shown) {
  if (FeverBtn != nullptr) FeverBtn->SetActive(shown);
  if (giftBox != nullptr) giftBox->SetActive(shown);
  if (moneyBag != nullptr) moneyBag->SetActive(shown);
}

void TutrialManager::SetCantTapImages(bool takes) {
  for (Image* image : cantTapButtonImages) SetTakesTouches(image, takes);
}

void TutrialManager::LoadTutrial() {
  SetShownInTutorial(false);
  if (ShoppingItemButtonManager* shop = ShoppingItemButtonManager::Instance(); shop != nullptr) {
    shop->SetTutrialRaycastMode();
  }
  if (TabPanelManager* tabs = TabPanelManager::Instance(); tabs != nullptr) tabs->ActivateAllRaycastTarget(false);
  SetCantTapImages(false);
  SetTakesTouches(gozaImage, false);
  useSecondArrow_ = false;
  // The old lesson is stopped before the new one is started, since both would drive the same
  // arrow, touch targets and lesson_.
  lessonTask_.Stop();
  lessonTask_ = StartTask(Toritate());
}

// Any other lesson still running is stopped and replaced. The saved progress is not checked here,
// so the caller decides when the visitor's lesson is due; once it has ended and lesson_ is 0,
// another call runs it again.
void TutrialManager::Story() {
  if (lesson_ == 4) return;  // the visitor's lesson is already under way
  lessonTask_.Stop();
  lessonTask_ = StartTask(StoryLesson());
}

void TutrialManager::SetArrow(const std::string& updown, GameObject* target, Vec2 shiftPos) {
  GameObject* arrow = useSecondArrow_ ? yajirushi2.Get() : yajirushi.Get();
  // Without a target the arrow keeps its former place and visibility.
  if (arrow == nullptr || target == nullptr) return;
  const bool down = updown == "down";
  // Parented first, because the anchors and the position set next are relative to the target.
  arrow->SetParent(target);
  arrow->anchorMin = arrow->anchorMax = {0.5f, 0.5f};
  // Counted from the target's centre: "down" with a shift of {0, 25} lands at y = 125, "up" with
  // {0, 0.7} at y = -99.3. The shift is added as given and not mirrored with the direction.
  arrow->localPosition = Vec2{0.0f, down ? kArrowDistance : -kArrowDistance} + shiftPos;
  // Unflipped, the arrow points up; the negative y scale turns it over for "down".
  arrow->localScale = {1.0f, down ? -1.0f : 1.0f};
  arrow->SetActive(true);
}

void TutrialManager::HideArrow() {
  // Acts on the arrow in use only, so changing useSecondArrow_ first leaves the other one as it
  // was.
  if (GameObject* arrow = useSecondArrow_ ? yajirushi2.Get() : yajirushi.Get(); arrow != nullptr) {
    arrow->SetActive(false);
  }
}

// Serves as the condition of the tab waits. A missing manager, an index out of range or a null
// toggle reads as not on, so the wait goes on.
bool TutrialManager::TabIsOn(int index) const {
  const TabPanelManager* tabs = TabPanelManager::Instance();
  if (tabs == nullptr || index < 0 || index >= static_cast<int>(tabs->toggle.size())) return false;
  const Toggle* tab = tabs->toggle[static_cast<std::size_t>(index)];
  return tab != nullptr && tab->isOn();
}

// Shows one message and finishes when its window is closed. The text is taken by value so that the
// coroutine keeps its own copy. Without a dialog it logs the text and returns at once, and the
// lesson carries on.
TimedTask TutrialManager::Message(std::string text) {
  if (tutrialDialog == nullptr) {
    Log::Error("TutrialManager: no tutrialDialog to show \"" + text + "\" in");
    co_return;
  }
  tutrialDialog->SetText(text);
  tutrialDialog->ShowDialog();
  GameObject* window = &tutrialDialog->gameObject();
  // The window has to be up before this wait begins, or the first check would take it for closed.
  // activeSelf looks at the window alone, so a hidden parent does not count as closing it.
  co_await Wait::Until([window] { return !window->activeSelf(); });
}

namespace {

GameObject* ObjectOf(Button* button) { return button != nullptr ? &button->gameObject() : nullptr; }

}  // namespace

TimedTask TutrialManager::Toritate() {
  lesson_ = 1;
  TabPanelManager* tabs = TabPanelManager::Instance();
  co_await Message("よし、やっと念願の闇金屋を\nオープンできたぜ。");
  co_await Message("世界一の闇金屋を目指して\nさっそく商売開始だ！");
  if (tabs != nullptr) tabs->ActivateRaycastTarget(TabPanelManager::kHuntingTab);
  if (tabs != nullptr && !tabs->toggle.empty()) SetArrow("down", &tabs->toggle[0]->gameObject());
  // Waits for a state, not a press: if the collection tab is already in view the wait ends at
  // once. TabPanelManager makes the tab in view unpressable, so waiting for a press would hang
  // here.
  co_await Wait::Until([this] { return TabIsOn(TabPanelManager::kHuntingTab); });

  if (tabs != nullptr) tabs->ActivateAllRaycastTarget(false);
  HideArrow();
  co_await Message("まずは取り立てだな。\n \nこのあたりの新宿エリアから\nスタートだ。");
  SetArrow("up", ObjectOf(areabuttonShinjuku));
  GameObject* districtDialog = areaSelectDialog != nullptr ? &areaSelectDialog->gameObject() : nullptr;
  co_await Wait::Until([districtDialog] { return Shown(districtDialog); });

  // Stays unpressable until the market tab is on, further down, so the area cannot be chosen again
  // during the first collection.
  if (areabuttonShinjuku != nullptr) areabuttonShinjuku->interactable = false;
  SetArrow("up", ObjectOf(toritateruButton), {0.0f, 0.7f});
  co_await Wait::Until([districtDialog] { return !Shown(districtDialog); });

  if (skipButtonCover != nullptr) skipButtonCover->SetActive(true);
  co_await Wait::Seconds(3);

  // The countdown stands still until the skip; the next collection's countdown lets it run again.
  if (ItemManager* items = ItemManager::Instance(); items != nullptr) items->canCountDown = false;
  co_await Message("指を使って、今すぐ終了だ。");

  // The cover comes off only now because Wait::Next takes the next press: one made during the
  // three seconds or the message would not count.
  if (skipButtonCover != nullptr) skipButtonCover->SetActive(false);
  SetArrow("down", ObjectOf(skipButton));
  // An unset button is stepped over, with neither an arrow move nor a wait.
  if (skipButton != nullptr) co_await Wait::Next(skipButton->onPress);
  SetArrow("up", ObjectOf(skipYesButton), {0.0f, 0.5f});
  if (skipYesButton != nullptr) co_await Wait::Next(skipYesButton->onPress);
  SetArrow("down", ObjectOf(shuryoButton));
  if (shuryoButton != nullptr) co_await Wait::Next(shuryoButton->onPress);

  co_await Message("よし、取り立て品をゲットしたぜ。これを闇市場で売って金にしよう。");
  WriteProgress(1);
  if (tabs != nullptr) tabs->ActivateRaycastTarget(TabPanelManager::kSaleTab);
  if (tabs != nullptr && tabs->toggle.size() > 1) SetArrow("down", &tabs->toggle[1]->gameObject());
  co_await Wait::Until([this] { return TabIsOn(TabPanelManager::kSaleTab); });

  if (areabuttonShinjuku != nullptr) areabuttonShinjuku->interactable = true;
  if (tabs != nullptr) tabs->ActivateAllRaycastTarget(false);
  HideArrow();
  // This replaces the coroutine's own handle, so it stays the last statement of the lesson.
  lessonTask_ = StartTask(Hanbai());
}

TimedTask TutrialManager::Hanbai() {
  lesson_ = 2;
  co_await Message("ござの上に商品を置こう。");
  SetTakesTouches(gozaImage, true);
  SetArrow("up", ObjectOf(goza));
  if (goza != nullptr) co_await Wait::Next(goza->onPress);

  SetTakesTouches(gozaImage, false);
  SetTakesTouches(gozaImage2, false);
  _itemSelectButton = nullptr;
  // The list is read only after the mat has been pressed. The empty() test has to come before
  // front(), which is undefined on an empty vector.
  if (const BelongingViewManager* belongings = BelongingViewManager::Instance();
      belongings != nullptr && !belongings->belongingItemButtons.empty() &&
      belongings->belongingItemButtons.front() != nullptr) {
    _itemSelectButton = belongings->belongingItemButtons.front()->okButton;
  }
  if (_itemSelectButton == nullptr) {
    Log::Error("TutrialManager: the belongings list has no first entry to point at");
  } else {
    SetArrow("up", ObjectOf(_itemSelectButton));
    co_await Wait::Next(_itemSelectButton->onClick);
  }

  // The entry pointed at goes when the list is rebuilt, and the first arrow with it.
  useSecondArrow_ = true;
  co_await Wait::Seconds(1);
  co_await Message("これでよし。\n \n…お、さっそく客がきたようだ。");
  // No shopper comes by itself in tutorial mode, so the lesson calls one; the regular shoppers
  // start at the end of GozaTuika.
  if (ShopperManager* shoppers = ShopperManager::Instance(); shoppers != nullptr) {
    shoppers->InitializeCountToSameShopper();
    shoppers->GenerateShopper();
  }
  // Polling the flag means that a stop finished before this line is reached still counts.
  co_await Wait::Until([this] { return isSold; });

  WriteProgress(2);
  co_await Wait::Seconds(0.5);
  co_await Message("よし、売れたぜ。\n「取り立てて闇市場で売る」\n \nお金を稼ぐのなんて簡単だな。");
  lessonTask_ = StartTask(GozaTuika());
}

TimedTask TutrialManager::GozaTuika() {
  lesson_ = 3;
  useSecondArrow_ = true;
  TabPanelManager* tabs = TabPanelManager::Instance();
  co_await Message("さっそく、\n稼いだお金で店を大きくしよう。");
  if (tabs != nullptr) tabs->ActivateRaycastTarget(TabPanelManager::kShopTab);
  if (tabs != nullptr && tabs->toggle.size() > 2) SetArrow("down", &tabs->toggle[2]->gameObject());
  co_await Wait::Until([this] { return TabIsOn(TabPanelManager::kShopTab); });

  if (tabs != nullptr) tabs->ActivateAllRaycastTarget(false);
  SetArrow("down", ObjectOf(addSaleBoxButton), {0.0f, 25.0f});
  if (addSaleBoxButton != nullptr) co_await Wait::Next(addSaleBoxButton->onClick);
  SetArrow("up", ObjectOf(addSaleBoxYesButton), {0.0f, 0.5f});
  if (addSaleBoxYesButton != nullptr) co_await Wait::Next(addSaleBoxYesButton->onPress);
  // The arrow is not moved for this press; it was last set on the yes button.
  if (addSaleBoxConfirmButton != nullptr) co_await Wait::Next(addSaleBoxConfirmButton->onPress);

  if (tabs != nullptr) tabs->ActivateRaycastTarget(TabPanelManager::kSaleTab);
  // TabPanelManager made the shop tab unpressable when it came on. This lifts that ahead of the
  // switch away, while touches still reach only the market tab.
  if (tabs != nullptr && tabs->toggle.size() > 2 && tabs->toggle[2] != nullptr) tabs->toggle[2]->interactable = true;
  if (tabs != nullptr && tabs->toggle.size() > 1) SetArrow("down", &tabs->toggle[1]->gameObject());
  co_await Wait::Until([this] { return TabIsOn(TabPanelManager::kSaleTab); });

  if (tabs != nullptr) tabs->ActivateAllRaycastTarget(false);
  HideArrow();
  co_await Wait::Seconds(1);
  co_await Message("よし、これでたくさんの商品が\n売れるぜ。");
  co_await Message("この調子で拡大して、\n目指せ世界一の闇金屋だ！");

  // Storing 3 makes isTutrial() false, so it comes before the shopper task starts.
  WriteProgress(3);
  if (ShoppingItemButtonManager* shop = ShoppingItemButtonManager::Instance(); shop != nullptr) {
    shop->SetNormalRaycastMode();
  }
  // From here on the touch locks set by LoadTutrial and Hanbai are undone.
  if (tabs != nullptr) tabs->ActivateAllRaycastTarget(true);
  SetCantTapImages(true);
  SetTakesTouches(gozaImage, true);
  SetTakesTouches(gozaImage2, true);
  if (ShopperManager* shoppers = ShopperManager::Instance(); shoppers != nullptr) shoppers->StartShopperTask();
  lesson_ = 0;
}

TimedTask TutrialManager::StoryLesson() {
  lesson_ = 4;
  useSecondArrow_ = true;
  TabPanelManager* tabs = TabPanelManager::Instance();
  Image* visitorImage = storyCharacter != nullptr ? storyCharacter->gameObject().GetComponent<Image>() : nullptr;
  // Element 6 exists only from a size of 7 up; a shorter list gives null, which SetTakesTouches
  // ignores.
  Image* storyLessonImage =
      cantTapButtonImages.size() > kStoryLessonImage ? cantTapButtonImages[kStoryLessonImage] : nullptr;
  // The visitor takes no touch until the message is closed, since a tap before the Wait::Next
  // below would be missed.
  SetTakesTouches(visitorImage, false);
  if (tabs != nullptr) tabs->ActivateAllRaycastTarget(false);
  SetTakesTouches(gozaImage, false);
  SetTakesTouches(gozaImage2, false);
  SetTakesTouches(storyLessonImage, false);
  co_await Wait::Seconds(2);

  co_await Message("ん？何か話しかけて欲しそうな\nやつがいるな。");
  SetTakesTouches(visitorImage, true);
  SetArrow("down", storyCharacterTop);
  if (storyCharacter != nullptr) co_await Wait::Next(storyCharacter->onPress);

  SetTakesTouches(gozaImage, true);
  SetTakesTouches(gozaImage2, true);
  if (tabs != nullptr) tabs->ActivateAllRaycastTarget(true);
  HideArrow();
  SetTakesTouches(storyLessonImage, true);
  // Until this write the progress stays 3, so after a quit OnStart does not replay the lessons and
  // the visitor's lesson depends on Story being called again. From 4 on, market visits also count
  // in TabPanelManager::OnSaleTab.
  WriteProgress(4);
  co_await Wait::Seconds(1);
  SetShownInTutorial(true);
  lesson_ = 0;
}
