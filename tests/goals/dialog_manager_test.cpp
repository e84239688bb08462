#include "goals/dialog_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/item_data_base.h"
#include "platform/engine.h"
#include "platform/file_write_queue.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "state/player_parameter.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"
#include "tutorial/tutrial_manager.h"

namespace {

// The queue with a three-item catalogue and the counters beside it (for the sale value factor).
class DialogManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
    SaveStore::SetInt("tutrialNum", 4);
    SaveFile::Configure(folder / "data", "Zem", "yamikin");
    for (const char* asset : {"tshirt1", "liquor1", "camera1"}) {
      Item item;
      item.itemName = std::string(asset) == "camera1" ? "一眼\nカメラ" : asset;
      item.assetName = asset;
      item.value = 30;
      items.Add(item);
    }
    engine.SetDataFolder(folder.Path());
    engine.scenes().Register("Main", [this](Scene& scene) {
      GameObject& system = scene.CreateRoot("System");
      system.AddComponent<TutrialManager>();
      system.AddComponent<PlayerParameter>();
      system.AddComponent<DialogManager>().itemDataBase = &items;
    });
    Restart();
  }
  void TearDown() override {
    SaveFile::Release();
    SaveStore::Use(nullptr);
  }

  // A new scene: a new, empty queue over the same save file.
  DialogManager& Restart() {
    engine.scenes().LoadSceneNow("Main");
    engine.Step(1.0 / 60);
    return *engine.scenes().Find<DialogManager>();
  }
  DialogManager& Dialogs() { return *engine.scenes().Find<DialogManager>(); }
  const Item* ItemAt(int id) const { return items.ItemById(id); }
  static std::string Saved(const std::string& key) { return SaveFile::Store().GetString(key); }
  std::string OnDisk() const {
    FileWriteQueue::Shared().Drain();
    return ScratchFolder::ReadText(folder / "data" / "Zem.yamikin.savedata.json");
  }

  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  ItemDataBase items;
  RecordingLogSink log;
  ScopedLogSink logScope{log};
  Engine engine;
};

std::string Reward(const std::string& asset) {
  return R"({"DialogType":1,"salesNum":0,"salesTotalValue":0,"item":")" + asset + R"(","gemNum":0})";
}

}  // namespace

TEST_F(DialogManagerTest, EachQueueIsWrittenInItsShapeAndTheFileSavedTheMomentItChanges) {
  DialogManager& dialogs = Dialogs();
  dialogs.EnqueueReward(ItemAt(0));
  dialogs.EnqueueReward(ItemAt(2));
  EXPECT_EQ(Saved("rewardQueue0"), Reward("tshirt1"));
  EXPECT_EQ(Saved("rewardQueue1"), Reward("camera1"));
  EXPECT_NE(OnDisk().find("rewardQueue1"), std::string::npos);
  EXPECT_TRUE(log.Contains("EnqueueReward:tshirt1"));

  dialogs.EnqueueReview(1000);
  const std::string review =
      R"({"target":[{"DialogType":2,"salesNum":0,"salesTotalValue":0,"item":null,"gemNum":1000}]})";
  EXPECT_EQ(Saved("reviewQueue"), review);
  EXPECT_TRUE(log.Contains("EnqueueReview:1000"));

  // Away sales add each unit's value times the factor in play when it sold.
  PlayerParameter::Instance()->multiplySalesValue.SetValue(1);
  dialogs.AddSalesAttr(ItemAt(1));
  PlayerParameter::Instance()->multiplySalesValue.SetValue(2);
  dialogs.AddSalesAttr(ItemAt(1));
  const std::string sales = R"({"DialogType":0,"salesNum":2,"salesTotalValue":90,"item":null,"gemNum":0})";
  EXPECT_EQ(Saved("salesAttr"), sales);
  const std::string disk = OnDisk();
  for (const std::string& text : {review, sales}) {
    EXPECT_NE(disk.find(nlohmann::json(text).dump()), std::string::npos) << text;
  }
}

// Every stored position is read back, however long the queue once grew, in the order of its index; a key that only
// looks like one ("rewardQueue01") is not a queue position and is left alone.
TEST_F(DialogManagerTest, ReloadAppendsEveryStoredRewardKeyBehindTheQueueAndWritesTheQueueBack) {
  SaveFile::Store().SetString("rewardQueue0", Reward("tshirt1"));
  SaveFile::Store().SetString("rewardQueue3", Reward("tshirt1"));  // a stale copy left by a longer queue
  SaveFile::Store().SetString("rewardQueue7", Reward("liquor1"));  // the seventh and later rewards
  SaveFile::Store().SetString("rewardQueue12", Reward("camera1"));
  SaveFile::Store().SetString("rewardQueue01", Reward("liquor1"));
  DialogManager& dialogs = Dialogs();
  dialogs.rewardQueue.emplace_back();
  dialogs.rewardQueue.back().setReward(ItemAt(2));

  dialogs.LoadRewardQueue();
  // Read behind what was queued; goods already queued come once.
  ASSERT_EQ(dialogs.rewardQueue.size(), 3u);
  EXPECT_EQ(dialogs.rewardQueue[0].item, ItemAt(2));  // what was queued stays in front
  EXPECT_EQ(dialogs.rewardQueue[1].item, ItemAt(0));
  EXPECT_EQ(dialogs.rewardQueue[2].item, ItemAt(1));
  EXPECT_EQ(dialogs.rewardQueue[2].DialogType, DialogType::Reward);
  EXPECT_TRUE(log.Contains("LoadRewardQueue: 3"));
  // The file holds the queue again and the read keys beyond it are gone.
  EXPECT_EQ(Saved("rewardQueue0"), Reward("camera1"));
  EXPECT_EQ(Saved("rewardQueue1"), Reward("tshirt1"));
  EXPECT_EQ(Saved("rewardQueue2"), Reward("liquor1"));
  for (int i : {3, 7, 12}) EXPECT_FALSE(SaveFile::ContainsKey(DialogManager::RewardQueueKey(i))) << i;
  EXPECT_EQ(Saved("rewardQueue01"), Reward("liquor1"));
  EXPECT_NE(OnDisk().find(nlohmann::json(Reward("liquor1")).dump()), std::string::npos);

  // Loading again (the next return to the foreground) reads back the same queue and adds nothing.
  dialogs.LoadRewardQueue();
  EXPECT_EQ(dialogs.rewardQueue.size(), 3u);
}

TEST_F(DialogManagerTest, SavingTheRewardQueueLeavesKeysBeyondItsLength) {
  SaveFile::Store().SetString("rewardQueue1", Reward("liquor1"));
  SaveFile::Store().SetString("rewardQueue3", Reward("camera1"));
  Dialogs().EnqueueReward(ItemAt(0));
  EXPECT_EQ(Saved("rewardQueue0"), Reward("tshirt1"));
  EXPECT_EQ(Saved("rewardQueue1"), Reward("liquor1"));
  EXPECT_EQ(Saved("rewardQueue3"), Reward("camera1"));
}

TEST_F(DialogManagerTest, QueuesComeBackAfterARestartAndAbsentKeysKeepWhatIsInMemory) {
  DialogManager& before = Dialogs();
  before.EnqueueReward(ItemAt(1));
  before.EnqueueReward(ItemAt(2));
  before.EnqueueReview(1000);
  before.AddSalesAttr(ItemAt(0));

  DialogManager& after = Restart();
  EXPECT_TRUE(after.rewardQueue.empty());
  after.LoadSalesAttr();
  after.LoadRewardQueue();
  after.LoadReviewQueue();
  EXPECT_EQ(after.salesAttr.DialogType, DialogType::Sales);
  EXPECT_EQ(after.salesAttr.salesNum, 1);
  EXPECT_EQ(after.salesAttr.salesTotalValue, 30);
  ASSERT_EQ(after.rewardQueue.size(), 2u);
  EXPECT_EQ(after.rewardQueue[0].item, ItemAt(1));
  EXPECT_EQ(after.rewardQueue[1].item, ItemAt(2));
  ASSERT_EQ(after.reviewQueue.size(), 1u);
  EXPECT_EQ(after.reviewQueue[0].DialogType, DialogType::Review);
  EXPECT_EQ(after.reviewQueue[0].gemNum, 1000);

  // Nothing stored: what the queue holds stays.
  SaveFile::Remove("salesAttr");
  SaveFile::Remove("reviewQueue");
  after.salesAttr.setSales(4, 120);
  after.LoadSalesAttr();
  after.LoadReviewQueue();
  EXPECT_EQ(after.salesAttr.salesNum, 4);
  EXPECT_EQ(after.reviewQueue.size(), 1u);
}

// A stored record that cannot be what its key holds is dropped on its own with a log line naming the key (and the
// position in the review list); everything readable beside it loads, and the file no longer holds the broken text.
TEST_F(DialogManagerTest, BrokenStoredAnnouncementsAreDroppedOneByOneAndTheRestLoads) {
  const std::string review = R"({"DialogType":2,"salesNum":0,"salesTotalValue":0,"item":null,"gemNum":)";
  const std::map<std::string, std::string> broken = {
      {"rewardQueue0", Reward("retired_goods")},  // goods the catalogue no longer has
      {"rewardQueue1", "not json"},
      {"rewardQueue3", review + "5}"},  // a review request where a reward belongs
      {"rewardQueue4", Reward("#empty")},  // the bag's placeholder is no goods
      {"rewardQueue5", R"({"DialogType":1,"salesNum":"two","salesTotalValue":0,"item":"tshirt1","gemNum":0})"},
  };
  for (const auto& [key, text] : broken) SaveFile::Store().SetString(key, text);
  SaveFile::Store().SetString("rewardQueue2", Reward("camera1"));
  SaveFile::Store().SetString("rewardQueue6", Reward("liquor1"));
  SaveFile::Store().SetString("reviewQueue", R"({"target":[)" + review + R"(1000},42,)" + Reward("tshirt1") + "," +
                                                 review + "-1}," + review + "3000}]}");
  DialogManager& dialogs = Dialogs();
  dialogs.LoadRewardQueue();
  dialogs.LoadReviewQueue();
  ASSERT_EQ(dialogs.rewardQueue.size(), 2u);
  EXPECT_EQ(dialogs.rewardQueue[0].item, ItemAt(2));
  EXPECT_EQ(dialogs.rewardQueue[1].item, ItemAt(1));
  EXPECT_EQ(Saved("rewardQueue0"), Reward("camera1"));
  EXPECT_EQ(Saved("rewardQueue1"), Reward("liquor1"));
  for (int i = 2; i < 7; ++i) EXPECT_FALSE(SaveFile::ContainsKey(DialogManager::RewardQueueKey(i))) << i;
  for (const auto& [key, text] : broken) EXPECT_TRUE(log.Contains("\"" + key + "\"")) << key;
  EXPECT_TRUE(log.Contains("retired_goods"));
  ASSERT_EQ(dialogs.reviewQueue.size(), 3u) << "the number and the reward go; a review of -1万円 is still one";
  EXPECT_EQ(dialogs.reviewQueue[0].gemNum, 1000);
  EXPECT_EQ(dialogs.reviewQueue[2].gemNum, 3000);
  for (const char* where : {"\"reviewQueue[1]\" 42", "\"reviewQueue[2]\""}) EXPECT_TRUE(log.Contains(where)) << where;
  EXPECT_EQ(Saved("reviewQueue").find("tshirt1"), std::string::npos);

  // The pending sales: a record of another kind, negative counts or broken JSON leave what is pending in memory.
  for (const std::string& text : {Reward("tshirt1"), std::string(R"({"DialogType":0,"salesNum":3,"salesTotalValue":-90,)"
                                                                 R"("item":null,"gemNum":0})"),
                                  std::string("{\"DialogType\":0,")}) {
    SCOPED_TRACE(text);
    SaveFile::Store().SetString("salesAttr", text);
    dialogs.salesAttr.setSales(2, 60);
    dialogs.LoadSalesAttr();
    EXPECT_EQ(dialogs.salesAttr.DialogType, DialogType::Sales);
    EXPECT_EQ(dialogs.salesAttr.salesNum, 2);
    EXPECT_EQ(dialogs.salesAttr.salesTotalValue, 60);
    EXPECT_EQ(Saved("salesAttr"), R"({"DialogType":0,"salesNum":2,"salesTotalValue":60,"item":null,"gemNum":0})");
    EXPECT_TRUE(log.Contains("\"salesAttr\""));
  }
}
