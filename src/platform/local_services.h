#pragma once
#include <filesystem>

#include "platform/device_clock.h"
#include "platform/local_ad_mediation.h"
#include "platform/local_analytics.h"
#include "platform/local_device.h"
#include "platform/local_purchases.h"
#include "platform/local_remote_config.h"
#include "platform/outside_services.h"

// Every outside service in its local form, wired to one local device: what the engine uses when no front end has
// installed a set, what the window installs until the real services exist, and what tests and the headless driver
// play the outside world's side through (by the typed members below; the game sees only the interfaces). The
// engine calls Step once per frame, which is when the services' answers reach the game.
class LocalServices final : public OutsideServices {
 public:
  // The clock stamps remote-configuration fetch and throttle times; it must outlive this object.
  explicit LocalServices(const DeviceClock& clock) : remoteConfig(device, clock) {}
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  Device& DeviceService() override { return device; }
  AdMediation& AdService() override { return ads; }
  Purchases& PurchaseService() override { return purchases; }
  Analytics& AnalyticsService() override { return analytics; }
  RemoteConfig& RemoteConfigService() override { return remoteConfig; }
  void Step(double realDeltaSeconds) override;

  // The stand-ins' files in the installation's data folder: the remote-configuration console the player may edit
  // (RemoteConsoleFileName, read now) and the analytics events the game sent (AnalyticsFileName, one JSON line each).
  void UseDataFolder(const std::filesystem::path& folder);
  static constexpr const char* RemoteConsoleFileName = "remote_config.json";
  static constexpr const char* AnalyticsFileName = "analytics_events.jsonl";

  // Declared first: the services below hold references to it.
  LocalDevice device;
  LocalAdMediation ads{device};
  LocalPurchases purchases{device};
  LocalAnalytics analytics;
  LocalRemoteConfig remoteConfig;
};
