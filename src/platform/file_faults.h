#pragma once
#include <filesystem>
#include <functional>

// A seam for tests: makes the file layer's own calls fail as a sick or full disk would, without a disk that is.
// Only code holding a FileFaults::Scope can turn it on (tests, and the headless driver's `disk` command); nothing a
// player can set reaches it.
//
//   FileFaults::Scope full([](FileFaults::Step step, const std::filesystem::path&) {
//     return step == FileFaults::Step::Write ? ENOSPC : 0;
//   });
//   ... every AtomicFile::Write now fails as on a full disk, leaving the old file as it was ...
//
// The rule runs on whichever thread does the file call (the file writer's worker, mostly), so it must be safe to
// call from there. With no scope alive every call goes through untouched, at the cost of one atomic load.
class FileFaults {
 public:
  enum class Step {
    Create,  // the temporary file of a write
    Write,   // its content: half of it lands, then the call fails, as a disk that fills up midway does
    Close,
    Rename,  // over the old file
    Sync,    // fsync of the file or its folder
    Remove,  // a file the writer removes when it is done with it (the write journal)
  };
  // The error number to fail `step` of work on `file` with, or 0 to let the call run.
  using Rule = std::function<int(Step step, const std::filesystem::path& file)>;

  // The rule holds while the scope lives; scopes do not nest (a second one replaces the first until it ends).
  class Scope {
   public:
    explicit Scope(Rule rule);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // What the file layer asks before each step: 0, or the error to fail with.
  static int Check(Step step, const std::filesystem::path& file);
  static const char* StepName(Step step);
};
