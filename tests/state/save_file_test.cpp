/*
 * Pins down the exact text SaveFile keeps under a key, what a read returns when nothing usable is
 * stored, and when changes reach the disk. The fixture points the static SaveFile at a scratch
 * folder before a test and releases it afterwards, so tests must not count on leftovers. Values go
 * in through SetList or SetClass and become JSON strings in the store; Save then queues them as
 * one file of parallel keys and values arrays. A test that reads the file after Save first drains
 * the write queue or calls SyncToDisk.
 */
#include "state/save_file.h"

#include <gtest/gtest.h>

#include "platform/file_write_queue.h"
#include "platform/log.h"
#include "state/save_record.h"
#include "support/scratch_folder.h"

namespace {

struct SaleBoxItemData {
  std::int32_t itemId = -1;
  std::int32_t itemNum = 0;
  bool operator==(const SaleBoxItemData&) const = default;
};
// The argument order fixes the order in the text, and the names become its property names: {3, 12}
// turns into {"itemId":3,"itemNum":12}.
YAMIKIN_SAVE_RECORD(SaleBoxItemData, itemId, itemNum)

// Fields deliberately out of alphabetical order: the text must follow the declaration.
struct QueuedDialog {
  std::int32_t DialogType = 0;
  std::int32_t salesNum = 0;
  std::int32_t salesTotalValue = 0;
  std::int32_t gemNum = 0;
  bool operator==(const QueuedDialog&) const = default;
};
YAMIKIN_SAVE_RECORD(QueuedDialog, DialogType, salesNum, salesTotalValue, gemNum)

using Mats = std::vector<SaleBoxItemData>;

class SaveFileTest : public ::testing::Test {
 protected:
  // folder_ is already constructed when this body runs, so its path can be used here.
  SaveFileTest() { SaveFile::Configure(folder_ / "data", "Zem", "yamikin"); }
  // Runs before the members are destroyed, so the save that Release performs still finds the
  // scratch folder and the recording sink.
  ~SaveFileTest() override { SaveFile::Release(); }

  // Must agree with the arguments of Configure: folder "data", then "Zem" and "yamikin" joined by
  // a dot in front of the fixed ending.
  std::filesystem::path File() const { return folder_ / "data" / "Zem.yamikin.savedata.json"; }

  ScratchFolder folder_;
  // Declared before scopedLog_, which refers to it and is therefore destroyed first.
  RecordingLogSink log_;
  ScopedLogSink scopedLog_{log_};
};

}  // namespace

TEST_F(SaveFileTest, TextsAndFileAreByteForByte) {
  // A list is wrapped in an object under "target", while a class is stored as the bare object.
  SaveFile::SetList<SaleBoxItemData>("saleBoxItemDatas", {{3, 12}, {-1, 0}});
  SaveFile::SetClass("salesAttr", QueuedDialog{0, 4, 120, 0});
  SaveFile::SetList<std::int32_t>("numbers", {});

  EXPECT_EQ(SaveFile::Store().GetString("saleBoxItemDatas"),
            R"({"target":[{"itemId":3,"itemNum":12},{"itemId":-1,"itemNum":0}]})");
  EXPECT_EQ(SaveFile::Store().GetString("salesAttr"),
            R"({"DialogType":0,"salesNum":4,"salesTotalValue":120,"gemNum":0})");
  EXPECT_EQ(SaveFile::Store().GetString("numbers"), R"({"target":[]})");

  ASSERT_TRUE(SaveFile::Save());
  FileWriteQueue::Shared().Drain();  // the file is only guaranteed once the writer has drained
  EXPECT_EQ(SaveFile::FilePath(), File());
  // A stored value is itself JSON text, so it appears in the file as a string with its quotes
  // escaped. Keys follow the order of their first Set call.
  EXPECT_EQ(ScratchFolder::ReadText(File()),
            R"({"keys":["saleBoxItemDatas","salesAttr","numbers"],"values":[)"
            R"("{\"target\":[{\"itemId\":3,\"itemNum\":12},{\"itemId\":-1,\"itemNum\":0}]}",)"
            R"("{\"DialogType\":0,\"salesNum\":4,\"salesTotalValue\":120,\"gemNum\":0}",)"
            R"("{\"target\":[]}"]})"
            "\n");
}

TEST_F(SaveFileTest, GetListGivesTheVeryDefaultWhenAbsentAndANewListOtherwise) {
  auto mine = std::make_shared<Mats>(Mats{{1, 1}});
  // Compares shared pointers, so it passes only if the caller's own object comes back rather than
  // an equal copy.
  EXPECT_EQ(SaveFile::GetList<SaleBoxItemData>("saleBoxItemDatas", mine), mine);

  SaveFile::SetList("saleBoxItemDatas", *mine);
  // Changing the list after SetList must not touch what was stored: the read below still yields
  // the single pair {1, 1}.
  mine->push_back({2, 5});
  const auto stored = SaveFile::GetList<SaleBoxItemData>("saleBoxItemDatas", mine);
  EXPECT_NE(stored, mine);
  EXPECT_EQ(*stored, (Mats{{1, 1}}));

  EXPECT_EQ(SaveFile::GetClass("salesAttr", QueuedDialog{1, 2, 3, 4}), (QueuedDialog{1, 2, 3, 4}));
  SaveFile::SetClass("salesAttr", QueuedDialog{0, 9, 90, 0});
  EXPECT_EQ(SaveFile::GetClass("salesAttr", QueuedDialog{}), (QueuedDialog{0, 9, 90, 0}));
}

TEST_F(SaveFileTest, UnreadableTextGivesTheDefaultAndALogLine) {
  // In order: cut-off JSON, a wrong wrapper name, a string where a number belongs, a missing
  // field, and an object in place of the array.
  const char* texts[] = {"{\"target\":", R"({"list":[]})", R"({"target":[{"itemId":"3","itemNum":1}]})",
                         R"({"target":[{"itemId":3}]})", R"({"target":{}})"};
  auto mine = std::make_shared<Mats>();
  for (const char* text : texts) {
    // Without this, the line logged for an earlier text would satisfy the check for a later one.
    log_.Clear();
    SaveFile::Store().SetString("saleBoxItemDatas", text);
    EXPECT_EQ(SaveFile::GetList<SaleBoxItemData>("saleBoxItemDatas", mine), mine) << text;
    EXPECT_TRUE(log_.Contains("\"saleBoxItemDatas\" cannot be read back")) << text;
  }
  // One field of four is present. The gaps are not filled in; the caller's default comes back
  // whole, so DialogType reads 7 and not 0.
  SaveFile::Store().SetString("salesAttr", R"({"DialogType":0})");
  EXPECT_EQ(SaveFile::GetClass("salesAttr", QueuedDialog{7, 7, 7, 7}), (QueuedDialog{7, 7, 7, 7}));
}

TEST_F(SaveFileTest, EmptyKeyIsRefusedAndChangesNothing) {
  SaveFile::SetList<std::int32_t>("kept", {1});
  const auto expectRefused = [](const char* call, const auto& action) {
    try {
      action();
      ADD_FAILURE() << call << " accepted an empty key";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "invalid key!!") << call;
    }
  };
  expectRefused("SetList", [] { SaveFile::SetList<std::int32_t>("", {2}); });
  expectRefused("GetList", [] { SaveFile::GetList<std::int32_t>("", nullptr); });
  expectRefused("SetClass", [] { SaveFile::SetClass("", SaleBoxItemData{}); });
  expectRefused("GetClass", [] { SaveFile::GetClass("", SaleBoxItemData{}); });
  expectRefused("Remove", [] { SaveFile::Remove(""); });
  // Unlike the calls above, the query does not throw for an empty key but answers false.
  EXPECT_FALSE(SaveFile::ContainsKey(""));
  // With "kept" as the sole key, neither refused setter left an entry behind.
  EXPECT_EQ(SaveFile::Store().Keys(), std::vector<std::string>{"kept"});
}

TEST_F(SaveFileTest, RemoveReachesTheFileOnlyWithTheNextSave) {
  SaveFile::SetClass("rewardQueue0", QueuedDialog{1, 0, 0, 5});
  ASSERT_TRUE(SaveFile::Save());
  FileWriteQueue::Shared().Drain();
  const std::string saved = ScratchFolder::ReadText(File());

  SaveFile::Remove("rewardQueue0");
  // Removing an unknown key is allowed and does not throw.
  SaveFile::Remove("never stored");
  EXPECT_FALSE(SaveFile::ContainsKey("rewardQueue0"));
  EXPECT_EQ(ScratchFolder::ReadText(File()), saved);

  ASSERT_TRUE(SaveFile::Save());
  ASSERT_TRUE(SaveFile::SyncToDisk());
  EXPECT_EQ(ScratchFolder::ReadText(File()), "{\"keys\":[],\"values\":[]}\n");
}

TEST_F(SaveFileTest, ReleaseSavesAndTheNextUseLoadsAgain) {
  SaveFile::SetList<SaleBoxItemData>("saleBoxItemDatas", {{0, 3}});
  // Setting a value changes the store in memory; no file exists until something saves.
  EXPECT_FALSE(std::filesystem::exists(File()));
  SaveFile::Release();
  EXPECT_NE(ScratchFolder::ReadText(File()).find("saleBoxItemDatas"), std::string::npos);

  // The default is null, so a non-null result can only have come from the file that Release wrote.
  const auto loaded = SaveFile::GetList<SaleBoxItemData>("saleBoxItemDatas", nullptr);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(*loaded, (Mats{{0, 3}}));
  EXPECT_TRUE(SaveFile::SyncToDisk());
}

TEST_F(SaveFileTest, ReleaseSaysWhenItsLastSaveFailed) {
  EXPECT_TRUE(SaveFile::Release()) << "no store, nothing to save";
  SaveFile::SetList<std::int32_t>("numbers", {1});
  // Creating "inside" also makes a non-empty folder at the file's own path, which a file cannot
  // replace, so the final save fails.
  std::filesystem::create_directories(File() / "inside");  // a folder where the file is to be written
  EXPECT_FALSE(SaveFile::Release());
  EXPECT_TRUE(log_.Contains("cannot replace \"" + File().string() + "\""));
}
