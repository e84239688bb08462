/*
 * Pins down how a key and value store keeps itself in one JSON file: what a save writes, what a
 * load accepts, and what becomes of a file it cannot use. Changes are made in memory; Save hands
 * the text to a FileWriteQueue that writes it later, so a test drains the queue, calls SyncToDisk
 * or lets the store's destructor run before it relies on the file. Damaged files are set aside
 * under a numbered "broken" name.
 */
#include "state/save_file_store.h"

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/file_write_queue.h"
#include "platform/log.h"
#include "support/scratch_folder.h"

namespace {

class SaveFileStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / "Zem.yamikin.savedata.json"; }
  ScratchFolder folder_;
  RecordingLogSink log_;
  ScopedLogSink scopedLog_{log_};
};

}  // namespace

// Keys and values are two arrays matched by position, so replacing a value must not move its key,
// and removing a key must take its value along. The line break in the text is written as an
// escape, which keeps the file on one line.
TEST_F(SaveFileStoreTest, SaveWritesOneLineOfCompactJsonInStoredOrder) {
  SaveFileStore store(File());
  store.SetString("saleBoxItemDatas", R"({"target":[{"itemId":3,"itemNum":12}]})");
  store.SetString("salesAttr", "改行\nと\"引用\"");
  store.SetString("removed", "x");
  store.SetString("saleBoxItemDatas", R"({"target":[]})");  // replacing keeps the place
  store.Remove("removed");
  store.SetString("rewardQueue0", "{}");
  ASSERT_TRUE(store.Save());
  FileWriteQueue::Shared().Drain();  // the file is only guaranteed once the writer has drained
  EXPECT_EQ(ScratchFolder::ReadText(File()),
            R"({"keys":["saleBoxItemDatas","salesAttr","rewardQueue0"],"values":["{\"target\":[]}",)"
            R"("改行\nと\"引用\"","{}"]})"
            "\n");
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"saleBoxItemDatas", "salesAttr", "rewardQueue0"}));
}

// Entries are counted from 0, and a bad one costs only itself: with keys a, b, c and values "1",
// 2, "3" the middle pair goes as entry 1 and c stays. Of a repeated key the first value wins, so a
// remains "1".
TEST_F(SaveFileStoreTest, EntriesThatDoNotPairAreDroppedOneByOneAndTheOriginalIsKeptAside) {
  const struct {
    const char* name;
    const char* file;
    std::vector<std::string> keys;
    const char* droppedMention;  // what the log names; nullptr: nothing is dropped
  } cases[] = {
      {"whole", R"({"keys":["a","b"],"values":["1","2"]})", {"a", "b"}, nullptr},
      {"empty", R"({"keys":[],"values":[]})", {}, nullptr},
      {"more values", R"({"keys":["a","b"],"values":["1","2","3"]})", {"a", "b"}, "entry 2"},
      {"more keys", R"({"keys":["a","b","c"],"values":["1","2"]})", {"a", "b"}, "entry 2 (\"c\")"},
      {"a value that is not a text", R"({"keys":["a","b","c"],"values":["1",2,"3"]})", {"a", "c"}, "entry 1 (\"b\")"},
      {"a key that is not a text", R"({"keys":["a",5,"c"],"values":["1","2","3"]})", {"a", "c"}, "entry 1"},
      {"a repeated key", R"({"keys":["a","b","a"],"values":["1","2","9"]})", {"a", "b"}, "entry 2 (\"a\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    ScratchFolder folder;
    const auto file = folder / "Zem.yamikin.savedata.json";
    const auto kept = folder / "Zem.yamikin.savedata.json.broken-1";
    ScratchFolder::WriteText(file, c.file);
    {
      const SaveFileStore store(file);
      EXPECT_EQ(store.Keys(), c.keys);
      if (!c.keys.empty()) {
        EXPECT_EQ(store.GetString("a"), "1");
      }
      EXPECT_EQ(ScratchFolder::ReadText(file), c.file) << "nothing is rewritten before a save";
    }  // the destructor saves what was kept
    if (c.droppedMention == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(kept));
      EXPECT_FALSE(log_.Contains("dropped"));
      continue;
    }
    EXPECT_EQ(ScratchFolder::ReadText(kept), c.file);
    EXPECT_TRUE(log_.Contains("dropped " + std::string(c.droppedMention))) << log_.Lines().back().text;
    EXPECT_TRUE(log_.Contains("Zem.yamikin.savedata.json.broken-1"));
    // The destructor has written a file in which all entries pair, so opening it again finds
    // nothing to drop and makes no second copy.
    EXPECT_EQ(SaveFileStore(file).Keys(), c.keys);
    EXPECT_FALSE(std::filesystem::exists(folder / "Zem.yamikin.savedata.json.broken-2"));
  }
}

TEST_F(SaveFileStoreTest, MissingFileIsAnEmptyStoreCreatedByTheFirstSave) {
  {
    SaveFileStore store(File());
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
    store.SetInt("count", -12);
    store.SetFloat("rate", 0.1f);
  }  // the destructor saves
  SaveFileStore store(File());
  EXPECT_EQ(store.GetInt("count", 0), -12);
  // The float has to come back exactly, not nearly. Its text is no whole number, so GetInt below
  // returns the fallback 7.
  EXPECT_EQ(store.GetFloat("rate", 0), 0.1f);
  EXPECT_EQ(store.GetInt("rate", 7), 7);
  EXPECT_EQ(store.GetString("absent", "d"), "d");
  store.Clear();
  EXPECT_FALSE(store.ContainsKey("count"));
  EXPECT_TRUE(store.SyncToDisk());
}

// Here the file as a whole cannot be used, so the store starts empty instead of keeping the good
// entries. A file of zero length counts as broken too, while a missing one does not.
TEST_F(SaveFileStoreTest, BrokenFileIsKeptAsideAndNeverOverwritten) {
  const struct {
    const char* name;
    const char* content;
  } cases[] = {
      {"empty file", ""},
      {"cut short", R"({"keys":["a"],"values":["1")"},
      {"not an object", R"(["a","1"])"},
      {"missing values", R"({"keys":["a"]})"},
      {"values not an array", R"({"keys":["a"],"values":"1"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    ScratchFolder folder;
    const auto file = folder / "Zem.yamikin.savedata.json";
    ScratchFolder::WriteText(file, c.content);
    {
      SaveFileStore store(file);
      EXPECT_TRUE(store.Keys().empty());
      store.SetString("a", "new");
    }
    EXPECT_TRUE(log_.Contains("Zem.yamikin.savedata.json.broken-1"));
    EXPECT_EQ(ScratchFolder::ReadText(folder / "Zem.yamikin.savedata.json.broken-1"), c.content);
    EXPECT_EQ(SaveFileStore(file).GetString("a"), "new");

    // A second damaged file takes the next free number, so the first copy keeps its content.
    ScratchFolder::WriteText(file, "{");
    { const SaveFileStore again(file); }
    EXPECT_EQ(ScratchFolder::ReadText(folder / "Zem.yamikin.savedata.json.broken-1"), c.content);
    EXPECT_EQ(ScratchFolder::ReadText(folder / "Zem.yamikin.savedata.json.broken-2"), "{");
  }
}

// Opening a named pipe to read waits until another side opens it to write, so a load that tried it
// would hang; the kind of entry has to be checked first. The folder is not empty, so a file cannot
// be renamed over it.
TEST_F(SaveFileStoreTest, WhatIsNotARegularFileIsMovedAsideWithoutBeingOpened) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  } cases[] = {
      {"named pipe", [](const std::filesystem::path& at) { ::mkfifo(at.c_str(), 0600); }},
      {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directories(at / "inside"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    ScratchFolder folder;
    const auto file = folder / "Zem.yamikin.savedata.json";
    c.make(file);
    {
      SaveFileStore store(file);
      EXPECT_TRUE(store.Keys().empty());
      store.SetString("a", "new");
    }
    EXPECT_TRUE(log_.Contains("is not a regular file"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder / "Zem.yamikin.savedata.json.broken-1")));
    EXPECT_EQ(SaveFileStore(file).GetString("a"), "new");
  }
}

// A load goes by the save file alone: the half-written staging file is neither read nor reported
// as broken.
TEST_F(SaveFileStoreTest, InterruptedWriteLeavesTheOldContentReadable) {
  {
    SaveFileStore store(File());
    store.SetString("a", "old");
  }
  // What a crash between writing the staging file and renaming it leaves behind.
  ScratchFolder::WriteText(folder_ / "Zem.yamikin.savedata.json.tmp-Ab12Cd", R"({"keys":["a"],"values":["ne)");
  SaveFileStore store(File());
  EXPECT_EQ(store.GetString("a"), "old");
  EXPECT_FALSE(log_.Contains("broken"));
}

TEST_F(SaveFileStoreTest, FailedBackgroundWriteMakesTheSyncFalseAndTheNextSaveRetries) {
  FileWriteQueue writer;
  SaveFileStore store(File(), writer);
  store.SetString("a", "1");
  // Must come after the store is opened, since a load would move the folder aside and the write
  // could then succeed.
  std::filesystem::create_directories(File() / "inside");  // every write fails while this is here
  EXPECT_TRUE(store.Save()) << "queued";
  EXPECT_FALSE(store.SyncToDisk());
  EXPECT_TRUE(log_.Contains("cannot replace \"" + File().string() + "\""));

  std::filesystem::remove_all(File());
  // Nothing has changed since the failed write, yet this save must queue the text again; if the
  // store counted it as saved, "1" would not reach the file.
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(store.SyncToDisk());
  EXPECT_EQ(SaveFileStore(File(), writer).GetString("a"), "1");
}

// Saved on every sale while offline sales are settled: the text is there at once, the file is written once for the
// frame, holding its last state; a save before the app is killed still lands, and nothing changed after it.
TEST_F(SaveFileStoreTest, SavesOfOneFrameAreOneWriteAndAKillKeepsWhatWasSaved) {
  int writes = 0;
  FileWriteQueue writer([&writes](const std::filesystem::path& file, std::string_view content, std::string* error) {
    ++writes;
    return AtomicFile::Write(file, content, error);
  });
  {
    SaveFileStore store(File(), writer);
    for (int sold = 1; sold <= 500; ++sold) {
      store.SetString("salesAttr", std::to_string(sold));
      ASSERT_TRUE(store.Save());
      ASSERT_EQ(store.GetString("salesAttr"), std::to_string(sold));
    }
    // The 500 saves wait for the end of the frame, each replacing the text before it, so one write
    // carries "500".
    writer.EndFrame();
    writer.Drain();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(SaveFileStore(File(), writer).GetString("salesAttr"), "500");

    store.SetString("saleBoxItemDatas", "{\"target\":[]}");
    store.Save();
    // Abandon ends the writing without losing what was already saved: the save just before it
    // still reaches the file, but the destructor no longer writes, so the key set next is absent
    // on reopening.
    store.Abandon();
    store.SetString("reviewQueue", "{\"target\":[]}");  // after the end: never written
  }
  SaveFileStore reopened(File(), writer);
  EXPECT_EQ(reopened.GetString("saleBoxItemDatas"), "{\"target\":[]}");
  EXPECT_FALSE(reopened.ContainsKey("reviewQueue"));
}
