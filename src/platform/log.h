#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The developer's debug log. Lines never reach the player; front ends print them, tests and the headless driver
// record them. Any thread may write: lines are written whole, one at a time, and once SetSink returns no line is
// still on its way to the sink it replaced. A sink's Write must not log itself.
enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogLine& line) = 0;
};

// Keeps every line, for tests and for the headless driver's dump; readable from any thread while lines arrive.
class RecordingLogSink : public LogSink {
 public:
  void Write(const LogLine& line) override;
  // A copy: lines may arrive from other threads meanwhile.
  std::vector<LogLine> Lines() const;
  std::vector<LogLine> TakeLines();
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Replaces where lines go (nullptr: standard error). The caller keeps the sink alive while it is set.
  static void SetSink(LogSink* sink);
  static LogSink* Sink();
  static const char* LevelName(LogLevel level);
};

// Installs a sink for the life of a scope and restores the previous one after.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(LogSink& sink) : previous_(Log::Sink()) { Log::SetSink(&sink); }
  ~ScopedLogSink() { Log::SetSink(previous_); }
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  LogSink* previous_;
};
