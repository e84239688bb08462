#include "platform/file_write_queue.h"

#include <exception>

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/write_journal.h"

FileWriteQueue& FileWriteQueue::Shared() {
  static FileWriteQueue queue;
  return queue;
}

bool FileWriteQueue::DefaultWrite(const std::filesystem::path& file, std::string_view content, std::string* error) {
  return AtomicFile::Write(file, content, error);
}

bool FileWriteQueue::DefaultRemove(const std::filesystem::path& file, std::string* error) {
  return AtomicFile::Remove(file, error);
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
  if (!handing_.empty()) {
    std::vector<Job> jobs;
    jobs.reserve(handing_.size());
    for (Request& request : handing_) jobs.push_back(Job{std::move(request.file), request.content()});
    handing_.clear();
    // All of the frame at once: the worker never takes one of its files without the others.
    AddJobs(std::move(jobs));
  }
  ReportErrors();
}

void FileWriteQueue::HandOver(const std::filesystem::path& file) {
  for (auto it = requests_.begin(); it != requests_.end(); ++it) {
    if (it->file == file) {
      Request request = std::move(*it);
      requests_.erase(it);
      Enqueue(std::move(request.file), request.content());
      return;
    }
  }
}

void FileWriteQueue::Enqueue(std::filesystem::path file, std::string content) {
  ReportErrors();
  std::vector<Job> jobs;
  jobs.push_back(Job{std::move(file), std::move(content)});
  AddJobs(std::move(jobs));
}

void FileWriteQueue::RecordOutcome(const std::filesystem::path& file, const std::string& error) {
  const auto found = failed_.find(file);
  if (error.empty()) {
    if (found == failed_.end()) return;
    failed_.erase(found);
    recoveries_.push_back("file written again: \"" + file.string() + "\"");
    return;
  }
  // One line per streak of failures of a file, not one per retry.
  if (found == failed_.end()) {
    errors_.push_back("file not written: " + error + "; the game goes on and writes it again as soon as it can");
  }
  failed_[file] = error;
}

FileWriteQueue::Outcome FileWriteQueue::WriteGroup(const std::vector<Job>& group,
                                                   const std::filesystem::path& journal) {
  Outcome outcome;
  outcome.errors.resize(group.size());
  const auto write = [this](const Job& job, std::string& error) {
    try {
      if (write_(job.file, job.content, &error)) return;
    } catch (const std::exception& e) {
      error = "\"" + job.file.string() + "\": " + e.what();
    }
    if (error.empty()) error = "cannot write \"" + job.file.string() + "\"";
  };

  std::vector<std::pair<std::string, std::string_view>> together;
  if (!journal.empty()) {
    for (const Job& job : group) {
      if (job.file.parent_path() == journal.parent_path()) together.emplace_back(job.file.filename(), job.content);
    }
  }
  if (together.size() >= 2) {
    std::string error;
    write(Job{journal, WriteJournal::Text(together)}, error);
    if (!error.empty()) {
      // Without the journal the files of the folder are not written at all: they stay as they were, together.
      for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i].file.parent_path() != journal.parent_path()) continue;
        outcome.errors[i] = "\"" + group[i].file.string() + "\" waits with the other files of its moment, whose "
                            "journal could not be written: " + error;
      }
    } else {
      journalOnDisk_ = journal;
    }
  }
  bool allWritten = true;
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (outcome.errors[i].empty()) write(group[i], outcome.errors[i]);
    allWritten = allWritten && outcome.errors[i].empty();
  }
  // A journal stays while any of its files is still to be written: a start after a kill finishes them from it.
  if (!journalOnDisk_.empty() && allWritten) {
    std::string error;
    bool removed = false;
    try {
      removed = remove_(journalOnDisk_, &error);
    } catch (const std::exception& e) {
      error = "\"" + journalOnDisk_.string() + "\": " + e.what();
    }
    if (removed) {
      journalOnDisk_.clear();
    } else {
      outcome.journalError = error.empty() ? "cannot remove \"" + journalOnDisk_.string() + "\"" : error;
    }
  }
  return outcome;
}

void FileWriteQueue::Settle(std::vector<Job>& group, Outcome& outcome) {
  std::vector<Job> again;
  for (std::size_t i = 0; i < group.size(); ++i) {
    RecordOutcome(group[i].file, outcome.errors[i]);
    if (outcome.errors[i].empty()) continue;
    bool newer = false;
    for (const Job& job : jobs_) newer = newer || job.file == group[i].file;
    if (!newer) again.push_back(std::move(group[i]));
  }
  if (!outcome.journalError.empty()) errors_.push_back("write journal: " + outcome.journalError);
  backingOff_ = !again.empty();
  if (backingOff_) retryAt_ = std::chrono::steady_clock::now() + retryDelay_;
  // What failed goes first: it is older than anything handed over while it was being written.
  jobs_.insert(jobs_.begin(), std::make_move_iterator(again.begin()), std::make_move_iterator(again.end()));
}

void FileWriteQueue::GiveUp(const std::filesystem::path& folder) {
#ifndef YAMIKIN_NO_THREADS
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return !writing_; });
#endif
  std::vector<Job> kept;
  for (Job& job : jobs_) {
    if (job.file.parent_path() != folder) kept.push_back(std::move(job));
  }
  jobs_.swap(kept);
  if (jobs_.empty()) backingOff_ = false;
}

#ifdef YAMIKIN_NO_THREADS

FileWriteQueue::FileWriteQueue(WriteFunction write, RemoveFunction remove)
    : write_(std::move(write)), remove_(std::move(remove)) {}

FileWriteQueue::~FileWriteQueue() = default;

void FileWriteQueue::UseJournal(std::filesystem::path journal) { journal_ = std::move(journal); }

void FileWriteQueue::SetRetryDelay(std::chrono::milliseconds delay) { retryDelay_ = delay; }

void FileWriteQueue::AddJobs(std::vector<Job> jobs) {
  for (Job& job : jobs) {
    bool replaced = false;
    for (Job& waiting : jobs_) {
      if (waiting.file == job.file) {
        waiting.content = std::move(job.content);
        replaced = true;
      }
    }
    if (!replaced) jobs_.push_back(std::move(job));
  }
  if (!backingOff_ || std::chrono::steady_clock::now() >= retryAt_) WriteWaiting();
}

void FileWriteQueue::WriteWaiting() {
  if (jobs_.empty()) return;
  std::vector<Job> group;
  group.swap(jobs_);
  Outcome outcome = WriteGroup(group, journal_);
  Settle(group, outcome);
}

void FileWriteQueue::Drain() {
  EndFrame();
  WriteWaiting();
  ReportErrors();
}

void FileWriteQueue::ReportErrors() {
  std::vector<std::string> errors;
  std::vector<std::string> recoveries;
  errors.swap(errors_);
  recoveries.swap(recoveries_);
  for (const std::string& text : errors) Log::Error(text);
  for (const std::string& text : recoveries) Log::Info(text);
}

std::size_t FileWriteQueue::Pending() const { return requests_.size() + jobs_.size(); }

bool FileWriteQueue::LastWriteFailed(const std::filesystem::path& file) const { return failed_.count(file) != 0; }

std::string FileWriteQueue::LastWriteError(const std::filesystem::path& file) const {
  const auto found = failed_.find(file);
  return found != failed_.end() ? found->second : std::string();
}

#else

FileWriteQueue::FileWriteQueue(WriteFunction write, RemoveFunction remove)
    : write_(std::move(write)), remove_(std::move(remove)), worker_([this] { Work(); }) {}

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

void FileWriteQueue::UseJournal(std::filesystem::path journal) {
  const std::lock_guard<std::mutex> lock(mutex_);
  journal_ = std::move(journal);
}

void FileWriteQueue::SetRetryDelay(std::chrono::milliseconds delay) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (backingOff_) retryAt_ = retryAt_ - retryDelay_ + delay;
    retryDelay_ = delay;
  }
  wake_.notify_one();
}

void FileWriteQueue::AddJobs(std::vector<Job> jobs) {
  std::vector<std::string> replaced;  // freed after the lock is let go
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (Job& job : jobs) {
      bool coalesced = false;
      for (Job& waiting : jobs_) {
        if (waiting.file == job.file) {
          replaced.push_back(std::move(waiting.content));
          waiting.content = std::move(job.content);
          coalesced = true;
          break;
        }
      }
      if (!coalesced) jobs_.push_back(std::move(job));
    }
  }
  wake_.notify_one();
}

bool FileWriteQueue::TurnDue() const {
  if (jobs_.empty()) return false;
  if (drainsAsked_ > drainsServed_) return true;
  return !backingOff_ || std::chrono::steady_clock::now() >= retryAt_;
}

void FileWriteQueue::Drain() {
  EndFrame();
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Everything waiting gets one more try now, even during a retry delay; a turn under way may have started
    // before this drain asked, so the wait is for one that started after.
    const std::uint64_t ticket = ++drainsAsked_;
    wake_.notify_one();
    idle_.wait(lock, [this, ticket] { return !writing_ && (jobs_.empty() || drainsServed_ >= ticket); });
    // Nothing was left to write: no turn needs to serve it.
    if (drainsServed_ < ticket) drainsServed_ = ticket;
  }
  ReportErrors();
}

void FileWriteQueue::ReportErrors() {
  std::vector<std::string> errors;
  std::vector<std::string> recoveries;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    errors.swap(errors_);
    recoveries.swap(recoveries_);
  }
  for (const std::string& text : errors) Log::Error(text);
  for (const std::string& text : recoveries) Log::Info(text);
}

std::size_t FileWriteQueue::Pending() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return requests_.size() + jobs_.size() + writingCount_;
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
    if (backingOff_ && !jobs_.empty() && drainsAsked_ <= drainsServed_) {
      wake_.wait_until(lock, retryAt_, [this] { return stop_ || TurnDue(); });
    } else {
      wake_.wait(lock, [this] { return stop_ || TurnDue(); });
    }
    if (stop_) return;  // the destructor's drain gave everything its last try
    if (!TurnDue()) continue;
    // Everything waiting is one turn, taken out before writing, so a newer content for the same file waits behind
    // this write instead of replacing what is already on its way.
    std::vector<Job> group;
    group.swap(jobs_);
    const std::filesystem::path journal = journal_;
    const std::uint64_t serving = drainsAsked_;
    writing_ = true;
    writingCount_ = group.size();
    lock.unlock();

    Outcome outcome = WriteGroup(group, journal);

    lock.lock();
    writing_ = false;
    writingCount_ = 0;
    Settle(group, outcome);
    if (serving > drainsServed_) drainsServed_ = serving;
    idle_.notify_all();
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
