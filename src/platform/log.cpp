#include "platform/log.h"

#include <cstdio>

namespace {
LogSink* currentSink = nullptr;
}

std::vector<LogLine> RecordingLogSink::TakeLines() {
  std::vector<LogLine> taken;
  taken.swap(lines_);
  return taken;
}

bool RecordingLogSink::Contains(std::string_view fragment) const {
  for (const LogLine& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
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
  if (currentSink != nullptr) {
    currentSink->Write(LogLine{level, std::string(text)});
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetSink(LogSink* sink) { currentSink = sink; }
LogSink* Log::Sink() { return currentSink; }
