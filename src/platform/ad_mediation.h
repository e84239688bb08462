#pragma once
#include <functional>
#include <string>

// The four advertisement formats the mediation service offers.
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded };

// Where a banner or medium rectangle sits on the screen.
enum class AdPosition { BottomCenter, Centered };

enum class AdEventKind {
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Clicked,
  Hidden,          // the player closed a full-screen advertisement
  RewardReceived,  // a rewarded advertisement was watched long enough to pay out
};

struct AdEvent {
  AdFormat format;
  AdEventKind kind;
  std::string adUnitId;
  std::string error;  // why a load or display failed; empty otherwise
};

// The advertisement mediation service as the game uses it. Every outcome arrives later, through the listeners, on
// the frame-loop thread; no call reports back from inside itself.
class AdMediation {
 public:
  using InitializedListener = std::function<void()>;
  using EventListener = std::function<void(const AdEvent&)>;

  virtual ~AdMediation() = default;

  // Gives the service its key and starts it; the initialised listener hears when it is up.
  virtual void Initialize(const std::string& sdkKey) = 0;
  virtual void SetInitializedListener(InitializedListener listener) = 0;
  // One listener per format (each format has one owner in the game); replaces an earlier one.
  virtual void SetEventListener(AdFormat format, EventListener listener) = 0;

  // Banner and medium rectangle: a view placed on the screen that loads (and refreshes) on its own.
  virtual void CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) = 0;
  virtual void ShowView(AdFormat format) = 0;
  virtual void HideView(AdFormat format) = 0;

  // Interstitial and rewarded: load one, ask whether it is ready, show it. Showing uses up the loaded one.
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;

  static const char* FormatName(AdFormat format);
  static const char* EventName(AdEventKind kind);
};
