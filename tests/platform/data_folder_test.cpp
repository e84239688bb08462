#include "platform/data_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/scratch_folder.h"

TEST(DataFolder, CreatesMissingFolderWithParentsOwnerOnlyWhateverTheUmask) {
  // The masks err both ways: 0 removes nothing from a requested mode, while 0277 would cut 0700
  // down to 0500, a folder its owner can't write to.
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
    SCOPED_TRACE(mask);
    ScratchFolder scratch;
    const mode_t previous = ::umask(mask);
    const DataFolder folder(scratch / "a" / "b");
    // The trailing slash leaves an empty last part in the path; the folder "c" must still be made
    // with the right mode.
    const DataFolder trailing(scratch / "c" / "");
    ::umask(previous);
    EXPECT_EQ(folder.Path(), scratch.Path() / "a" / "b");
    for (const auto& made : {scratch / "a" / "b", scratch / "c"}) {
      struct stat info {};
      ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
      EXPECT_TRUE(S_ISDIR(info.st_mode));
      EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
  }
}

TEST(DataFolder, ABareRelativeNameIsMadeInTheCurrentFolder) {
  ScratchFolder scratch;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(scratch.Path());
  RecordingLogSink log;
  {
    const ScopedLogSink scoped(log);
    const DataFolder folder("data");
  }
  std::filesystem::current_path(previous);
  struct stat info {};
  ASSERT_EQ(::stat((scratch / "data").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_FALSE(log.Contains("cannot create"));
}

TEST(DataFolder, AFileInTheFoldersPlaceIsReported) {
  ScratchFolder scratch;
  ScratchFolder::WriteText(scratch / "data", "not a folder");
  RecordingLogSink log;
  const ScopedLogSink scoped(log);
  const DataFolder folder(scratch / "data");
  EXPECT_TRUE(log.Contains("\"" + (scratch / "data").string() + "\" is not a folder"));
}

TEST(DataFolder, ExistingFolderKeepsItsPermissions) {
  ScratchFolder scratch;
  const auto path = scratch / "shared";
  std::filesystem::create_directory(path);
  ::chmod(path.c_str(), 0750);
  const DataFolder folder(path);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0750u);
}

namespace {

// Sets or clears one environment variable for a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copies the old value, since the pointer from getenv may not survive the change that follows.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was unset before is removed again, not left as an empty one.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, DefaultPathIsTheNamedFolderUnderXdgDataHomeThenHome) {
  const ScopedEnv home("HOME", "/home/player");
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(DataFolder::DefaultPath("some-game"), std::filesystem::path("/data/home/some-game"));
  }
  {
    // A relative path is skipped as if the variable were unset, so the path comes from HOME.
    const ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(DataFolder::DefaultPath("some-game"), std::filesystem::path("/home/player/.local/share/some-game"));
  }
  const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolder::DefaultPath("other"), std::filesystem::path("/home/player/.local/share/other"));
  // Destroyed before the outer guard, so HOME first returns to "/home/player" and then to its
  // value from before the test.
  const ScopedEnv noHome("HOME", nullptr);
  // With neither variable set, the result is a folder relative to the working directory.
  EXPECT_EQ(DataFolder::DefaultPath("other"), std::filesystem::path("other-data"));
}
