#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

TEST(AtomicFile, WriteReplacesWholeContentAndLeavesNoTemporaryFile) {
  ScratchFolder folder;
  const auto file = folder / "data.json";
  ASSERT_TRUE(AtomicFile::Write(file, "a much longer first content\n"));
  ASSERT_TRUE(AtomicFile::Write(file, "short"));
  EXPECT_EQ(ScratchFolder::ReadText(file), "short");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.json"});
  EXPECT_TRUE(AtomicFile::Sync(file));
}

TEST(AtomicFile, FailedWriteKeepsOldContentAndNamesTheFile) {
  ScratchFolder folder;
  const auto file = folder / "data.json";
  ASSERT_TRUE(AtomicFile::Write(file, "old"));
  // Block the staging file, as a stuck earlier write could: the new content never reaches the target.
  std::filesystem::create_directory(AtomicFile::TempPathFor(file));
  std::string error;
  EXPECT_FALSE(AtomicFile::Write(file, "new", &error));
  EXPECT_NE(error.find("data.json.tmp"), std::string::npos) << error;
  EXPECT_EQ(ScratchFolder::ReadText(file), "old");
}

TEST(AtomicFile, LeftoverTemporaryFileIsReplacedByTheNextWrite) {
  ScratchFolder folder;
  const auto file = folder / "data.json";
  ASSERT_TRUE(AtomicFile::Write(file, "old"));
  ScratchFolder::WriteText(AtomicFile::TempPathFor(file), "half-written garbage that is longer than the new text");
  EXPECT_EQ(AtomicFile::ReadWhole(file), "old");
  ASSERT_TRUE(AtomicFile::Write(file, "new"));
  EXPECT_EQ(ScratchFolder::ReadText(file), "new");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(file)));
}

TEST(AtomicFile, ReadWholeOfMissingFileIsNothingAndKeepsBytes) {
  ScratchFolder folder;
  EXPECT_FALSE(AtomicFile::ReadWhole(folder / "missing"));
  const std::string bytes("a\0b\r\n\xff", 6);
  ASSERT_TRUE(AtomicFile::Write(folder / "bin", bytes));
  EXPECT_EQ(AtomicFile::ReadWhole(folder / "bin"), bytes);
}

TEST(AtomicFile, KeepAsideNeverOverwritesAnEarlierKeptFile) {
  ScratchFolder folder;
  const auto file = folder / "save.json";
  ScratchFolder::WriteText(file, "first broken");
  const auto first = AtomicFile::KeepAside(file);
  ScratchFolder::WriteText(file, "second broken");
  const auto second = AtomicFile::KeepAside(file);

  EXPECT_EQ(first.filename(), "save.json.broken-1");
  EXPECT_EQ(second.filename(), "save.json.broken-2");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ScratchFolder::ReadText(first), "first broken");
  EXPECT_EQ(ScratchFolder::ReadText(second), "second broken");
}
