#pragma once
#include <cstdint>

#include "goals/dialog_ok_route.h"
#include "platform/subscription.h"
#include "services/reward_ad_button.h"

class Button;
class DiaGetPanel;
class DialogBase;

// The gift box in the market: a press asks whether to watch a short video for fingers; the yes plays a rewarded
// video, and only a video watched to its payout grants `addGemNum` fingers, announces them on `diaGetPanel` and
// starts the rest. No video to show, or one closed early, grants nothing and leaves the box ready.
//
// The payout may come long after the question (the video plays over the game) and reaches the box through a handle:
// a payout that finds the game scene gone, or the box already resting from an earlier payout, grants nothing.
class GiftBox : public RewardAdButton {
 public:
  static constexpr const char* ButtonName = "GiftBox";
  static constexpr const char* QuestionText = "短い動画を見て、\n指をゲットしますか？";
  // The default rest of every reward button, in seconds.
  static constexpr std::int32_t nextTime = 120;

  DialogBase* yesNoDialog = nullptr;
  Button* dialogOkButton = nullptr;
  DiaGetPanel* diaGetPanel = nullptr;
  std::int32_t addGemNum = 2;

  void ResistOkButton();
  // The payout of the video.
  void getGem();

 protected:
  void OnStart() override;

 private:
  void WatchVideo();

  DialogOkRoute okRoute_;
  Subscription press_;
};
