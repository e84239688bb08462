#pragma once
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/purchases.h"
#include "platform/remote_config.h"

// The outside world as the game reaches it: the phone itself and the four outside services, as one consistent set
// that a front end installs into the engine (Engine::SetServices). The game sees only these interfaces, through
// the engine's accessors; which implementation stands behind them (the local stand-ins, a test's recorder, the
// real services one day) is the front end's choice.
class OutsideServices {
 public:
  virtual ~OutsideServices() = default;

  virtual Device& DeviceService() = 0;
  virtual AdMediation& AdService() = 0;
  virtual Purchases& PurchaseService() = 0;
  virtual Analytics& AnalyticsService() = 0;
  virtual RemoteConfig& RemoteConfigService() = 0;

  // Once per frame, on the frame thread, before timers and tasks: where the answers that came in since the last
  // frame reach the game's listeners (no service calls back from inside a request).
  virtual void Step(double realDeltaSeconds) = 0;
};
