/*
 * Checks that one data folder has at most one lock holder at a time. A second lock throws an error
 * that names the folder and the holding process, and destroying the first lock frees the folder. A
 * folder that can't take the lock file is only logged.
 */
#include "platform/data_folder_lock.h"

#include <unistd.h>

#include <memory>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/scratch_folder.h"

TEST(DataFolderLock, ASecondHolderIsRefusedWithTheFolderNamedUntilTheFirstLetsGo) {
  ScratchFolder folder;
  auto first = std::make_unique<DataFolderLock>(folder.Path());
  ASSERT_TRUE(first->Held());
  try {
    const DataFolderLock second(folder.Path());
    ADD_FAILURE() << "a second lock on a folder in use was granted";
  } catch (const DataFolderInUseError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"" + folder.Path().string() + "\" is in use"), std::string::npos) << message;
    // Both locks are taken in this process, so the holder named is the test itself: a lock is
    // refused even to its own process.
    EXPECT_NE(message.find("process " + std::to_string(::getpid())), std::string::npos) << message;
  }
  first.reset();
  const DataFolderLock again(folder.Path());
  EXPECT_TRUE(again.Held());
  EXPECT_EQ(folder.Names(), std::vector<std::string>{DataFolderLock::FileName});
}

TEST(DataFolderLock, AFolderWithoutRoomForTheLockIsLoggedAndNotHeld) {
  ScratchFolder folder;
  RecordingLogSink log;
  const ScopedLogSink scoped(log);
  // The parent exists but this folder doesn't, and the lock doesn't create it.
  const DataFolderLock missing(folder / "missing");
  EXPECT_FALSE(missing.Held());
  EXPECT_TRUE(log.Contains("missing"));
}
