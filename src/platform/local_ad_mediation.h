#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ad_mediation.h"
#include "platform/device.h"

// How the player ends the next rewarded advertisement.
enum class RewardedOutcome { Reward, Close };

// The mediation service without a network of advertisers, for tests, the headless driver and builds without the
// real service. It behaves as the real one does from the game's side:
// - every answer (initialised, loaded, failed, displayed, reward, hidden) waits for the next Step, and what a
//   Step hears about was asked before it began: a listener that loads again in reaction hears at the Step after;
// - a load fails while the device has no connection or while there is no fill, judged when the answer comes;
// - a shown full-screen advertisement appears at the next Step and stays for the display time (real seconds,
//   default 0: the player closes it at the Step after it appeared); a rewarded one pays out just before it closes,
//   unless the player was set to close it early.
class LocalAdMediation final : public AdMediation {
 public:
  explicit LocalAdMediation(const Device& device) : device_(device) {}

  void Initialize(const std::string& sdkKey) override;
  void SetInitializedListener(InitializedListener listener) override { initializedListener_ = std::move(listener); }
  void SetEventListener(AdFormat format, EventListener listener) override;
  void CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) override;
  void ShowView(AdFormat format) override;
  void HideView(AdFormat format) override;
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format) override;

  // Delivers what was asked before this call. The engine calls it once per frame with the real frame time.
  void Step(double realDeltaSeconds);

  // The outside world's side.
  void SetFill(bool fill) { fill_ = fill; }
  // Applies to the next rewarded advertisement that is displayed; after it the player watches to the end again.
  void SetNextRewardedOutcome(RewardedOutcome outcome) { nextRewardedOutcome_ = outcome; }
  // The next Show of a loaded advertisement fails to display (and uses the advertisement up).
  void FailNextShow() { failNextShow_ = true; }
  void SetDisplaySeconds(double seconds) { displaySeconds_ = seconds; }
  // The player taps the full-screen advertisement on screen (heard at the next Step).
  void ClickShownAd();
  // Played by hand (the window): a shown full-screen advertisement stays until ClosedByPlayer, whatever the display
  // time; a rewarded one pays out once its display time has run out, and one closed before then pays nothing.
  void SetClosedByPlayer(bool byPlayer) { closedByPlayer_ = byPlayer; }
  // The player closes the advertisement on screen (heard at the next Step).
  void CloseByPlayer();
  // Seconds of the display time left of the advertisement on screen (0 once run out or with nothing shown).
  double ShownSecondsLeft() const;
  // Whether the rewarded advertisement on screen has paid out.
  bool ShownPaidOut() const { return shown_ && shown_->paidOut; }

  bool IsInitialized() const { return initialized_; }
  bool HasView(AdFormat format) const { return StateOf(format).viewCreated; }
  bool IsViewVisible(AdFormat format) const { return StateOf(format).viewVisible; }
  // The full-screen advertisement the player is looking at, if any.
  std::optional<AdFormat> OnScreen() const;
  // What the game asked and what it was told, as readable lines ("show interstitial", "rewarded hidden"): the
  // latest RecordLines of them, so a game left running for days keeps a record of bounded size.
  const std::deque<std::string>& Record() const { return record_; }
  static constexpr std::size_t RecordLines = 512;

 private:
  struct FormatState {
    EventListener listener;
    std::string adUnitId;
    bool viewCreated = false;
    bool viewVisible = false;
    bool ready = false;
  };
  enum class Answer { Initialized, LoadResult, Displayed, DisplayFailed, Clicked };
  struct PendingAnswer {
    Answer answer;
    AdFormat format;
    std::string error;
  };
  struct ShownAd {
    AdFormat format;
    double remainingSeconds;
    bool appearedThisStep;
    bool paidOut = false;
  };

  FormatState& StateOf(AdFormat format) { return formats_[static_cast<std::size_t>(format)]; }
  const FormatState& StateOf(AdFormat format) const { return formats_[static_cast<std::size_t>(format)]; }
  void Deliver(const PendingAnswer& pending);
  void Emit(AdFormat format, AdEventKind kind, std::string error = {});
  void CloseShownAd();
  static bool IsFullScreen(AdFormat format);

  const Device& device_;
  std::array<FormatState, 4> formats_{};
  InitializedListener initializedListener_;
  std::vector<PendingAnswer> pending_;
  std::optional<ShownAd> shown_;
  void Note(std::string line);

  std::deque<std::string> record_;
  bool initialized_ = false;
  bool fill_ = true;
  bool failNextShow_ = false;
  RewardedOutcome nextRewardedOutcome_ = RewardedOutcome::Reward;
  double displaySeconds_ = 0.0;
  bool closedByPlayer_ = false;
  bool closeAsked_ = false;
};
