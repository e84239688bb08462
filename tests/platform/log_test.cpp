/*
 * Checks the log's sink under threads and on its own. Four workers write numbered lines while the
 * main thread swaps two recording sinks and reads one of them; afterwards both are searched for
 * lost, doubled or broken lines. The second test takes the lines out of a sink and checks that it
 * starts empty again.
 */
#include "platform/log.h"

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Workers log while the main thread reads and swaps sinks: every line arrives whole, once, in exactly one sink.
TEST(Log, LinesFromManyThreadsArriveWholeAndOnceWhileTheSinkIsSwapped) {
  constexpr int kThreads = 4;
  constexpr int kLinesEach = 500;
  RecordingLogSink first;
  RecordingLogSink second;
  ScopedLogSink scoped(first);
  std::atomic<int> running{kThreads};
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it. running is shared by reference
    // and outlives the workers, which are joined below.
    workers.emplace_back([t, &running] {
      for (int i = 0; i < kLinesEach; ++i) Log::Warning("worker " + std::to_string(t) + " line " + std::to_string(i));
      --running;
    });
  }
  bool toSecond = true;
  while (running.load() > 0) {
    Log::SetSink(toSecond ? &second : &first);
    toSecond = !toSecond;
    (void)first.Contains("worker 0");
  }
  // Joined before the sinks are compared, so no line can still be on its way.
  for (std::thread& worker : workers) worker.join();
  Log::SetSink(&first);

  std::set<std::string> seen;
  for (const RecordingLogSink* sink : {&first, &second}) {
    for (const LogLine& line : sink->Lines()) {
      EXPECT_EQ(line.level, LogLevel::Warning);
      EXPECT_TRUE(seen.insert(line.text).second) << "twice: " << line.text;
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLinesEach));
  EXPECT_TRUE(seen.count("worker 3 line 499") == 1);
}

TEST(Log, TakingLinesEmptiesTheSinkAndLaterLinesStartAfresh) {
  RecordingLogSink sink;
  ScopedLogSink scoped(sink);
  Log::Info("one");
  Log::Error("two");
  const std::vector<LogLine> taken = sink.TakeLines();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[1].level, LogLevel::Error);
  EXPECT_TRUE(sink.Lines().empty());
  Log::Info("three");
  ASSERT_EQ(sink.Lines().size(), 1u);
  EXPECT_EQ(sink.Lines()[0].text, "three");
}

}  // namespace
