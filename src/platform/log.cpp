/*
 * Lines go to the one installed sink, or to standard error when there is none, under a mutex
 * shared by all of Log. RecordingLogSink has a lock of its own as well, because its readers do not
 * go through Log.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace {

// Guards the sink slot and every write through it, so lines from worker threads neither interleave nor reach a
// sink after it was replaced.
std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}
LogSink* currentSink = nullptr;

}  // namespace

void RecordingLogSink::Write(const LogLine& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.push_back(line);
}

std::vector<LogLine> RecordingLogSink::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::vector<LogLine> RecordingLogSink::TakeLines() {
  std::vector<LogLine> taken;
  std::lock_guard<std::mutex> lock(mutex_);
  // Taking and emptying happen under one lock, so a line arriving meanwhile is either in this
  // batch or kept for the next, not lost between the two.
  taken.swap(lines_);
  return taken;
}

bool RecordingLogSink::Contains(std::string_view fragment) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const LogLine& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void RecordingLogSink::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  // Held through the sink's Write. The mutex is not recursive, so a sink that logs or calls
  // SetSink from there would lock it twice.
  std::lock_guard<std::mutex> lock(SinkMutex());
  if (currentSink != nullptr) {
    currentSink->Write(LogLine{level, std::string(text)});
    return;
  }
  // The length is passed because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetSink(LogSink* sink) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  currentSink = sink;
}

LogSink* Log::Sink() {
  std::lock_guard<std::mutex> lock(SinkMutex());
  return currentSink;
}
