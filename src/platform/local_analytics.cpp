#include "platform/local_analytics.h"

#include <algorithm>

#include "platform/log.h"

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
  events_.push_back({name, parameter, value});
  Log::Info("[LocalAnalytics] " + name + " " + parameter + "=" + std::to_string(value));
}

std::size_t LocalAnalytics::Count(const std::string& name) const {
  return static_cast<std::size_t>(
      std::count_if(events_.begin(), events_.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
}
