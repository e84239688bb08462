/*
 * Builds one line from file, optional entry and key, logs it, then moves it into the list.
 */
#include "platform/data_warnings.h"

#include "platform/log.h"

void DataWarnings::UnknownKey(const std::string& file, const std::string& entry, const std::string& key) {
  std::string line = file;
  if (!entry.empty()) line += ": " + entry;
  line += ": field \"" + key + "\": not a known field; ignored";
  Log::Warning(line);
  lines_.push_back(std::move(line));
}
