#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/item.h"
#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "goals/review_dialog.h"
#include "goals/reward_dialog.h"
#include "market/market_scene_fixture.h"
#include "market/sale_dialog.h"
#include "market/shopper_manager.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/local_device.h"
#include "platform/text.h"
#include "platform/toggle.h"
#include "presentation/confetti_manager.h"
#include "state/save_store.h"

namespace {

// The whole game scene, past the tutorial, on the market tab.
class AnnouncementTest : public MarketSceneTest {
 protected:
  DialogManager& Queue() { return *DialogManager::Instance(); }
  std::string TextAt(const std::string& path) { return Object(path).GetComponent<Text>()->text; }
  bool Up(const char* dialog) { return Object(std::string(kDialogs) + "/" + dialog).activeSelf(); }
  void Press(const std::string& dialogButton) {
    ButtonAt(std::string(kDialogs) + "/" + dialogButton).SimulatePress();
    Run(0.5);  // the shrink, and whatever its end opens
  }
  static const Item* FirstOfKind(RewardType type) {
    for (const Item* item : content_->catalogue.items.ItemLists()) {
      if (item->RewardType() == type) return item;
    }
    return nullptr;
  }
  void ShowTab(int tab) {
    const std::string name = tab == 0 ? "Hunting" : "Sale";
    Object("Main/Canvas/SafeArea/Tabs/" + name).GetComponent<Toggle>()->SetIsOn(true);
    Run(kFrame);
  }
  // Starts a fever, then shows the reward of the first goods with a shopper reward; gives the interval before it.
  float GrantShopperRewardDuringAFever() {
    const float normal = Shoppers().intervalToGenerateShopper;
    Shoppers().StartFever();
    Run(kFrame);
    EXPECT_TRUE(Shoppers().IsFever());
    Queue().EnqueueReward(FirstOfKind(RewardType::お客の数));
    Queue().DequeueDialogQueue();
    EXPECT_TRUE(Up("RewardDialog"));
    EXPECT_EQ(Shoppers().FeverEndCallReduceShopperInterval, 1);
    EXPECT_LT(Shoppers().intervalToGenerateShopper, 1.0F) << "the fever's own interval stays";
    EXPECT_FLOAT_EQ(SaveStore::GetFloat(ShopperManager::IntervalKey, 0.0F), normal - 0.15625F);
    return normal;
  }
  bool Rewarded(const Item* item) {
    const auto& list = ItemManager::Instance()->rewardedItemList;
    return std::find(list.begin(), list.end(), content_->catalogue.items.ItemId(item)) != list.end();
  }
};

}  // namespace

// Offline sales first, then the rewards in the order their goals were reached, then the review request; one at a
// time: a call while one is up (a purchase, say) shows nothing over it, and each close opens the next.
TEST_F(AnnouncementTest, TheQueueShowsOneAnnouncementAtATimeInItsOrder) {
  Start();
  const Item* first = FirstOfKind(RewardType::指);
  const Item* second = FirstOfKind(RewardType::ござに置ける数);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  DialogManager& queue = Queue();
  queue.EnqueueReward(first);
  queue.EnqueueReward(second);
  queue.EnqueueReview(1000);
  queue.AddSalesAttr(first);
  const int confetti = ConfettiManager::Instance()->ConfettiCount();

  queue.DequeueDialogQueue();
  EXPECT_TRUE(Up("SaleDialog"));
  EXPECT_EQ(queue.salesAttr.salesNum, 1) << "kept until the dialog has credited it";
  EXPECT_EQ(TextAt(std::string(kDialogs) + "/SaleDialog/Panel/Text"),
            "放置中の売上:\n" + std::to_string(first->Value()) + "万円");
  queue.DequeueDialogQueue();
  EXPECT_FALSE(Up("RewardDialog"));
  EXPECT_EQ(queue.rewardQueue.size(), 2u);

  Press("SaleDialog/Panel/TakeButton");
  EXPECT_FALSE(Up("SaleDialog"));
  ASSERT_TRUE(Up("RewardDialog"));
  EXPECT_NE(TextAt(std::string(kDialogs) + "/RewardDialog/Panel/Text").find(first->ItemNameOneLine()),
            std::string::npos);
  EXPECT_EQ(ConfettiManager::Instance()->ConfettiCount(), confetti + 1);
  queue.DequeueDialogQueue();
  EXPECT_EQ(queue.rewardQueue.size(), 1u);

  Press("RewardDialog/Panel/OkButton");
  ASSERT_TRUE(Up("RewardDialog"));
  EXPECT_NE(TextAt(std::string(kDialogs) + "/RewardDialog/Panel/Text").find(second->ItemNameOneLine()),
            std::string::npos);
  Press("RewardDialog/Panel/OkButton");
  ASSERT_TRUE(Up("ReviewDialog"));
  EXPECT_EQ(TextAt(std::string(kDialogs) + "/ReviewDialog/Panel/Title/Label"), "売上1000万円達成ボーナス！");
  EXPECT_EQ(TextAt(std::string(kDialogs) + "/ReviewDialog/Panel/Text"),
            "今だけ、レビューすると、\n \n指5本プレゼント！");
  EXPECT_EQ(ConfettiManager::Instance()->ConfettiCount(), confetti + 3);
  log_.Clear();
  Press("ReviewDialog/Panel/DeclineButton");
  EXPECT_FALSE(Up("ReviewDialog"));
  EXPECT_TRUE(log_.Contains("Queueはありません"));
}

// Away from the market nothing is taken from the queues; back on it, the next announcement opens.
TEST_F(AnnouncementTest, NothingIsShownOrTakenWhileTheMarketIsOutOfView) {
  Start();
  DialogManager& queue = Queue();
  ShowTab(0);
  queue.AddSalesAttr(FirstOfKind(RewardType::指));
  queue.EnqueueReward(FirstOfKind(RewardType::指));
  queue.DequeueDialogQueue();
  EXPECT_FALSE(Up("SaleDialog"));
  EXPECT_EQ(queue.salesAttr.salesNum, 1);
  EXPECT_EQ(queue.rewardQueue.size(), 1u);
  ShowTab(1);
  EXPECT_TRUE(Up("SaleDialog"));
  EXPECT_EQ(queue.rewardQueue.size(), 1u);
}

// Each kind of reward, granted the moment its dialog shows, with its line.
TEST_F(AnnouncementTest, EachRewardIsGrantedAsItsKindSaysWhenItsDialogShows) {
  Start();
  struct Case {
    RewardType type;
    std::string line;  // with N for the item's reward value
    std::function<std::int32_t()> measure;
    std::function<std::int32_t(const Item&)> change;
  };
  const auto n = [](const Item& item) { return item.RewardValue(); };
  const auto one = [](const Item&) { return 1; };
  const Case cases[] = {
      {RewardType::指, "[報酬]指 +N", [] { return PlayerParameter::Instance()->gem.Value(); }, n},
      {RewardType::取り立て量, "[報酬]最大取り立て量 +N",
       [] { return PlayerParameter::Instance()->getItemYield.Value(); }, one},
      {RewardType::ござに置ける数, "[報酬]ござに置ける数 +N",
       [] { return PlayerParameter::Instance()->saleBoxCapacity.Value(); }, n},
      {RewardType::取り立て人の数, "[報酬]", [] { return PlayerParameter::Instance()->numOfCollector.Value(); }, one},
      {RewardType::開運のお守り, "[報酬]", [] { return PlayerParameter::Instance()->hasLuckyItem.Value() ? 1 : 0; },
       one},
      // The interval in 1/100000 s: one step of 0.15625 s whatever the reward value says.
      {RewardType::お客の数, "[報酬]お客の数 +N%",
       [] { return static_cast<std::int32_t>(ShopperManager::Instance()->intervalToGenerateShopper * 100000); },
       [](const Item&) { return -15625; }},
  };
  for (const Case& c : cases) {
    const Item* item = FirstOfKind(c.type);
    ASSERT_NE(item, nullptr);
    SCOPED_TRACE(item->ItemNameOneLine());
    const std::int32_t before = c.measure();
    Queue().EnqueueReward(item);
    Queue().DequeueDialogQueue();
    ASSERT_TRUE(Up("RewardDialog"));
    EXPECT_TRUE(Rewarded(item));
    EXPECT_EQ(c.measure(), before + c.change(*item));
    std::string line = c.line;
    if (const auto at = line.find('N'); at != std::string::npos)
      line.replace(at, 1, std::to_string(item->RewardValue()));
    EXPECT_EQ(TextAt(std::string(kDialogs) + "/RewardDialog/Panel/Reward"), line);
    EXPECT_EQ(TextAt(std::string(kDialogs) + "/RewardDialog/Panel/Text"),
              "「" + item->ItemNameOneLine() + "」の \n 販売目標を達成しました");
    Press("RewardDialog/Panel/OkButton");
  }
  const std::vector<std::string> heard = Heard();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "effect 4"), heard.end()) << "the fanfare";
}

// During a fever the shorter interval waits and is taken from the restored interval when the fever ends; it is
// stored at once, so an app that ends during the fever keeps it.
TEST_F(AnnouncementTest, AShopperRewardDuringAFeverTakesEffectWhenTheFeverEnds) {
  Start();
  const float normal = GrantShopperRewardDuringAFever();
  Run(ShopperManager::FeverSeconds + 0.5);
  EXPECT_FALSE(Shoppers().IsFever());
  EXPECT_FLOAT_EQ(Shoppers().intervalToGenerateShopper, normal - 0.15625F);
}

TEST_F(AnnouncementTest, AShopperRewardDuringAFeverOutlivesAnAppThatEndsBeforeTheFever) {
  Start();
  const float normal = GrantShopperRewardDuringAFever();
  engine.scenes().UnloadAll();
  SaveFile::Release();
  Start();
  EXPECT_FALSE(Shoppers().IsFever());
  EXPECT_FLOAT_EQ(Shoppers().intervalToGenerateShopper, normal - 0.15625F);
}

// A reward is granted once: its queue entry left in the file comes back at the next start and is dropped, as is
// the same goods queued twice.
TEST_F(AnnouncementTest, ARewardIsNeverGrantedTwiceAcrossARestart) {
  Start();
  const Item* item = FirstOfKind(RewardType::指);
  Queue().EnqueueReward(item);
  Queue().EnqueueReward(item);
  Queue().DequeueDialogQueue();
  const std::int32_t granted = Player().gem.Value();
  Press("RewardDialog/Panel/OkButton");
  EXPECT_FALSE(Up("RewardDialog")) << "the second entry for the same goods shows nothing";
  EXPECT_EQ(Player().gem.Value(), granted);
  ASSERT_TRUE(SaveFile::ContainsKey("rewardQueue0"));

  SaveFile::Release();
  engine.scenes().UnloadAll();
  Start();
  EXPECT_FALSE(Up("RewardDialog"));
  EXPECT_EQ(Player().gem.Value(), granted);
  EXPECT_TRUE(Queue().rewardQueue.empty());
}

// Reviewing opens the store page and grants the fingers on the press; declining grants nothing.
TEST_F(AnnouncementTest, TheReviewButtonOpensTheStorePageAndGrantsTheFingers) {
  Start();
  for (const bool review : {true, false}) {
    SCOPED_TRACE(review ? "review" : "decline");
    const std::int32_t before = Player().gem.Value();
    Queue().EnqueueReview(1000);
    Queue().DequeueDialogQueue();
    ASSERT_TRUE(Up("ReviewDialog"));
    Press(review ? "ReviewDialog/Panel/ReviewButton" : "ReviewDialog/Panel/DeclineButton");
    EXPECT_FALSE(Up("ReviewDialog"));
    EXPECT_EQ(Player().gem.Value(), before + (review ? 5 : 0));
  }
  const auto& opened = dynamic_cast<LocalDevice&>(engine.device()).OpenedAddresses();
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=" + content_->settings.packageIdentifier});
}
