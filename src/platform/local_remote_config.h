#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/device_clock.h"
#include "platform/remote_config.h"

enum class RemoteFetchOutcome { Ok, Fail, Throttle };

// The remote configuration service without a server, for tests and the headless driver. It keeps a "console" of
// server values (SetValue): a change there reaches the game only through a successful fetch followed by Activate,
// as a real console change does. A fetch ends at the next Step: it fails while the device is offline or when set
// to fail; a throttled fetch refuses every fetch until the throttle time has passed on the device clock; failures
// of either kind keep the values in force. A device clock set back neither lengthens a throttle beyond its length
// from now nor keeps a cache young.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  LocalRemoteConfig(const Device& device, const DeviceClock& clock) : device_(device), clock_(clock) {}

  void SetDefaults(const std::map<std::string, std::string>& defaults) override { defaults_ = defaults; }
  void Fetch(double cacheAgeSeconds, FetchListener onDone) override;
  bool Activate() override;
  RemoteFetchInfo Info() const override { return info_; }
  std::vector<std::string> Keys() const override;
  std::string Value(const std::string& key) const override;

  void Step(double realDeltaSeconds);

  // The server's side.
  // Puts every entry of a JSON object file ({"ad_interval": 45, "app_ver": "1.0"}; text or number values) on the
  // console, as if typed there. An absent file changes nothing; a file that cannot be read or is not such an
  // object, and each entry of another kind, are logged with the file and the key, and skipped.
  void LoadConsoleFile(const std::filesystem::path& file);
  void SetValue(const std::string& key, std::string value) { server_[key] = std::move(value); }
  void RemoveValue(const std::string& key) { server_.erase(key); }
  // Applies to the next fetch only.
  void SetNextFetchOutcome(RemoteFetchOutcome outcome) { nextOutcome_ = outcome; }
  void SetThrottleSeconds(double seconds) { throttleSeconds_ = seconds; }
  // Readable lines of what happened ("fetch", "fetch ok", "fetch throttled", "activate").
  const std::vector<std::string>& Record() const { return record_; }

 private:
  struct PendingFetch {
    double cacheAgeSeconds;
    FetchListener onDone;
  };

  RemoteFetchEnd Finish(const PendingFetch& fetch);

  const Device& device_;
  const DeviceClock& clock_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> server_;
  std::optional<std::map<std::string, std::string>> fetched_;  // fetched, not yet activated
  std::map<std::string, std::string> active_;
  std::vector<PendingFetch> pending_;
  RemoteFetchInfo info_;
  bool everFetched_ = false;
  RemoteFetchOutcome nextOutcome_ = RemoteFetchOutcome::Ok;
  double throttleSeconds_ = 60.0;
  std::vector<std::string> record_;
};
