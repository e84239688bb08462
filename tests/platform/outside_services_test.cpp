#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/outside_services.h"

namespace {

// A set a test installs: analytics records what reaches it, the rest is the local stand-ins.
class RecordingServices final : public OutsideServices {
 public:
  struct Recorder final : Analytics {
    std::vector<std::string> lines;
    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) override {
      lines.push_back(name + " " + parameter + "=" + std::to_string(value));
    }
  };

  explicit RecordingServices(const DeviceClock& clock) : local(clock) {}
  Device& DeviceService() override { return local.device; }
  AdMediation& AdService() override { return local.ads; }
  Purchases& PurchaseService() override { return local.purchases; }
  Analytics& AnalyticsService() override { return recorder; }
  RemoteConfig& RemoteConfigService() override { return local.remoteConfig; }
  void Step(double realDeltaSeconds) override {
    ++steps;
    local.Step(realDeltaSeconds);
  }

  LocalServices local;
  Recorder recorder;
  int steps = 0;
};

// Game-side code: knows only the engine's interfaces.
class ShopProbe : public Component {
 public:
  bool reachable = false;
  bool interstitialReady = false;

 protected:
  void OnStart() override {
    reachable = engine().device().IsNetworkReachable();
    engine().analytics().LogEvent("shop_open", "visits", 3);
    engine().ads().Load(AdFormat::Interstitial, "inter-unit");
  }
  void OnFrame() override { interstitialReady = engine().ads().IsReady(AdFormat::Interstitial); }
};

}  // namespace

TEST(OutsideServicesTest, TheGameReachesWhateverSetTheFrontEndInstalled) {
  Engine engine;
  auto owned = std::make_unique<RecordingServices>(engine.deviceClock());
  // Taken before the move, because owned is null afterwards; the object itself lives on inside the
  // engine.
  RecordingServices& services = *owned;
  services.local.device.SetNetworkReachable(false);
  engine.SetServices(std::move(owned));
  engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("Shop").AddComponent<ShopProbe>(); });
  engine.scenes().LoadSceneNow("Main");
  for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
  const auto* probe = engine.scenes().FindObject("Main/Shop")->GetComponent<ShopProbe>();
  EXPECT_FALSE(probe->reachable);
  EXPECT_EQ(services.recorder.lines, (std::vector<std::string>{"shop_open visits=3"}));
  EXPECT_EQ(services.steps, 3);
  // The local ad stand-in heard the load and, with no network, answered that it failed.
  EXPECT_FALSE(probe->interstitialReady);
  EXPECT_EQ(services.local.ads.Record().back(), "interstitial load failed (no network connection)");
}

TEST(OutsideServicesTest, WithNothingInstalledTheLocalStandInsAnswer) {
  Engine engine;
  engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("Shop").AddComponent<ShopProbe>(); });
  engine.scenes().LoadSceneNow("Main");
  for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
  EXPECT_TRUE(engine.scenes().FindObject("Main/Shop")->GetComponent<ShopProbe>()->interstitialReady);
  engine.SetServices(nullptr);  // ignored: the engine always has a set to hand out
  EXPECT_TRUE(engine.ads().IsReady(AdFormat::Interstitial));
}
