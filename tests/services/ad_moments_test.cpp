#include <gtest/gtest.h>

#include <string>

#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "market/belonging_item_button.h"
#include "market/belonging_view_manager.h"
#include "market/market_scene_fixture.h"
#include "platform/button.h"
#include "platform/toggle.h"
#include "services/ad_manager.h"

namespace {

// The moments of the game scene that count towards an interstitial.
class AdMomentsTest : public MarketSceneTest {
 protected:
  AdManager& Ads() { return *AdManager::Instance(); }
  void ShowTab(const char* name) {
    Object(std::string("Main/Canvas/SafeArea/Tabs/") + name).GetComponent<Toggle>()->SetIsOn(true);
    Run(kFrame);
  }
};

}  // namespace

// The market coming into view counts once the tutorial's early steps are over, but not at step 3; so does the
// market in view at the start.
TEST_F(AdMomentsTest, TheMarketTabCountsPastTheTutorialsStepThree) {
  for (const int tutrialNum : {3, 4}) {
    SCOPED_TRACE(tutrialNum);
    Start(tutrialNum);
    const int counted = tutrialNum == 3 ? 0 : 1;
    EXPECT_EQ(Ads().crntCount, -1 + counted);
    ShowTab("Hunting");
    ShowTab("Sale");
    EXPECT_EQ(Ads().crntCount, tutrialNum == 3 ? -1 : 0) << "the second moment brought an interstitial";
    Run(2.0);
    EXPECT_EQ(Ads().InterstitialRequests(), counted);
    engine.scenes().UnloadAll();
    SaveFile::Release();
    SaveStore::DeleteAll();
  }
}

// Goods laid on a mat from the belongings count; a reward's OK counts; a fever holds interstitials back for the
// whole pause.
TEST_F(AdMomentsTest, BelongingsRewardsAndFeversPlayTheirPart) {
  Start();
  const int start = Ads().crntCount;
  const Item* item = content_->catalogue.items.ItemById(0);
  ItemManager::Instance()->SetNumOfItems(item, 20);
  BelongingViewManager& view = *BelongingViewManager::Instance();
  view.selectingSaleBox = &Mat(0);
  view.OpenBelongingView();
  for (BelongingItemButton* entry : view.belongingItemButtons) {
    if (entry->item == item) entry->okButton->onClick.Invoke();
  }
  EXPECT_EQ(Mat(0).numOfItemsInSaleBox.Value(), Player().saleBoxCapacity.Value());
  EXPECT_EQ(Ads().crntCount, 0) << "counted, and the interstitial it brought reset the count";
  EXPECT_EQ(start, 0);

  Shoppers().StartFever();
  Run(kFrame);
  EXPECT_LT(Ads().crntInsteInterval, 1.0F);
  DialogManager::Instance()->EnqueueReward(item);
  DialogManager::Instance()->DequeueDialogQueue();
  ButtonAt(std::string(kDialogs) + "/RewardDialog/Panel/OkButton").SimulatePress();
  EXPECT_EQ(Ads().crntCount, 1) << "counted, held back by the pause";
}
