/*
 * Checks writing, reading and setting aside of single files, each test in its own scratch folder.
 * A write must either replace the whole content or leave the old entry alone, and in both cases no
 * temporary file may remain, which the tests see by listing the folder. Other tests cover
 * leftovers of interrupted writes, entries that aren't regular files, and numbered "broken"
 * copies. FileSizeLimit makes a write fail partway without needing a full disk.
 */
#include "platform/atomic_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace {

// Lets the process write files of at most `bytes` for a scope, as a full disk would: a longer write fails (EFBIG).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process, so it must be ignored before the limit drops; only then
    // does a long write return an error.
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Undoes the two steps in reverse order: the limit goes back first, so no write can meet the low
  // limit once the signal has its old handling again.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

}  // namespace

TEST(AtomicFile, WriteReplacesWholeContentAndLeavesNoTemporaryFile) {
  ScratchFolder folder;
  const auto file = folder / "data.json";
  // The first content is longer on purpose: if the second write only overwrote the start, the tail
  // of the first would still be there.
  ASSERT_TRUE(AtomicFile::Write(file, "a much longer first content\n"));
  ASSERT_TRUE(AtomicFile::Write(file, "short"));
  EXPECT_EQ(ScratchFolder::ReadText(file), "short");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.json"});
  EXPECT_TRUE(AtomicFile::Sync(file));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicFile, FailedWriteKeepsOldContentLeavesNothingBehindAndNamesTheFile) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> breakIt;  // makes the next write of the file fail
    // Null means there is no old text to compare, and also that no size limit is set, because
    // breakIt alone causes the failure.
    const char* old;
  } cases[] = {
      {"disk full", [](const std::filesystem::path&) {}, "old"},
      {"a folder in the file's place",
       [](const std::filesystem::path& file) {
         // The file has to go first, since a folder can't be created under a name that a file
         // holds. The inner folder makes the new one non-empty.
         std::filesystem::remove(file);
         std::filesystem::create_directories(file / "inside");
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto file = folder / "data.json";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    c.breakIt(file);
    std::string error;
    {
      // The optional sets the limit only for the disk-full case. The inner scope ends it before
      // the checks, so that reporting and later writes aren't held to 8 bytes. The new content has
      // 41 bytes, while "old" was written before the limit.
      std::optional<FileSizeLimit> limit;
      if (c.old != nullptr) limit.emplace(8);
      EXPECT_FALSE(AtomicFile::Write(file, "a new content longer than the disk allows", &error));
    }
    EXPECT_NE(error.find("data.json"), std::string::npos) << error;
    // In the second case this one name is the folder that took the file's place, which the failed
    // write must leave standing.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.json"}) << "no temporary file left";
    if (c.old != nullptr) {
      EXPECT_EQ(ScratchFolder::ReadText(file), c.old);
    }
  }
}

TEST(AtomicFile, WritersOfOneFileNeverTripOverEachOthersTemporaryFiles) {
  // Two writers of the same file at the same time (two games on one folder did this): each stages its content
  // under its own name, so every write lands whole.
  ScratchFolder folder;
  const auto file = folder / "save.json";
  constexpr int kWrites = 200;
  // Each thread counts its failures in its own variable, so the counters need no lock.
  const auto writeMany = [&file](char fill, int& failures) {
    const std::string content(4096, fill);
    for (int i = 0; i < kWrites; ++i) failures += AtomicFile::Write(file, content) ? 0 : 1;
  };
  int failuresA = 0;
  int failuresB = 0;
  std::thread other([&] { writeMany('b', failuresB); });
  writeMany('a', failuresA);
  // Must come before failuresB is read and before the file is checked, as the other writer may
  // still be running until then.
  other.join();
  EXPECT_EQ(failuresA + failuresB, 0);
  const std::string last = ScratchFolder::ReadText(file);
  // Either writer may finish last. Each content is one letter repeated 4096 times, so a mixed or
  // shortened file equals neither string.
  EXPECT_TRUE(last == std::string(4096, 'a') || last == std::string(4096, 'b'));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
}

TEST(AtomicFile, LeftoversOfInterruptedWritesAreIgnoredAndRemovedForTheirFileOnly) {
  ScratchFolder folder;
  const auto file = folder / "data.json";
  ASSERT_TRUE(AtomicFile::Write(file, "old"));
  // Only the first two names have the file's own name, ".tmp-" and six characters. The others have
  // a suffix that is too short, belong to another file, or are a kept broken copy.
  for (const char* name : {"data.json.tmp-Ab12Cd", "data.json.tmp-zzzzzz", "data.json.tmp-1", "other.json.tmp-Ab12Cd",
                           "data.json.broken-1"}) {
    ScratchFolder::WriteText(folder / name, "half-written garbage");
  }
  EXPECT_EQ(AtomicFile::ReadWhole(file), "old");
  EXPECT_TRUE(AtomicFile::IsTemporaryOf(file, folder / "data.json.tmp-Ab12Cd"));
  EXPECT_FALSE(AtomicFile::IsTemporaryOf(file, folder / "data.json.tmp-1"));
  // Two of the five planted files go; the list below shows that the other three and the file
  // itself stay.
  EXPECT_EQ(AtomicFile::RemoveLeftovers(file), 2);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.json", "data.json.broken-1", "data.json.tmp-1",
                                                      "other.json.tmp-Ab12Cd"}));
}

TEST(AtomicFile, ReadWholeOfMissingFileIsNothingAndKeepsBytes) {
  ScratchFolder folder;
  EXPECT_FALSE(AtomicFile::ReadWhole(folder / "missing"));
  EXPECT_EQ(AtomicFile::KindOf(folder / "missing"), AtomicFile::Kind::Missing);
  // The explicit length of 6 is needed because the text holds a zero byte: a, zero, b, carriage
  // return, line feed and 0xff. Without it the string would end after the a.
  const std::string bytes("a\0b\r\n\xff", 6);
  ASSERT_TRUE(AtomicFile::Write(folder / "bin", bytes));
  EXPECT_EQ(AtomicFile::ReadWhole(folder / "bin"), bytes);
  EXPECT_TRUE(AtomicFile::ReadsThrough(folder / "bin"));
}

TEST(AtomicFile, OnlyRegularFilesAreOpenedAndALinkToOneIsThatFile) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path& at, const ScratchFolder&)> make;
    AtomicFile::Kind kind;
  } cases[] = {
      // Opening a pipe for reading would wait for a writer forever.
      {"named pipe", [](const std::filesystem::path& at, const ScratchFolder&) { ::mkfifo(at.c_str(), 0600); },
       AtomicFile::Kind::NotRegular},
      {"folder", [](const std::filesystem::path& at, const ScratchFolder&) { std::filesystem::create_directory(at); },
       AtomicFile::Kind::NotRegular},
      {"link to a pipe",
       [](const std::filesystem::path& at, const ScratchFolder& folder) {
         ::mkfifo((folder / "pipe").c_str(), 0600);
         std::filesystem::create_symlink(folder / "pipe", at);
       },
       AtomicFile::Kind::NotRegular},
      {"dangling link",
       [](const std::filesystem::path& at, const ScratchFolder& folder) {
         // The link itself exists though its target doesn't, so the expected kind is NotRegular
         // and not Missing.
         std::filesystem::create_symlink(folder / "gone", at);
       },
       AtomicFile::Kind::NotRegular},
      {"link to a file",
       [](const std::filesystem::path& at, const ScratchFolder& folder) {
         ScratchFolder::WriteText(folder / "real", "content");
         std::filesystem::create_symlink(folder / "real", at);
       },
       AtomicFile::Kind::Regular},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto at = folder / "store.json";
    c.make(at, folder);
    EXPECT_EQ(AtomicFile::KindOf(at), c.kind);
    const bool regular = c.kind == AtomicFile::Kind::Regular;
    // Nothing is expected for the other kinds, which differs from an empty string: that would mean
    // an empty regular file.
    EXPECT_EQ(AtomicFile::ReadWhole(at), regular ? std::optional<std::string>("content") : std::nullopt);
    EXPECT_EQ(AtomicFile::ReadsThrough(at), regular);
  }
}

TEST(AtomicFile, KeepAsideNeverOverwritesAnEarlierKeptFileAndMovesAnyKindOfEntry) {
  ScratchFolder folder;
  const auto file = folder / "save.json";
  ScratchFolder::WriteText(file, "first broken");
  // KeepAside moves the entry away, so the same name is free for the next one.
  const auto first = AtomicFile::KeepAside(file);
  ScratchFolder::WriteText(file, "second broken");
  const auto second = AtomicFile::KeepAside(file);
  // mkfifo fails on a name that exists, so this also proves that the second file was moved and not
  // copied.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  const auto pipe = AtomicFile::KeepAside(file);
  std::filesystem::create_directories(file / "inside");
  const auto directory = AtomicFile::KeepAside(file);

  EXPECT_EQ(first.filename(), "save.json.broken-1");
  EXPECT_EQ(second.filename(), "save.json.broken-2");
  EXPECT_EQ(pipe.filename(), "save.json.broken-3");
  EXPECT_EQ(directory.filename(), "save.json.broken-4");
  // symlink_status looks at the entry itself, so even a dangling link left under the name would be
  // noticed.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
  EXPECT_EQ(ScratchFolder::ReadText(first), "first broken");
  EXPECT_EQ(ScratchFolder::ReadText(second), "second broken");
  // Still a pipe after the move, so the entry was renamed and not read and written anew.
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(pipe)));
  EXPECT_TRUE(std::filesystem::is_directory(directory / "inside"));
}

TEST(AtomicFile, KeepCopyAsideLeavesTheFileInPlaceAndKeepsTheOriginalThroughTheRewrite) {
  ScratchFolder folder;
  const auto file = folder / "settings.json";
  ScratchFolder::WriteText(folder / "settings.json.broken-1", "an earlier one");
  ScratchFolder::WriteText(file, "original");
  // The caller hands over the content for the copy. Number 1 is taken by the earlier file, so the
  // copy gets number 2.
  const auto kept = AtomicFile::KeepCopyAside(file, "original");
  EXPECT_EQ(kept.filename(), "settings.json.broken-2");
  EXPECT_EQ(ScratchFolder::ReadText(file), "original") << "still there until it is rewritten";
  ASSERT_TRUE(AtomicFile::Write(file, "salvaged"));
  // Read again after the rewrite: the kept copy must not share its content with the file that was
  // just replaced.
  EXPECT_EQ(ScratchFolder::ReadText(kept), "original");
  EXPECT_EQ(ScratchFolder::ReadText(folder / "settings.json.broken-1"), "an earlier one");
  EXPECT_EQ(ScratchFolder::ReadText(file), "salvaged");
}
