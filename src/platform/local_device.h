#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/device.h"

// The device as tests and the headless driver see it: connection and language are set by hand, and opened
// addresses are only written down. Starts connected, in Japanese.
class LocalDevice final : public Device {
 public:
  bool IsNetworkReachable() const override { return networkReachable_; }
  std::string SystemLanguage() const override { return systemLanguage_; }
  bool OpenAddress(std::string_view address) override;

  void SetNetworkReachable(bool reachable) { networkReachable_ = reachable; }
  void SetSystemLanguage(std::string code) { systemLanguage_ = std::move(code); }
  // Every address that was let through, in order; refused ones are not here.
  const std::vector<std::string>& OpenedAddresses() const { return openedAddresses_; }

 private:
  bool networkReachable_ = true;
  std::string systemLanguage_ = "ja";
  std::vector<std::string> openedAddresses_;
};
