#pragma once
#include <string>
#include <string_view>

// What the game asks of the phone itself.
class Device {
 public:
  virtual ~Device() = default;

  // True when any connection counts: carrier data or a local network.
  virtual bool IsNetworkReachable() const = 0;
  // The system's language as a two-letter code, e.g. "ja" or "en".
  virtual std::string SystemLanguage() const = 0;
  // Hands an address to the system (the store page, a web page). Refuses, with a log line, anything that is not
  // IsAllowedAddress; returns whether the address was passed on.
  virtual bool OpenAddress(std::string_view address) = 0;

  // The only addresses the game opens: the store page "market://details?id=" followed by a package identifier, and
  // plain https pages. The text may come from outside (remote values, settings), so every implementation checks
  // it here before it gets anywhere near the system: a fixed scheme, a host, and a narrow set of characters with no
  // spaces, quotes or shell punctuation.
  static bool IsAllowedAddress(std::string_view address);
  // A form of the address that is safe to print in a log line (control and non-ASCII bytes replaced, shortened).
  static std::string Printable(std::string_view address);
};
