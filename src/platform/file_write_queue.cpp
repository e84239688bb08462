/*
 * Takes whole-file writes off the frame thread. Frame-end requests wait in `requests_`, which the
 * frame thread changes without a lock; EndFrame or HandOver makes their contents and passes them
 * to Enqueue. With a worker, Enqueue puts jobs in `jobs_` under `mutex_`, and Work writes them one
 * by one with the lock released, then records each outcome under it. Without threads, Enqueue
 * writes and records on the spot. Failure texts gather in `errors_` until ReportErrors logs them.
 */
#include "platform/file_write_queue.h"

#include <exception>

#include "platform/atomic_file.h"
#include "platform/log.h"

FileWriteQueue& FileWriteQueue::Shared() {
  static FileWriteQueue queue;
  return queue;
}

bool FileWriteQueue::DefaultWrite(const std::filesystem::path& file, std::string_view content, std::string* error) {
  return AtomicFile::Write(file, content, error);
}

void FileWriteQueue::RecordOutcome(const std::filesystem::path& file, bool written, std::string error) {
  if (written) {
    failed_.erase(file);
    return;
  }
  // A write may fail without giving a reason. The text must not stay empty, because an empty
  // LastWriteError means that the file did not fail.
  if (error.empty()) error = "cannot write \"" + file.string() + "\"";
  failed_[file] = error;
  errors_.push_back("file not written: " + std::move(error));
}

// Asked on every sale of a settling: the path is copied only for a file not asked for yet.
void FileWriteQueue::EnqueueAtFrameEnd(const std::filesystem::path& file, std::function<std::string()> content) {
  for (Request& request : requests_) {
    if (request.file == file) {
      // The latest maker wins but keeps the first request's place in the order.
      request.content = std::move(content);
      return;
    }
  }
  requests_.push_back(Request{file, std::move(content)});
}

void FileWriteQueue::EndFrame() {
  // Taken out first: making a content may ask again (a store saving on its way), which then waits for the next end.
  // The two lists trade places, so their room is kept from frame to frame.
  handing_.clear();
  handing_.swap(requests_);
  for (Request& request : handing_) Enqueue(std::move(request.file), request.content());
  handing_.clear();
  ReportErrors();
}

void FileWriteQueue::HandOver(const std::filesystem::path& file) {
  for (auto it = requests_.begin(); it != requests_.end(); ++it) {
    if (it->file == file) {
      // Moved out and erased before the content is made: making it may add to `requests_`, which
      // could invalidate `it`.
      Request request = std::move(*it);
      requests_.erase(it);
      Enqueue(std::move(request.file), request.content());
      return;
    }
  }
}

#ifdef YAMIKIN_NO_THREADS

FileWriteQueue::FileWriteQueue(WriteFunction write) : write_(std::move(write)) {}

FileWriteQueue::~FileWriteQueue() = default;

void FileWriteQueue::Enqueue(std::filesystem::path file, std::string content) {
  std::string error;
  const bool written = write_(file, content, &error);
  RecordOutcome(file, written, std::move(error));
  ReportErrors();
}

// Each Enqueue has finished its write by the time it returns, so making the remaining requests is
// all there is to wait for.
void FileWriteQueue::Drain() { EndFrame(); }

void FileWriteQueue::ReportErrors() {
  std::vector<std::string> errors;
  errors.swap(errors_);
  for (const std::string& text : errors) Log::Error(text);
}

std::size_t FileWriteQueue::Pending() const { return requests_.size(); }

bool FileWriteQueue::LastWriteFailed(const std::filesystem::path& file) const { return failed_.count(file) != 0; }

std::string FileWriteQueue::LastWriteError(const std::filesystem::path& file) const {
  const auto found = failed_.find(file);
  return found != failed_.end() ? found->second : std::string();
}

#else

FileWriteQueue::FileWriteQueue(WriteFunction write) : write_(std::move(write)), worker_([this] { Work(); }) {}

FileWriteQueue::~FileWriteQueue() {
  Drain();
  {
    // Set under the lock, so the worker cannot miss it between testing its wait condition and
    // going to sleep.
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void FileWriteQueue::Enqueue(std::filesystem::path file, std::string content) {
  ReportErrors();
  std::string replaced;  // freed after the lock is let go
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    bool coalesced = false;
    for (Job& job : jobs_) {
      // A job being written has already left `jobs_`, so only waiting content is replaced. With
      // content 1 being written and 2 waiting, handing over 3 replaces 2, and the disk gets 1,
      // then 3.
      if (job.file == file) {
        replaced = std::move(job.content);
        job.content = std::move(content);
        coalesced = true;
        break;
      }
    }
    if (!coalesced) jobs_.push_back(Job{std::move(file), std::move(content)});
  }
  wake_.notify_one();
}

void FileWriteQueue::Drain() {
  EndFrame();
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: the last job leaves it before its write begins, and `writing_`
    // covers that gap.
    idle_.wait(lock, [this] { return jobs_.empty() && !writing_; });
  }
  ReportErrors();
}

void FileWriteQueue::ReportErrors() {
  std::vector<std::string> errors;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Only the swap needs the lock; logging after it is released keeps the worker from waiting on
    // the log.
    errors.swap(errors_);
  }
  for (const std::string& text : errors) Log::Error(text);
}

std::size_t FileWriteQueue::Pending() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return requests_.size() + jobs_.size() + (writing_ ? 1 : 0);
}

bool FileWriteQueue::LastWriteFailed(const std::filesystem::path& file) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return failed_.count(file) != 0;
}

std::string FileWriteQueue::LastWriteError(const std::filesystem::path& file) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = failed_.find(file);
  return found != failed_.end() ? found->second : std::string();
}

void FileWriteQueue::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The wait lets go of the lock while asleep. A stop with jobs still queued does not end the
    // loop; they are written first.
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing is left to write
    // Taken out of the queue before writing, so a newer content for the same file queues behind this write
    // instead of replacing what is already on its way.
    Job job = std::move(jobs_.front());
    jobs_.erase(jobs_.begin());
    writing_ = true;
    lock.unlock();

    std::string error;
    bool written = false;
    // An exception leaving the thread function would end the process, so a std::exception becomes
    // a failed write with its text.
    try {
      written = write_(job.file, job.content, &error);
    } catch (const std::exception& e) {
      error = "\"" + job.file.string() + "\": " + e.what();
    }

    lock.lock();
    writing_ = false;
    // Recorded before `idle_` is signalled, so a Drain that wakes up finds this failure and logs
    // it.
    RecordOutcome(job.file, written, std::move(error));
    if (jobs_.empty()) idle_.notify_all();
  }
}

#endif

bool FileWriteQueue::SyncToDisk(const std::filesystem::path& file) {
  Drain();
  // After a failed write the disk does not hold the latest content, so there is no point in
  // syncing it.
  if (LastWriteFailed(file)) return false;
  return AtomicFile::Sync(file);
}
