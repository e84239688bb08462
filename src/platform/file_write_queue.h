#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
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
// Files written together: with a journal in use (UseJournal, the app's data folder), the contents waiting when the
// worker takes its next turn are written as one: when two or more of them are files of the journal's folder, they
// first go into the journal (see WriteJournal), and the journal is removed once they are all written. A process
// killed in between leaves the journal, which the next start replays, so the settings and the save file always hold
// the same moment. A frame's contents are handed over together, so a turn never splits a frame.
//
// Failures: a write that fails (a full disk, an I/O error, a rename refused) leaves the file as it was and keeps
// its content waiting; the worker tries again after the retry delay, or at once when Drain asks, and a newer content
// for the file replaces the waiting one, so the newest content lands as soon as the disk takes it. The game goes on
// meanwhile. The log is the frame's: the first failure of a streak is logged once (not at every retry) from the
// frame thread at the next Enqueue, EndFrame, Drain or ReportErrors call, and the first success after it is logged
// too.
//
// Built with YAMIKIN_NO_THREADS (a web build without threads), contents are written at once when handed over and
// retried at the frame's end once the delay has passed; Drain has nothing to wait for.
class FileWriteQueue {
 public:
  static constexpr bool kWritesInBackground =
#ifdef YAMIKIN_NO_THREADS
      false;
#else
      true;
#endif
  static constexpr std::chrono::milliseconds kDefaultRetryDelay{2000};

  // How one content becomes the whole of a file: AtomicFile::Write, or a stand-in in tests that must hold a write
  // up or make it fail. Runs on the worker; false with `error` set when the file was not written.
  using WriteFunction = std::function<bool(const std::filesystem::path& file, std::string_view content,
                                           std::string* error)>;
  // How the journal goes when its writes are done: AtomicFile::Remove, or a stand-in. Runs on the worker.
  using RemoveFunction = std::function<bool(const std::filesystem::path& file, std::string* error)>;

  explicit FileWriteQueue(WriteFunction write = DefaultWrite, RemoveFunction remove = DefaultRemove);
  ~FileWriteQueue();  // drains, then stops the worker
  FileWriteQueue(const FileWriteQueue&) = delete;
  FileWriteQueue& operator=(const FileWriteQueue&) = delete;

  // The process's writer, created at the first call and drained when the process ends. A static object that calls
  // Shared() while it is being constructed (the stores do, through their default argument) is destroyed before it,
  // so it may still hand over its last content on the way out; a static slot filled later must call Shared() in
  // its own constructor for the same reason (see SaveFile).
  static FileWriteQueue& Shared();

  // Writes the files of `journal`'s folder that wait together through that journal from now on; an empty path
  // stops it. The app sets it once it holds its data folder and has replayed a journal left there (WriteJournal::
  // Replay). Frame thread.
  void UseJournal(std::filesystem::path journal);
  // Gives up the contents of files in `folder` still waiting after failed writes (their failures were logged and
  // are still answered by LastWriteFailed): the app calls it after its last drain, before it lets the folder go, so
  // nothing writes into a folder another game may own next. Frame thread.
  void GiveUp(const std::filesystem::path& folder);
  // How long the worker waits after a failed write before it tries again (tests make it short).
  void SetRetryDelay(std::chrono::milliseconds delay);

  // Queues `content` to become the whole of `file`. Cheap: no disk access on the calling thread.
  void Enqueue(std::filesystem::path file, std::string content);
  // Asks for `file` to become what `content` gives when the frame ends; a second request for the same file before
  // then replaces the first. `content` runs on the frame thread and must stay callable until EndFrame, Drain or
  // HandOver(file) has run it: a store asking for itself hands itself over before it goes (its release drains).
  // Frame thread only, like EndFrame, HandOver and Drain.
  void EnqueueAtFrameEnd(const std::filesystem::path& file, std::function<std::string()> content);
  // Makes every content asked for with EnqueueAtFrameEnd and queues them together, then logs the failures of
  // background writes; the engine calls it at the end of every frame.
  void EndFrame();
  // Makes and queues now the content asked for `file`, if any.
  void HandOver(const std::filesystem::path& file);
  // Hands over what was asked for the frame's end, waits until every queued content is written or has just been
  // tried once more and failed, then logs the failures.
  void Drain();
  // Drain, then flush `file` and its folder to the disk. False when the latest write of `file` failed or the sync
  // failed.
  bool SyncToDisk(const std::filesystem::path& file);
  // Logs the failures (and recoveries) of background writes collected so far.
  void ReportErrors();

  // Contents asked for the frame's end, queued, waiting for a retry or being written.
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
  struct Request {
    std::filesystem::path file;
    std::function<std::string()> content;
  };
  // What one turn of writing did to each of its files, in the group's order.
  struct Outcome {
    std::vector<std::string> errors;  // empty text: written
    std::string journalError;         // the journal could not be removed
  };

  static bool DefaultWrite(const std::filesystem::path& file, std::string_view content, std::string* error);
  static bool DefaultRemove(const std::filesystem::path& file, std::string* error);

  // Adds the contents to the waiting ones, newer replacing older; under the lock when there is a worker.
  void AddJobs(std::vector<Job> jobs);
  // Writes one turn's contents (journal first when it takes two or more), off the lock.
  Outcome WriteGroup(const std::vector<Job>& group, const std::filesystem::path& journal);
  // Keeps the outcome of a turn and puts back what failed (unless a newer content came); under the lock.
  void Settle(std::vector<Job>& group, Outcome& outcome);
  void RecordOutcome(const std::filesystem::path& file, const std::string& error);

  WriteFunction write_;
  RemoveFunction remove_;
  std::vector<Request> requests_;  // the frame thread's, asked for the frame's end; at most one per file
  std::vector<Request> handing_;   // the requests EndFrame is making, frame thread only
  std::vector<Job> jobs_;          // waiting to be written, oldest file first; at most one per file
  std::vector<std::string> errors_;
  std::vector<std::string> recoveries_;
  std::map<std::filesystem::path, std::string> failed_;  // file → why its latest write failed
  std::filesystem::path journal_;
  // A journal a turn wrote and no turn has removed yet, because some of its files are still to be written: the
  // worker's alone, touched only while it writes.
  std::filesystem::path journalOnDisk_;
  std::chrono::milliseconds retryDelay_ = kDefaultRetryDelay;
  bool backingOff_ = false;  // the last turn failed: the next waits for retryAt_ (or a drain)
  std::chrono::steady_clock::time_point retryAt_;

#ifdef YAMIKIN_NO_THREADS
  void WriteWaiting();
#else
  void Work();
  // Whether the worker may take a turn now.
  bool TurnDue() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job arrived, a drain asks, or stop
  std::condition_variable idle_;  // a turn ended
  bool writing_ = false;
  std::size_t writingCount_ = 0;  // contents of the turn under way
  bool stop_ = false;
  std::uint64_t drainsAsked_ = 0;   // drains waiting for a turn that started after they asked
  std::uint64_t drainsServed_ = 0;  // the last drain a finished turn started after
  std::thread worker_;  // last: started once everything above exists
#endif
};
