/*
 * Reports to the device whether any non-loopback interface is up, once on construction and then
 * about once per PollSeconds of the time Step is given.
 */
#include "frontends/sdl/system_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/local_device.h"

SystemNetwork::SystemNetwork(LocalDevice& device, bool forcedOffline) : device_(device), forcedOffline_(forcedOffline) {
  Update();
}

bool SystemNetwork::AnyInterfaceUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool up = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr && !up; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr) continue;
    const unsigned flags = entry->ifa_flags;
    up = (flags & IFF_UP) != 0 && (flags & IFF_LOOPBACK) == 0;
  }
  freeifaddrs(interfaces);
  return up;
}

void SystemNetwork::Step(double realDeltaSeconds) {
  sinceUpdate_ += realDeltaSeconds;
  if (sinceUpdate_ < PollSeconds) return;
  // The excess is dropped, so one long frame causes a single poll instead of several to catch up.
  sinceUpdate_ = 0.0;
  Update();
}

void SystemNetwork::Update() { device_.SetNetworkReachable(!forcedOffline_ && AnyInterfaceUp()); }
