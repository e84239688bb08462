#include "platform/local_services.h"

void LocalServices::Step(double realDeltaSeconds) {
  ads.Step(realDeltaSeconds);
  purchases.Step(realDeltaSeconds);
  remoteConfig.Step(realDeltaSeconds);
}
