#pragma once
#include <cstdint>

// How long a full-screen format waits before it loads again after its `attempt`-th failed load in a row: 2, 4, 8 …
// seconds, doubling without an upper bound. Past what a double can hold the wait is simply endless.
class AdRetry {
 public:
  static double DelaySeconds(std::int32_t attempt);
};
