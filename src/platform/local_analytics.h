#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/analytics.h"

struct AnalyticsEvent {
  std::string name;
  std::string parameter;
  std::int64_t value;
  bool operator==(const AnalyticsEvent&) const = default;
};

// Keeps every event instead of sending it, for tests and the headless driver's dump.
class LocalAnalytics final : public Analytics {
 public:
  void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) override;

  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  std::size_t Count(const std::string& name) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<AnalyticsEvent> events_;
};
