#pragma once
#include <string>
#include <vector>

#include "platform/object_handle.h"
#include "platform/task_handle.h"
#include "platform/timed_task.h"
#include "platform/vec2.h"
#include "state/singleton_component.h"

class AreaSelectDialog;
class Button;
class ForCocosUserDialog;
class GameObject;
class Image;
class RewardAdButton;
class TutrialDialog;

// The first-run tutorial. While its saved progress "tutrialNum" is below 3 the rest of the game runs in tutorial
// mode: counters restart, stored goods are not loaded, no shopper comes and nothing is settled for the time away.
// Four lessons walk a new player through the loop (collect, sell, buy a second mat, meet the first visitor); each
// shows its messages, points the arrow at one control, lets only that control take touches and waits for it.
// Its start also puts up the notice for a player moved over from the previous version, once per installation.
class TutrialManager : public SingletonComponent<TutrialManager> {
 public:
  // A shopper has finished a stop at a mat since the scene started (set by every stop, sale or not).
  bool isSold = false;
  TutrialDialog* tutrialDialog = nullptr;
  // The arrows. The first rides on the controls it points at and may go with a list entry that is rebuilt, so
  // from the middle of the selling lesson on the second one points instead.
  ObjectHandle<GameObject> yajirushi;
  ObjectHandle<GameObject> yajirushi2;
  Button* areabuttonShinjuku = nullptr;
  Button* toritateruButton = nullptr;
  Button* skipButton = nullptr;
  Button* skipYesButton = nullptr;
  Button* shuryoButton = nullptr;
  Button* goza = nullptr;
  Button* addSaleBoxButton = nullptr;
  Button* addSaleBoxYesButton = nullptr;
  Button* addSaleBoxConfirmButton = nullptr;
  Button* storyCharacter = nullptr;
  AreaSelectDialog* areaSelectDialog = nullptr;
  GameObject* skipButtonCover = nullptr;
  GameObject* storyCharacterTop = nullptr;
  // Controls that take no touch while the lessons run; element 6 is switched off again for the story lesson.
  std::vector<Image*> cantTapButtonImages;
  Image* gozaImage = nullptr;
  Image* gozaImage2 = nullptr;
  GameObject* FeverBtn = nullptr;
  RewardAdButton* giftBox = nullptr;
  RewardAdButton* moneyBag = nullptr;
  ForCocosUserDialog* forCocosUserDialog = nullptr;

  static constexpr std::size_t kStoryLessonImage = 6;

  // Read from the store at every call: the lessons move it on while the game runs.
  int tutrialNum() const;
  bool isTutrial() const;

  // Enters tutorial mode and starts the first lesson (always from the beginning).
  void LoadTutrial();
  // The story lesson: the first visitor stands in the market ("tutrialNum" 3).
  void Story();
  // Points the arrow in use at `target`: "down" sits above it pointing down, anything else below pointing up.
  void SetArrow(const std::string& updown, GameObject* target, Vec2 shiftPos = {});

  // The lesson running now, for the dump: 0 none, 1 collecting, 2 selling, 3 the mat, 4 the visitor.
  int RunningLesson() const { return lesson_; }

 protected:
  void OnStart() override;

 private:
  TimedTask Toritate();
  TimedTask Hanbai();
  TimedTask GozaTuika();
  TimedTask StoryLesson();
  TimedTask Message(std::string text);
  bool TabIsOn(int index) const;
  void HideArrow();
  void SetCantTapImages(bool takes);
  void SetShownInTutorial(bool shown);

  bool useSecondArrow_ = false;
  // Filled during the selling lesson: the OK of the first belongings entry.
  Button* _itemSelectButton = nullptr;
  TaskHandle lessonTask_;
  int lesson_ = 0;
};
