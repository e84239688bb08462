#include "platform/file_faults.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace {

std::mutex ruleMutex;
std::shared_ptr<const FileFaults::Rule> currentRule;  // under ruleMutex
std::atomic<bool> anyRule{false};                      // the cheap look for the usual case: no faults at all

}  // namespace

FileFaults::Scope::Scope(Rule rule) {
  const std::lock_guard<std::mutex> lock(ruleMutex);
  currentRule = std::make_shared<const Rule>(std::move(rule));
  anyRule.store(true);
}

FileFaults::Scope::~Scope() {
  const std::lock_guard<std::mutex> lock(ruleMutex);
  currentRule.reset();
  anyRule.store(false);
}

int FileFaults::Check(Step step, const std::filesystem::path& file) {
  if (!anyRule.load()) return 0;
  std::shared_ptr<const Rule> rule;
  {
    const std::lock_guard<std::mutex> lock(ruleMutex);
    rule = currentRule;
  }
  return rule != nullptr && *rule ? (*rule)(step, file) : 0;
}

const char* FileFaults::StepName(Step step) {
  switch (step) {
    case Step::Create: return "create";
    case Step::Write: return "write";
    case Step::Close: return "close";
    case Step::Rename: return "rename";
    case Step::Sync: return "sync";
    case Step::Remove: return "remove";
  }
  return "?";
}
