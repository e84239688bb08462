#include "goals/dialog_manager.h"

#include <gtest/gtest.h>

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

TEST_F(DialogManagerTest, ReloadAppendsTheFirstSixRewardKeysBehindTheQueueAndWritesTheQueueBack) {
  // Eight stored rewards: an earlier, longer queue left its higher keys behind.
  const char* assets[] = {"tshirt1", "liquor1", "camera1", "tshirt1", "liquor1", "camera1", "tshirt1", "liquor1"};
  for (int i = 0; i < 8; ++i) SaveFile::Store().SetString(DialogManager::RewardQueueKey(i), Reward(assets[i]));
  DialogManager& dialogs = Dialogs();
  dialogs.rewardQueue.emplace_back();
  dialogs.rewardQueue.back().setReward(ItemAt(2));

  dialogs.LoadRewardQueue();
  // Keys 0 to 5 are read behind what was queued; goods already queued come once.
  ASSERT_EQ(dialogs.rewardQueue.size(), 3u);
  EXPECT_EQ(dialogs.rewardQueue[0].item, ItemAt(2));  // what was queued stays in front
  EXPECT_EQ(dialogs.rewardQueue[1].item, ItemAt(0));
  EXPECT_EQ(dialogs.rewardQueue[2].item, ItemAt(1));
  EXPECT_EQ(dialogs.rewardQueue[1].DialogType, DialogType::Reward);
  EXPECT_TRUE(log.Contains("LoadRewardQueue: 3"));
  // The file holds the queue again, read keys beyond it are gone, and 6 and 7 were never read.
  EXPECT_EQ(Saved("rewardQueue0"), Reward("camera1"));
  EXPECT_EQ(Saved("rewardQueue1"), Reward("tshirt1"));
  EXPECT_EQ(Saved("rewardQueue2"), Reward("liquor1"));
  for (int i = 3; i < 6; ++i) EXPECT_FALSE(SaveFile::ContainsKey(DialogManager::RewardQueueKey(i))) << i;
  EXPECT_TRUE(SaveFile::ContainsKey("rewardQueue6"));
  EXPECT_TRUE(SaveFile::ContainsKey("rewardQueue7"));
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

TEST_F(DialogManagerTest, StoredRewardsForGoodsNoLongerInTheCatalogueAreDroppedWithALogLine) {
  SaveFile::Store().SetString("rewardQueue0", Reward("retired_goods"));
  SaveFile::Store().SetString("rewardQueue1", "not json");
  SaveFile::Store().SetString("rewardQueue2", Reward("camera1"));
  DialogManager& dialogs = Dialogs();
  dialogs.LoadRewardQueue();
  ASSERT_EQ(dialogs.rewardQueue.size(), 1u);
  EXPECT_EQ(dialogs.rewardQueue[0].item, ItemAt(2));
  EXPECT_EQ(Saved("rewardQueue0"), Reward("camera1"));
  EXPECT_FALSE(SaveFile::ContainsKey("rewardQueue1"));
  EXPECT_FALSE(SaveFile::ContainsKey("rewardQueue2"));
  EXPECT_TRUE(log.Contains("retired_goods"));
  EXPECT_TRUE(log.Contains("\"rewardQueue1\""));
}
