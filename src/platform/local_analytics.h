#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/analytics.h"

struct AnalyticsEvent {
  std::string name;
  std::string parameter;
  std::int64_t value;
  bool operator==(const AnalyticsEvent&) const = default;
};

// Keeps every event instead of sending it, for tests and the headless driver's dump, and, once given a file,
// writes each one there as a line of JSON ({"event":"INTER_IMP","parameter":"interImp","value":1}) after the
// lines already in it, so a tester can follow what a real service would have received over many runs. The file is
// rewritten through the shared write queue: the frame never waits for the disk.
class LocalAnalytics final : public Analytics {
 public:
  void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) override;

  // Reads what the file holds now (nothing if it is absent) and writes every later event after it.
  void WriteLinesTo(std::filesystem::path file);
  static std::string EventLine(const AnalyticsEvent& event);

  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  std::size_t Count(const std::string& name) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<AnalyticsEvent> events_;
  std::filesystem::path file_;
  std::string fileContent_;
};
