#pragma once
#include <memory>

#include "platform/task_record.h"

// Refers to one started task. Copyable; harmless once the task has ended or its scheduler is gone.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<task_detail::TaskRecord> record) : record_(std::move(record)) {}

  // Ends the task and destroys its frame. Called from inside the task itself, the task ends at its next co_await
  // (the code up to there still runs).
  void Stop() {
    if (auto record = record_.lock()) record->Stop();
  }
  bool Running() const {
    auto record = record_.lock();
    return record && record->Running();
  }

 private:
  std::weak_ptr<task_detail::TaskRecord> record_;
};
