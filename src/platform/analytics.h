#pragma once
#include <cstdint>
#include <string>

// The analytics service: fire-and-forget events, each with one integer parameter. Nothing comes back.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) = 0;
};
