#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef YAMIKIN_NO_THREADS
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

// Write-behind for whole files: the frame hands over a file's new content and goes on, and one background worker
// writes it with AtomicFile::Write, so a crash at any instant still leaves the old or the new content.
//
// Only the latest content of a file matters: a newer content replaces one whose write has not started yet, and the
// writes of one file happen in the order they were handed over, never an older content after a newer one. What is
// on the disk is only guaranteed after Drain(), which the app calls when it pauses or quits and the stores call when
// they are released; never per frame, because it waits for the disk.
//
// A store that saves many times in one frame (every offline sale, every purchase of a fever) asks with
// EnqueueAtFrameEnd instead: its content is made once, when the frame ends (EndFrame) or at the next Drain, and is
// the store's state at that moment, so the frame's saves become one write of its final state. The store itself is
// right at once; only the file lags, by at most that frame, and still holds an old or a new state whole.
//
// The log is the frame's: a failed background write is kept as a text and logged from the frame thread at the next
// Enqueue, Drain or ReportErrors call.
//
// Built with YAMIKIN_NO_THREADS (a web build without threads), Enqueue writes at once and Drain has nothing to wait
// for.
class FileWriteQueue {
 public:
  static constexpr bool kWritesInBackground =
#ifdef YAMIKIN_NO_THREADS
      false;
#else
      true;
#endif

  // How one content becomes the whole of a file: AtomicFile::Write, or a stand-in in tests that must hold a write
  // up or make it fail. Runs on the worker; false with `error` set when the file was not written.
  using WriteFunction = std::function<bool(const std::filesystem::path& file, std::string_view content,
                                           std::string* error)>;

  explicit FileWriteQueue(WriteFunction write = DefaultWrite);
  ~FileWriteQueue();  // drains, then stops the worker
  FileWriteQueue(const FileWriteQueue&) = delete;
  FileWriteQueue& operator=(const FileWriteQueue&) = delete;

  // The process's writer, created at the first call and drained when the process ends. A static object that calls
  // Shared() while it is being constructed (the stores do, through their default argument) is destroyed before it,
  // so it may still hand over its last content on the way out; a static slot filled later must call Shared() in
  // its own constructor for the same reason (see SaveFile).
  static FileWriteQueue& Shared();

  // Queues `content` to become the whole of `file`. Cheap: no disk access on the calling thread.
  void Enqueue(std::filesystem::path file, std::string content);
  // Asks for `file` to become what `content` gives when the frame ends; a second request for the same file before
  // then replaces the first. `content` runs on the frame thread and must stay callable until EndFrame, Drain or
  // HandOver(file) has run it: a store asking for itself hands itself over before it goes (its release drains).
  // Frame thread only, like EndFrame, HandOver and Drain.
  void EnqueueAtFrameEnd(const std::filesystem::path& file, std::function<std::string()> content);
  // Makes and queues every content asked for with EnqueueAtFrameEnd, then logs the failures of background writes;
  // the engine calls it at the end of every frame.
  void EndFrame();
  // Makes and queues now the content asked for `file`, if any.
  void HandOver(const std::filesystem::path& file);
  // Hands over what was asked for the frame's end, waits until every queued content is written (or has failed),
  // then logs the failures.
  void Drain();
  // Drain, then flush `file` and its folder to the disk. False when the latest write of `file` failed or the sync
  // failed.
  bool SyncToDisk(const std::filesystem::path& file);
  // Logs the failures of background writes collected so far.
  void ReportErrors();

  // Contents asked for the frame's end, queued or being written.
  std::size_t Pending() const;
  // Whether the latest finished write of `file` failed (a later success clears it), so an owner can hand the
  // same content over again instead of believing it stored.
  bool LastWriteFailed(const std::filesystem::path& file) const;
  // Why that write failed (names the file and the reason), or empty when it did not.
  std::string LastWriteError(const std::filesystem::path& file) const;

 private:
  struct Job {
    std::filesystem::path file;
    std::string content;
  };

  static bool DefaultWrite(const std::filesystem::path& file, std::string_view content, std::string* error);
  // Keeps the outcome of a finished write; under the lock when there is a worker.
  void RecordOutcome(const std::filesystem::path& file, bool written, std::string error);

  struct Request {
    std::filesystem::path file;
    std::function<std::string()> content;
  };

  WriteFunction write_;
  std::vector<Request> requests_;  // the frame thread's, asked for the frame's end; at most one per file
  std::vector<Request> handing_;   // the requests EndFrame is making, frame thread only
  std::vector<Job> jobs_;  // oldest first; at most one per file
  std::vector<std::string> errors_;
  std::map<std::filesystem::path, std::string> failed_;  // file → why its latest write failed

#ifndef YAMIKIN_NO_THREADS
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job arrived, or stop
  std::condition_variable idle_;  // the queue ran empty
  bool writing_ = false;
  bool stop_ = false;
  std::thread worker_;  // last: started once everything above exists
#endif
};
