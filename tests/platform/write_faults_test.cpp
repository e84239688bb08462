// The file layer under a failing disk and under a process that dies between two writes: files of one moment land
// together or not at all, a failed write never replaces a good file, is logged once per streak and lands by itself
// once the disk takes it again.
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/file_faults.h"
#include "platform/file_write_queue.h"
#include "platform/log.h"
#include "platform/write_journal.h"
#include "support/scratch_folder.h"

namespace {

std::vector<std::string> Errors(const RecordingLogSink& log) {
  std::vector<std::string> lines;
  for (const LogLine& line : log.Lines()) {
    if (line.level == LogLevel::Error) lines.push_back(line.text);
  }
  return lines;
}

bool AnyTemporaryFile(const ScratchFolder& folder) {
  for (const std::string& name : folder.Names()) {
    if (name.find(".tmp-") != std::string::npos) return true;
  }
  return false;
}

// Waits (a few seconds at most) until `done` holds, for what the worker does by itself.
template <class Done>
bool Eventually(Done done) {
  for (int i = 0; i < 400 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return done();
}

}  // namespace

TEST(WriteJournal, TextReadsBackAndAnythingButAWholeJournalIsRefused) {
  const std::string odd = std::string("line\nend\n\0bytes", 15);
  const std::string text = WriteJournal::Text({{"settings.json", "{\n}\n"}, {"save.json", odd}, {"empty", ""}});
  const auto entries = WriteJournal::Parse(text);
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].name, "settings.json");
  EXPECT_EQ((*entries)[0].content, "{\n}\n");
  EXPECT_EQ((*entries)[1].content, odd);
  EXPECT_EQ((*entries)[2].content, "");

  const std::string head = "yamikin write journal 1\n";
  const std::vector<std::pair<const char*, std::string>> refused = {
      {"empty", ""},
      {"another first line", "yamikin write journal 2\nend\n"},
      {"cut short in a content", text.substr(0, text.size() / 2)},
      {"no end line", text.substr(0, text.size() - 4)},
      {"bytes after the end", text + "x"},
      {"a length too long", head + "a\n99\nshort\nend\n"},
      {"a length that is not a number", head + "a\n1x\nb\nend\n"},
      {"a name with a folder", head + "../a\n1\nb\nend\n"},
      {"a name with a slash", head + "sub/a\n1\nb\nend\n"},
      {"no line end after the bytes", head + "a\n1\nbXend\n"},
  };
  for (const auto& [what, bad] : refused) EXPECT_FALSE(WriteJournal::Parse(bad).has_value()) << what;
}

TEST(WriteJournal, ReplayFinishesTheWritesOrKeepsAnUnusableJournalAsideLeavingTheFiles) {
  RecordingLogSink log;
  const ScopedLogSink scoped(log);
  ScratchFolder folder;
  const auto journal = folder / "writes.journal";
  ScratchFolder::WriteText(folder / "a.json", "old a");
  ScratchFolder::WriteText(folder / "b.json", "old b");

  ScratchFolder::WriteText(journal, WriteJournal::Text({{"a.json", "new a"}, {"b.json", "new b"}}));
  EXPECT_EQ(WriteJournal::Replay(journal), 2);
  EXPECT_EQ(ScratchFolder::ReadText(folder / "a.json"), "new a");
  EXPECT_EQ(ScratchFolder::ReadText(folder / "b.json"), "new b");
  EXPECT_FALSE(std::filesystem::exists(journal));
  EXPECT_TRUE(log.Contains("a.json, b.json"));
  EXPECT_EQ(WriteJournal::Replay(journal), 0) << "no journal: nothing to do";

  // Not a whole journal: kept aside, never replayed later over newer files.
  ScratchFolder::WriteText(journal, "yamikin write journal 1\na.json\n5\nnew");
  EXPECT_EQ(WriteJournal::Replay(journal), 0);
  EXPECT_EQ(ScratchFolder::ReadText(folder / "a.json"), "new a");
  EXPECT_TRUE(std::filesystem::exists(folder / "writes.journal.broken-1"));
  EXPECT_FALSE(std::filesystem::exists(journal));

  // A disk that refuses the replay's writes: the journal goes aside too, the files stay whole.
  ScratchFolder::WriteText(journal, WriteJournal::Text({{"a.json", "newer a"}, {"b.json", "newer b"}}));
  {
    const FileFaults::Scope full([](FileFaults::Step step, const std::filesystem::path& file) {
      return step == FileFaults::Step::Write && file.filename() == "b.json" ? ENOSPC : 0;
    });
    EXPECT_EQ(WriteJournal::Replay(journal), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "writes.journal.broken-2"));
  EXPECT_EQ(ScratchFolder::ReadText(folder / "b.json"), "new b");
  EXPECT_TRUE(log.Contains("No space left on device"));
  EXPECT_FALSE(AnyTemporaryFile(folder));
}

// The process dies after any number of the writer's steps of one turn (journal, each file, the journal's removal):
// what the next start finds, once it has replayed the journal, is the old moment or the new one, both files alike.
// Without a journal some of those deaths leave one file new and the other old.
TEST(FileWriteQueueJournal, ADeathAnywhereInATurnLeavesBothFilesOfOneMoment) {
  struct Counted {
    int allowed;  // steps that still reach the disk; then the process is gone
    int done = 0;
  };
  for (const bool journaled : {true, false}) {
    bool mixedSeen = false;
    for (int allowed = 0; allowed <= 4; ++allowed) {
      SCOPED_TRACE(std::string(journaled ? "journal, " : "no journal, ") + std::to_string(allowed) + " steps");
      ScratchFolder folder;
      const auto a = folder / "settings.json";
      const auto b = folder / "save.json";
      const auto journal = folder / "writes.journal";
      ScratchFolder::WriteText(a, "money 10, sum 5");
      ScratchFolder::WriteText(b, "pending 5");
      Counted counted{allowed};
      {
        FileWriteQueue writer(
            [&counted](const std::filesystem::path& file, std::string_view content, std::string* error) {
              if (counted.done++ >= counted.allowed) return false;
              return AtomicFile::Write(file, content, error);
            },
            [&counted](const std::filesystem::path& file, std::string* error) {
              if (counted.done++ >= counted.allowed) return false;
              return AtomicFile::Remove(file, error);
            });
        writer.SetRetryDelay(std::chrono::hours(1));
        if (journaled) writer.UseJournal(journal);
        // The offline sum credited: the money in one file, the cleared record in the other, in one frame.
        writer.EnqueueAtFrameEnd(a, [] { return std::string("money 15, sum 0"); });
        writer.EnqueueAtFrameEnd(b, [] { return std::string("pending 0"); });
        writer.EndFrame();
        writer.Drain();
      }
      WriteJournal::Replay(journal);
      const std::string pair = ScratchFolder::ReadText(a) + " | " + ScratchFolder::ReadText(b);
      const bool whole = pair == "money 10, sum 5 | pending 5" || pair == "money 15, sum 0 | pending 0";
      if (journaled) {
        EXPECT_TRUE(whole) << pair;
        EXPECT_FALSE(std::filesystem::exists(journal));
      }
      mixedSeen = mixedSeen || !whole;
    }
    if (!journaled) {
      EXPECT_TRUE(mixedSeen) << "without the journal a death between the two writes mixes them";
    }
  }
}

// Each way a disk can refuse a write: the old file stays whole and no temporary file is left, the game's log says
// so once however often the writer tries again, and once the disk takes writes again the newest content lands by
// itself, with a line saying so.
TEST(FileWriteQueueFaults, AFailingDiskKeepsTheOldFileLogsOnceAndTheNewestContentLandsWhenItRecovers) {
  struct Case {
    const char* what;
    FileFaults::Step step;
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {"no space for the temporary file", FileFaults::Step::Create, ENOSPC, "No space left on device"},
      {"no space midway through the content", FileFaults::Step::Write, ENOSPC, "No space left on device"},
      {"an I/O error while writing", FileFaults::Step::Write, EIO, "Input/output error"},
      {"an I/O error on close", FileFaults::Step::Close, EIO, "Input/output error"},
      {"a refused rename", FileFaults::Step::Rename, EIO, "Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingLogSink log;
    const ScopedLogSink scoped(log);
    ScratchFolder folder;
    const auto a = folder / "settings.json";
    const auto b = folder / "save.json";
    FileWriteQueue writer;
    writer.UseJournal(folder / "writes.journal");
    writer.SetRetryDelay(std::chrono::milliseconds(20));
    writer.Enqueue(a, "good a");
    writer.Enqueue(b, "good b");
    writer.Drain();
    {
      const FileFaults::Scope sick([&c](FileFaults::Step step, const std::filesystem::path&) {
        return step == c.step ? c.error : 0;
      });
      for (int frame = 1; frame <= 20; ++frame) {
        writer.EnqueueAtFrameEnd(a, [frame] { return "a of frame " + std::to_string(frame); });
        writer.EnqueueAtFrameEnd(b, [frame] { return "b of frame " + std::to_string(frame); });
        writer.EndFrame();
        if (frame % 5 == 0) writer.Drain();  // a pause of the app: one more try at once
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      writer.Drain();
      EXPECT_EQ(ScratchFolder::ReadText(a), "good a");
      EXPECT_EQ(ScratchFolder::ReadText(b), "good b");
      EXPECT_FALSE(AnyTemporaryFile(folder));
      EXPECT_TRUE(writer.LastWriteFailed(a));
      EXPECT_FALSE(writer.SyncToDisk(a));
      const std::vector<std::string> errors = Errors(log);
      EXPECT_EQ(errors.size(), 2u) << "one line per file for the whole streak";
      for (const std::string& line : errors) EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
    // The disk is well again: nothing new is handed over, yet the waiting content of frame 20 lands.
    EXPECT_TRUE(Eventually([&] { return ScratchFolder::ReadText(b) == "b of frame 20"; }));
    writer.Drain();
    EXPECT_EQ(ScratchFolder::ReadText(a), "a of frame 20");
    EXPECT_FALSE(writer.LastWriteFailed(a));
    EXPECT_FALSE(std::filesystem::exists(folder / "writes.journal"));
    EXPECT_TRUE(log.Contains("file written again: \"" + a.string() + "\""));
    EXPECT_EQ(Errors(log).size(), 2u);
  }
}

TEST(FileWriteQueueFaults, AFailingSyncMakesTheSyncFalseAndKeepsTheWrittenFile) {
  RecordingLogSink log;
  const ScopedLogSink scoped(log);
  ScratchFolder folder;
  FileWriteQueue writer;
  writer.Enqueue(folder / "settings.json", "content");
  const FileFaults::Scope sick([](FileFaults::Step step, const std::filesystem::path&) {
    return step == FileFaults::Step::Sync ? EIO : 0;
  });
  EXPECT_FALSE(writer.SyncToDisk(folder / "settings.json"));
  EXPECT_EQ(ScratchFolder::ReadText(folder / "settings.json"), "content");
}
