#include "platform/data_folder.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

TEST(DataFolder, CreatesMissingFolderWithParents) {
  ScratchFolder scratch;
  const DataFolder folder(scratch / "a" / "b");
  EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "a" / "b"));
  EXPECT_EQ(folder.Path(), scratch.Path() / "a" / "b");
}

namespace {

// Sets or clears one environment variable for a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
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

TEST(DataFolder, DefaultPathFollowsXdgDataHomeThenHome) {
  const ScopedEnv home("HOME", "/home/player");
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path("/data/home/yamikin"));
  }
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path("/home/player/.local/share/yamikin"));
  }
  const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path("/home/player/.local/share/yamikin"));
}
