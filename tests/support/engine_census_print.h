#pragma once
#include <ostream>

#include "platform/engine_census.h"

// How a failing comparison of two censuses reads in a test's output.
inline void PrintTo(const EngineCensus& c, std::ostream* out) {
  *out << "{objects " << c.objects << ", components " << c.components << ", tasks " << c.tasks << ", timers "
       << c.timers << ", tweens " << c.tweens << "}";
}
