/*
 * Switches a blocking canvas on and off, and lets its button take it down only once the device
 * reports a network.
 */
#include "services/no_internet_pnl_ctrl.h"

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/ad_manager.h"

void NoInternetPnlCtrl::OnCreate() {
  if (okBtn != nullptr) click_ = okBtn->onClick.Subscribe([this] { OnOk(); });
}

void NoInternetPnlCtrl::showPnl() {
  if (layer != nullptr) layer->SetEnabled(true);
}

void NoInternetPnlCtrl::hidePnl() {
  if (layer != nullptr) layer->SetEnabled(false);
}

// Without a canvas the panel counts as hidden.
bool NoInternetPnlCtrl::IsShown() const { return layer != nullptr && layer->enabled(); }

void NoInternetPnlCtrl::OnOk() {
  if (!engine().device().IsNetworkReachable()) {
    Log::Info("[NoInternetPnlCtrl] まだ接続されていません");
    return;
  }
  hidePnl();
  // LoadIsDone keeps a reconnection later in the run from starting the advertisements a second
  // time.
  if (AdManager* ads = AdManager::Instance(); ads != nullptr && !ads->LoadIsDone) ads->LoadAd();
}
