#pragma once
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/date_time.h"
#include "platform/task_handle.h"

class Button;
class GameObject;
class Image;
class Text;
class TimedTask;

// A market button that grants something and then rests: while resting it takes no press and shows the time left
// as "mm:ss" on `countDownText`. The moment of the last use is stored under the button's own name, so closing the
// app does not shorten the rest; the rest is measured on the device's clock, not on game time.
//
//   StartCountdown("GiftBox");   // used now: stores the moment and starts resting
//   CowntDown("GiftBox");        // at start: rests for whatever is left since the stored moment
//
// A stored moment later than the clock (the clock was set back after the use) counts as now, and is stored as such,
// so no rest lasts longer than `initialAdGetRemainingTime`, however often the app starts again; a moving-forward
// clock ends the rest early. A button never used is ready at once.
class RewardAdButton : public Component {
 public:
  RewardAdButton();

  Button* rewardAdButton = nullptr;
  Image* image = nullptr;
  Text* countDownText = nullptr;
  DateTime lastTapTime;
  // Whole seconds of rest left, as last shown (0 once ready).
  std::int64_t adGetRemainingTime = 0;
  std::int32_t initialAdGetRemainingTime;
  // What the button shows instead of the countdown while it is ready (may be null).
  GameObject* readyCaption = nullptr;

  // Shows or hides the whole button.
  void SetActive(bool isActive);
  void StartCountdown(const std::string& buttonName);
  // Starts the rest (replacing one already running).
  TaskHandle CowntDown(const std::string& buttonName);
  bool IsResting() const { return resting_.Running(); }

  // "mm:ss" of a rest of `seconds`: the minutes within the hour and the seconds.
  static std::string RemainingText(std::int64_t seconds);

 private:
  TimedTask Rest(std::string buttonName);
  void ShowRemaining(const std::string& buttonName);
  void SetResting(bool resting);

  TaskHandle resting_;
};
