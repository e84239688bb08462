/*
 * Contents are handed to a queue that writes files in the background, and the tests compare what
 * reaches the disk, how many writes were made and what was logged. Enqueue replaces content still
 * waiting for the same file, while EnqueueAtFrameEnd keeps a function that yields the content
 * later. Drain, SyncToDisk or the queue's destructor must come before a test relies on the final
 * file, because until then the worker may still be busy. Objects that a write function refers to
 * are declared before the queue, so they outlive its worker.
 */
#include "platform/file_write_queue.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "support/scratch_folder.h"

namespace {

// Remembers which thread wrote each line: the log belongs to the frame thread.
class ThreadRecordingSink : public LogSink {
 public:
  // Both vectors grow together, so lines[i] was written by threads[i].
  void Write(const LogLine& line) override {
    lines.push_back(line.text);
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> lines;
  std::vector<std::thread::id> threads;
};

// A write function that holds the write of one file until Release(), so a test can look at the queue while a write
// is under way; every other write goes straight to the disk.
class HeldWrite {
 public:
  explicit HeldWrite(std::filesystem::path file) : file_(std::move(file)) {}

  // The returned function captures this, so the HeldWrite must outlive the queue that is given the
  // function.
  FileWriteQueue::WriteFunction Function() {
    return [this](const std::filesystem::path& file, std::string_view content, std::string* error) {
      if (file == file_) {
        std::unique_lock<std::mutex> lock(mutex_);
        held_ = true;
        changed_.notify_all();
        // Waiting gives up the mutex, which lets Release() take it. The predicate also covers a
        // release that came first: the flag is already set and the wait ends at once. The lock's
        // scope closes before the real write below.
        changed_.wait(lock, [this] { return released_; });
      }
      return AtomicFile::Write(file, content, error);
    };
  }
  // Blocks until the worker has entered the held write. The flag is never cleared, so a worker
  // that got there first is not missed, but if that write is never started this call does not
  // return.
  void WaitUntilHeld() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return held_; });
  }
  void Release() {
    const std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool released_ = false;
};

class FileWriteQueueTest : public ::testing::Test {
 protected:
  ScratchFolder folder_;
};

}  // namespace

TEST_F(FileWriteQueueTest, NewerContentReplacesAWriteNotYetStarted) {
  // With no worker, Enqueue would run the held write on this very thread, which would then wait
  // for a Release() it can never reach.
  if (!FileWriteQueue::kWritesInBackground) GTEST_SKIP() << "built without threads: every write happens at once";
  const auto first = folder_ / "first.json";
  const auto second = folder_ / "second.json";
  HeldWrite held(first);
  FileWriteQueue writer(held.Function());

  writer.Enqueue(first, "held");  // the worker stops on this one
  held.WaitUntilHeld();
  for (int i = 1; i <= 3; ++i) writer.Enqueue(second, "v" + std::to_string(i));
  // The write under way still counts as pending: one for first.json plus one for second.json.
  EXPECT_EQ(writer.Pending(), 2u) << "the three contents of second.json make one write";
  EXPECT_FALSE(std::filesystem::exists(second));

  held.Release();
  writer.Drain();
  EXPECT_EQ(writer.Pending(), 0u);
  EXPECT_EQ(ScratchFolder::ReadText(first), "held");
  EXPECT_EQ(ScratchFolder::ReadText(second), "v3");
}

// Reads the file on the enqueuing thread while the worker replaces it. Values may be skipped,
// because newer content can overtake a waiting one: reading 3 and then 7 is fine, 7 and then 3 is
// not.
TEST_F(FileWriteQueueTest, WritesOfOneFileNeverGoBackwards) {
  FileWriteQueue writer;
  const auto file = folder_ / "counter.json";
  constexpr int kLast = 400;
  int seen = 0;
  for (int i = 1; i <= kLast; ++i) {
    writer.Enqueue(file, std::to_string(i));
    // Whatever is on the disk while writes are under way is one whole content, never older than one seen before.
    const std::optional<std::string> now = AtomicFile::ReadWhole(file);
    // There is nothing to read until the first write has landed, so an empty result is skipped.
    if (now) {
      const int value = std::stoi(*now);
      EXPECT_GE(value, seen) << "after handing over " << i;
      seen = value;
    }
  }
  writer.Drain();
  EXPECT_EQ(ScratchFolder::ReadText(file), std::to_string(kLast));
}

TEST_F(FileWriteQueueTest, DrainMakesEveryContentVisible) {
  FileWriteQueue writer;
  for (int i = 0; i < 20; ++i) writer.Enqueue(folder_ / ("f" + std::to_string(i)), "content " + std::to_string(i));
  writer.Drain();
  EXPECT_EQ(writer.Pending(), 0u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(ScratchFolder::ReadText(folder_ / ("f" + std::to_string(i))), "content " + std::to_string(i));
  }
  // Nothing is waiting for this file any more, so the call reports the outcome of the write
  // already made.
  EXPECT_TRUE(writer.SyncToDisk(folder_ / "f0"));
  EXPECT_FALSE(writer.LastWriteFailed(folder_ / "f0"));
}

TEST_F(FileWriteQueueTest, FailedWriteIsLoggedOnTheFrameThreadAndClearedBySuccess) {
  ThreadRecordingSink log;
  const ScopedLogSink scoped(log);
  FileWriteQueue writer;
  // The parent folder does not exist yet, which is what makes the write fail.
  const auto file = folder_ / "missing" / "settings.json";

  writer.Enqueue(file, "x");
  // SyncToDisk returns the failure and also logs it on the calling thread, so the line is there
  // before ReportErrors is called.
  EXPECT_FALSE(writer.SyncToDisk(file));
  EXPECT_TRUE(writer.LastWriteFailed(file));
  EXPECT_NE(writer.LastWriteError(file).find("missing/settings.json"), std::string::npos);
  ASSERT_EQ(log.lines.size(), 1u);
  // The message names the .tmp file because the atomic write fills a temporary file beside the
  // target first, and that is the step that failed.
  EXPECT_NE(log.lines[0].find("missing/settings.json.tmp"), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.threads[0], std::this_thread::get_id());
  writer.ReportErrors();
  EXPECT_EQ(log.lines.size(), 1u) << "an error is logged once";

  // Removes the cause, so the next write succeeds and must wipe both the failed flag and the error
  // text.
  std::filesystem::create_directory(folder_ / "missing");
  writer.Enqueue(file, "y");
  EXPECT_TRUE(writer.SyncToDisk(file));
  EXPECT_FALSE(writer.LastWriteFailed(file));
  EXPECT_EQ(writer.LastWriteError(file), "");
  EXPECT_EQ(ScratchFolder::ReadText(file), "y");
}

TEST_F(FileWriteQueueTest, DestructorWritesEverythingStillQueued) {
  constexpr int kFiles = 50;
  {
    FileWriteQueue writer;
    for (int i = 0; i < kFiles; ++i) writer.Enqueue(folder_ / ("f" + std::to_string(i)), std::to_string(i));
  }
  for (int i = 0; i < kFiles; ++i) {
    EXPECT_EQ(ScratchFolder::ReadText(folder_ / ("f" + std::to_string(i))), std::to_string(i));
  }
}

// Saves asked for the frame's end: however many in one frame, one write per file of what its content gives when
// the frame ends; Drain and HandOver make them early, HandOver only the file it names.
TEST_F(FileWriteQueueTest, RequestsOfOneFrameBecomeOneWriteOfTheFramesLastState) {
  // Guards the list because the write function may run on the worker's thread. The test reads the
  // list without the lock only after Drain, when no write is left running.
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> writes;
  FileWriteQueue writer([&](const std::filesystem::path& file, std::string_view content, std::string* error) {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      writes.emplace_back(file.filename().string(), std::string(content));
    }
    return AtomicFile::Write(file, content, error);
  });
  const auto settings = folder_ / "settings.json";
  const auto save = folder_ / "save.json";
  int state = 0;
  for (int i = 1; i <= 1000; ++i) {
    state = i;
    // The lambda holds a reference to state, so the content depends on when it is called and not
    // on when it was requested. The 2000 requests of this loop leave two pending writes.
    writer.EnqueueAtFrameEnd(settings, [&state] { return "s" + std::to_string(state); });
    writer.EnqueueAtFrameEnd(save, [&state] { return "f" + std::to_string(state); });
  }
  EXPECT_EQ(writer.Pending(), 2u);
  state = 1001;  // changed after the last request, before the frame ends: the write holds it
  writer.EndFrame();
  writer.Drain();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(ScratchFolder::ReadText(settings), "s1001");
  EXPECT_EQ(ScratchFolder::ReadText(save), "f1001");

  writes.clear();
  writer.EnqueueAtFrameEnd(settings, [] { return std::string("by drain"); });
  writer.EnqueueAtFrameEnd(save, [] { return std::string("by hand-over"); });
  // Only save.json is made early, so it becomes writes[0] although it was requested second.
  writer.HandOver(save);
  // A lower bound, since the worker may or may not have finished save.json by now: the count is 1
  // or 2.
  EXPECT_GE(writer.Pending(), 1u) << "the settings request is still waiting for the frame's end";
  writer.Drain();
  EXPECT_EQ(writer.Pending(), 0u);
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0], std::make_pair(std::string("save.json"), std::string("by hand-over")));
  EXPECT_EQ(ScratchFolder::ReadText(settings), "by drain");
}
