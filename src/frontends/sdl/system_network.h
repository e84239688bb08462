#pragma once

class LocalDevice;

// The window's network reachability, from the operating system's interfaces: any interface other than the
// loopback that is up counts as a connection (a cable, Wi-Fi, a phone's tether), as carrier data and a local
// network both do on a phone. `forcedOffline` (the window's --offline) reports no connection whatever the system
// says, to play the no-connection panel by hand. Looked at once per second of real time, not every frame.
class SystemNetwork {
 public:
  static constexpr double PollSeconds = 1.0;

  SystemNetwork(LocalDevice& device, bool forcedOffline);

  // Whether the system has a non-loopback interface up now.
  static bool AnyInterfaceUp();
  // Once per frame with the real frame time.
  void Step(double realDeltaSeconds);

 private:
  void Update();

  LocalDevice& device_;
  bool forcedOffline_;
  double sinceUpdate_ = 0.0;
};
