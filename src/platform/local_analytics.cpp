/*
 * Each event goes into a list in memory and, once WriteLinesTo has named a file, onto the end of a
 * text that mirrors the whole file. That entire text is queued for writing at every event, so
 * events logged before WriteLinesTo stay in memory and do not reach the file.
 */
#include "platform/local_analytics.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/file_write_queue.h"
#include "platform/log.h"

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
  events_.push_back({name, parameter, value});
  Log::Info("[LocalAnalytics] " + name + " " + parameter + "=" + std::to_string(value));
  if (file_.empty()) return;
  fileContent_ += EventLine(events_.back()) + "\n";
  FileWriteQueue::Shared().Enqueue(file_, fileContent_);
}

void LocalAnalytics::WriteLinesTo(std::filesystem::path file) {
  file_ = std::move(file);
  fileContent_.clear();
  std::ifstream in(file_, std::ios::binary);
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    fileContent_ = text.str();
  }
  // An unfinished last line would run into the next event's JSON, so it is closed first; empty
  // text stays empty.
  if (!fileContent_.empty() && fileContent_.back() != '\n') fileContent_ += '\n';
}

std::string LocalAnalytics::EventLine(const AnalyticsEvent& event) {
  nlohmann::ordered_json line;
  line["event"] = event.name;
  line["parameter"] = event.parameter;
  line["value"] = event.value;
  return line.dump();
}

std::size_t LocalAnalytics::Count(const std::string& name) const {
  return static_cast<std::size_t>(
      std::count_if(events_.begin(), events_.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
}
