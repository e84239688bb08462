/*
 * Checks a typed key-value store kept in a JSON file, from the text on disk to recovery from
 * damage. Sets change memory at once, Flush hands the whole content to a background write queue,
 * and Drain, SyncToDisk or releasing the store gets it to disk. Tests therefore close one store in
 * an inner block before opening the next on the same file. Content that cannot be loaded is kept
 * beside the file under a numbered "broken" name. The later tests use a queue of their own to
 * cause or count writes.
 */
#include "platform/settings_store.h"

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/file_write_queue.h"
#include "platform/log.h"
#include "support/scratch_folder.h"

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / "settings.json"; }
  ScratchFolder folder_;
};

}  // namespace

TEST_F(SettingsStoreTest, ValuesSurviveReopenWithTheirTypes) {
  {
    SettingsStore store(File());
    // The smallest 32-bit int, spelled as a subtraction because 2147483648 alone does not fit in
    // an int.
    store.SetInt("money", -2147483647 - 1);
    store.SetFloat("intervalToGenerateShopper", 3.7f);
    store.SetString("NEW_USER", "版 1.0 \"quoted\"\n");
    ASSERT_TRUE(store.Flush());
  }
  SettingsStore store(File());
  EXPECT_EQ(store.GetInt("money", 0), -2147483647 - 1);
  EXPECT_EQ(store.GetFloat("intervalToGenerateShopper", 0), 3.7f);
  EXPECT_EQ(store.GetString("NEW_USER"), "版 1.0 \"quoted\"\n");

  // A get of another type is an absent key for that type.
  EXPECT_EQ(store.GetInt("NEW_USER", 9), 9);
  EXPECT_EQ(store.GetFloat("money", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("money", "d"), "d");
  EXPECT_TRUE(store.HasKey("money"));
  EXPECT_FALSE(store.HasKey("gem"));
}

TEST_F(SettingsStoreTest, FileIsOneReadableLinePerKeyInKeyOrder) {
  SettingsStore store(File());
  store.SetString("b", "x");
  store.SetFloat("c", 4.0f);
  store.SetInt("a", 3);
  ASSERT_TRUE(store.Flush());
  FileWriteQueue::Shared().Drain();  // the file is only guaranteed once the writer has drained
  // The keys were set in the order b, c, a but are written sorted. The float 4 has no decimal
  // point on disk, so only its "t" tag tells it from an int when loaded.
  EXPECT_EQ(ScratchFolder::ReadText(File()),
            "{\n"
            "\"a\": {\"t\":\"int\",\"v\":3},\n"
            "\"b\": {\"t\":\"string\",\"v\":\"x\"},\n"
            "\"c\": {\"t\":\"float\",\"v\":4}\n"
            "}\n");
  const std::vector<SettingsEntry> entries = store.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[0].type, "int");
  EXPECT_EQ(std::get<std::int32_t>(entries[0].value), 3);
  EXPECT_EQ(entries[1].type, "string");
  EXPECT_EQ(entries[2].type, "float");
}

TEST_F(SettingsStoreTest, FloatsRoundTripExactly) {
  // The ends of the float range, from the smallest denormal to the largest finite value, then the
  // infinities, which JSON numbers cannot express.
  const float cases[] = {0.1f, 1.0f / 3.0f, -0.0f, 1e-45f, std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  {
    SettingsStore store(File());
    for (std::size_t i = 0; i < std::size(cases); ++i) store.SetFloat("f" + std::to_string(i), cases[i]);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  SettingsStore store(File());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // None of the cases is 42, so a lost key cannot pass as a match.
    EXPECT_EQ(store.GetFloat("f" + std::to_string(i), 42.0f), cases[i]) << i;
  }
  // NaN is unequal even to itself, so it needs its own check; the default of 0 would show a lost
  // key.
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0)));
}

TEST_F(SettingsStoreTest, FlushWritesOnlyAfterARealChange) {
  FileWriteQueue& writer = FileWriteQueue::Shared();
  SettingsStore store(File());
  // Having nothing to write counts as success, and nothing is queued.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(writer.Pending(), 0u);
  writer.Drain();
  EXPECT_FALSE(std::filesystem::exists(File())) << "nothing stored yet, nothing to write";

  store.SetInt("money", 5);
  ASSERT_TRUE(store.Flush());
  writer.Drain();
  // With the file gone, a needless write would show itself by bringing it back.
  std::filesystem::remove(File());
  store.SetInt("money", 5);  // same value: no change
  EXPECT_FALSE(store.HasPendingChanges());
  store.Flush();
  writer.Drain();
  EXPECT_FALSE(std::filesystem::exists(File()));

  store.SetFloat("money", 5.0f);  // same number, other type: a change
  EXPECT_TRUE(store.HasPendingChanges());
  store.DeleteKey("absent");
  // SyncToDisk waits for the write and reports how it went, so the file can be checked without a
  // Drain.
  ASSERT_TRUE(store.SyncToDisk());
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(SettingsStoreTest, DeleteAllAndDeleteKeyReachTheFile) {
  {
    SettingsStore store(File());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.Flush();
    store.DeleteKey("a");
  }  // released without a flush: the destructor writes what is pending
  {
    SettingsStore store(File());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b", 0), 2);
    // Clearing is a pending change too, and the destructor writes it, so the next store opens an
    // empty file, not the old values.
    store.DeleteAll();
  }
  SettingsStore store(File());
  EXPECT_TRUE(store.Entries().empty());
}

TEST_F(SettingsStoreTest, LeftoverTemporaryFileDoesNotConfuseLoading) {
  {
    SettingsStore store(File());
    store.SetInt("money", 7);
  }
  // Stands for a write cut off halfway, with 99 where the real file has 7. Loading must go by the
  // exact file name and leave this one alone.
  ScratchFolder::WriteText(folder_ / "settings.json.tmp-Ab12Cd", "{\"money\": {\"t\":\"int\",\"v\":99");
  SettingsStore store(File());
  EXPECT_EQ(store.GetInt("money", 0), 7);
}

TEST_F(SettingsStoreTest, OneBadEntryCostsThatEntryOnlyAndTheOriginalIsKeptAside) {
  // Each entry is valid JSON that the store cannot use. The int 2147483648 is one above the
  // largest 32-bit value, and 1e300 fits a double but not a float, whose largest value is about
  // 3.4e38.
  const struct {
    const char* name;
    const char* entry;  // the bad entry, on line 3 of the file
  } cases[] = {
      {"untagged value", "3"},
      {"unknown type", R"({"t":"long","v":3})"},
      {"int of the wrong kind", R"({"t":"int","v":"ten"})"},
      {"int out of range", R"({"t":"int","v":2147483648})"},
      {"float out of range", R"({"t":"float","v":1e300})"},
      {"string not text", R"({"t":"string","v":1})"},
      {"no value", R"({"t":"int"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto file = folder / "settings.json";
    const std::string original = std::string("{\n\"gem\": {\"t\":\"int\",\"v\":30},\n\"hasLuckyItem\": ") + c.entry +
                                 ",\n\"money\": {\"t\":\"int\",\"v\":500},\n\"tutrialNum\": {\"t\":\"int\",\"v\":4}\n}\n";
    ScratchFolder::WriteText(file, original);
    RecordingLogSink log;
    {
      const ScopedLogSink scoped(log);
      SettingsStore store(file);
      EXPECT_EQ(store.GetInt("money", 0), 500);
      EXPECT_EQ(store.GetInt("gem", 0), 30);
      EXPECT_EQ(store.GetInt("tutrialNum", 0), 4);
      EXPECT_FALSE(store.HasKey("hasLuckyItem"));
      // Read while the store is still open: the copy must exist before the salvaged settings can
      // replace the damaged file.
      EXPECT_EQ(ScratchFolder::ReadText(folder / "settings.json.broken-1"), original) << "kept before any rewrite";
      EXPECT_TRUE(store.HasPendingChanges()) << "the salvaged settings replace the file at the next flush";
    }
    EXPECT_TRUE(log.Contains("settings.json\", line 3: key \"hasLuckyItem\"")) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains("settings.json.broken-1"));
    EXPECT_EQ(ScratchFolder::ReadText(folder / "settings.json.broken-1"), original);
    // Read straight from disk without a Drain, which relies on the destructor having finished its
    // write.
    EXPECT_EQ(ScratchFolder::ReadText(file).find("hasLuckyItem"), std::string::npos);
    const SettingsStore reopened(file);
    // The three good keys remain; the store is const because this reopening must change nothing.
    EXPECT_EQ(reopened.Entries().size(), 3u);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"settings.json", "settings.json.broken-1"}))
        << "a salvaged file is whole again: no second copy on the next start";
  }
}

TEST_F(SettingsStoreTest, UnreadableFileIsKeptAsideAndNeverOverwritten) {
  // Here nothing can be salvaged: the first text stops in the middle of an entry, and the second
  // is sound JSON but has no keys.
  const struct {
    const char* name;
    const char* content;
  } cases[] = {
      {"not JSON", "{\"money\": {\"t\":\"int\",\"v\":"},
      {"not an object", "[1,2]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto file = folder / "settings.json";
    const auto kept = folder / "settings.json.broken-1";
    ScratchFolder::WriteText(file, c.content);
    RecordingLogSink log;
    {
      const ScopedLogSink scoped(log);
      SettingsStore store(file);
      EXPECT_TRUE(store.Entries().empty());
      // Makes the store write a new settings file on release, which must leave the copy that was
      // put aside untouched.
      store.SetInt("money", 1);
    }
    EXPECT_TRUE(log.Contains("settings.json.broken-1")) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(ScratchFolder::ReadText(kept), c.content);
    EXPECT_EQ(SettingsStore(file).GetInt("money", 0), 1);

    // A second broken file on a later run goes beside the first one.
    ScratchFolder::WriteText(file, "garbage");
    {
      const ScopedLogSink scoped(log);
      SettingsStore again(file);
    }
    EXPECT_EQ(ScratchFolder::ReadText(kept), c.content);
    EXPECT_EQ(ScratchFolder::ReadText(folder / "settings.json.broken-2"), "garbage");
  }
}

TEST_F(SettingsStoreTest, WhatIsNotARegularFileIsMovedAsideWithoutBeingOpened) {
  const struct {
    const char* name;
    // Each function puts something other than a regular file at the path before the store opens
    // it.
    std::function<void(const std::filesystem::path&)> make;
  } cases[] = {
      // Opening it for reading would wait for a writer forever.
      {"named pipe", [](const std::filesystem::path& at) { ::mkfifo(at.c_str(), 0600); }},
      {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directories(at / "inside"); }},
      {"dangling link", [](const std::filesystem::path& at) { std::filesystem::create_symlink("gone", at); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto file = folder / "settings.json";
    c.make(file);
    RecordingLogSink log;
    {
      const ScopedLogSink scoped(log);
      SettingsStore store(file);
      EXPECT_TRUE(store.Entries().empty());
      store.SetInt("money", 1);
    }
    EXPECT_TRUE(log.Contains("is not a regular file"));
    // symlink_status looks at the link itself. A plain exists follows links and would say no for
    // the dangling one, even though it was moved correctly.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder / "settings.json.broken-1")));
    // Again without following links: the new settings must be a real file in this folder, not
    // written through the old link to "gone".
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_EQ(SettingsStore(file).GetInt("money", 0), 1);
  }
}

TEST_F(SettingsStoreTest, LinkToARegularFileIsReadAsThatFile) {
  // All on one line, unlike what the store writes, so loading does not depend on the
  // one-line-per-key layout.
  ScratchFolder::WriteText(folder_ / "elsewhere.json", "{\"money\": {\"t\":\"int\",\"v\":8}}");
  std::filesystem::create_symlink(folder_ / "elsewhere.json", File());
  SettingsStore store(File());
  EXPECT_EQ(store.GetInt("money", 0), 8);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.json.broken-1"));
}

TEST_F(SettingsStoreTest, FailedBackgroundWriteIsLoggedAndRetriedByTheNextFlush) {
  RecordingLogSink log;
  const ScopedLogSink scoped(log);
  // A separate queue keeps the failures away from the shared one. It is declared before the store,
  // so it outlives the store's destructor, which may still need to write.
  FileWriteQueue writer;
  // Opened while the path is still free. A folder already there would be moved aside on loading,
  // as the test for non-regular files shows, and the writes would then succeed.
  SettingsStore store(File(), writer);
  // A folder in the file's place makes every write fail, as a full or read-only disk would.
  std::filesystem::create_directories(File() / "inside");
  store.SetInt("money", 5);
  ASSERT_TRUE(store.Flush()) << "queued";
  // Flush only said that the write was queued; this call waits for it and reports the failure.
  EXPECT_FALSE(store.SyncToDisk());
  EXPECT_TRUE(log.Contains("cannot replace \"" + File().string() + "\""));
  EXPECT_NE(writer.LastWriteError(File()).find("settings.json"), std::string::npos);

  std::filesystem::remove_all(File());
  // A failed write does not count as a pending change, so Flush must also look at how the last
  // write ended, or the value 5 would never reach the disk.
  EXPECT_FALSE(store.HasPendingChanges());
  ASSERT_TRUE(store.Flush()) << "no new change, but the last write failed";
  EXPECT_TRUE(store.SyncToDisk());
  EXPECT_EQ(SettingsStore(File(), writer).GetInt("money", 0), 5);
}

// Flushed on every sale while offline sales are settled: the value is there at once, the file is written once for
// the frame, holding its last state; a flush asked for before the app is killed still lands.
TEST_F(SettingsStoreTest, FlushesOfOneFrameAreOneWriteAndAKillKeepsWhatWasFlushed) {
  int writes = 0;
  // Counts the writes and still performs them. The counter is declared before the queue because
  // the queue's writer holds a reference to it.
  FileWriteQueue writer([&writes](const std::filesystem::path& file, std::string_view content, std::string* error) {
    ++writes;
    return AtomicFile::Write(file, content, error);
  });
  {
    SettingsStore store(File(), writer);
    for (int sold = 1; sold <= 500; ++sold) {
      store.SetString("salesDictionary", "{\"keys\":[0],\"values\":[" + std::to_string(sold) + "]}");
      ASSERT_TRUE(store.Flush());
      ASSERT_EQ(store.GetString("salesDictionary"), "{\"keys\":[0],\"values\":[" + std::to_string(sold) + "]}");
    }
    // The 500 flushes share one frame. Its end and the Drain leave a single write with the last
    // text, the 499 earlier ones having been replaced before reaching the disk.
    writer.EndFrame();
    writer.Drain();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(SettingsStore(File(), writer).GetString("salesDictionary"), "{\"keys\":[0],\"values\":[500]}");

    store.SetInt("money", 7);
    store.Flush();
    // Acts out the kill: "money" was flushed but its frame never ended, so it must land without
    // EndFrame, while releasing the store must not write "gem".
    store.Abandon();
    store.SetInt("gem", 3);  // after the end: never written
  }
  SettingsStore reopened(File(), writer);
  EXPECT_EQ(reopened.GetInt("money", 0), 7);
  EXPECT_FALSE(reopened.HasKey("gem"));
}
