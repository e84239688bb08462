#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "market/background_manager.h"
#include "market/market_scene_fixture.h"
#include "market/sale_dialog.h"
#include "platform/game_object.h"
#include "platform/device_clock.h"
#include "state/saved_date_time.h"

namespace {

class OfflineSalesTest : public MarketSceneTest {
 protected:
  static int Sold(int itemId) {
    const int* sold = ItemManager::Instance()->salesDictionary.TryGet(itemId);
    return sold != nullptr ? *sold : -1;
  }
};

}  // namespace

// Half of the time away buys one unit per spawn interval over the shopping probability, off the first filled mat
// until it is empty, then the next; every unit is a sale and goes into the pending announcement, and no money is
// paid until the announcement is closed. With the market in view the announcement opens at once.
TEST_F(OfflineSalesTest, TimeAwaySellsTheMatsInOrderIntoThePendingAnnouncement) {
  struct Case {
    const char* what;
    double secondsAway;
    int earned;
    int bought;
    int leftOnFirst;
    int leftOnSecond;
  };
  // At 4 s per shopper and one in two shopping, a purchase every 8 credited seconds, 16 real ones.
  const Case cases[] = {
      {"two purchases", 32, 2, 2, 1, 5},
      {"a part of an interval buys nothing more", 16 * 5 + 15, 5, 5, 0, 3},
      {"more earned than on the mats", 16 * 20, 20, 8, 0, 0},
      {"a clock set back", -100, 0, 0, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveStore::DeleteAll();
    engine.SetDeviceClock(DeviceClock::Manual(SavedDateTime::FromText("2026/01/01 09:00:00", DateTime())));
    SaveStore::SetString("lastOnAppTime",
                         SavedDateTime::ToText(engine.deviceClock().Now().AddSeconds(-c.secondsAway)));
    SaveStore::SetInt("money", 100);
    Start(4, 6, {{0, 3}, {1, 5}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
    ASSERT_FLOAT_EQ(Shoppers().intervalToGenerateShopper, 4.0F);
    ASSERT_FLOAT_EQ(Shoppers().probabilityToShopping, 0.5F);

    EXPECT_EQ(BackgroundManager::Instance()->NumOfPurchased(), c.earned);
    EXPECT_EQ(SaleBoxManager::Instance()->saleBoxItemDatas[0].itemNum, c.leftOnFirst);
    EXPECT_EQ(SaleBoxManager::Instance()->saleBoxItemDatas[1].itemNum, c.leftOnSecond);
    EXPECT_EQ(Sold(0), 3 - c.leftOnFirst);
    EXPECT_EQ(Sold(1), 5 - c.leftOnSecond);
    // The market is in view: the pending record opened the sales dialog and stays until the dialog credits it.
    const SaleDialog& dialog = *DialogManager::Instance()->saleDialog;
    EXPECT_EQ(DialogManager::Instance()->salesAttr.salesNum, c.bought);
    EXPECT_EQ(dialog.gameObject().activeSelf(), c.bought > 0);
    const auto value = [](int id) { return content_->catalogue.items.ItemById(id)->Value(); };
    if (c.bought > 0) {
      EXPECT_EQ(dialog.salesTotalValue, (3 - c.leftOnFirst) * value(0) + (5 - c.leftOnSecond) * value(1));
    }
    EXPECT_EQ(Player().money.Value(), 100);
    // The mats are saved as sold; an emptied one as an empty mat.
    auto record = [](int id, int left) {
      return R"({"itemId":)" + std::to_string(left > 0 ? id : -1) + R"(,"itemNum":)" + std::to_string(left) + "}";
    };
    const std::string saved = R"({"target":[)" + record(0, c.leftOnFirst) + "," + record(1, c.leftOnSecond);
    EXPECT_EQ(SaveFile::Store().Find("saleBoxItemDatas")->substr(0, saved.size()), saved);
    engine.scenes().UnloadAll();
    SaveFile::Store().Clear();
  }
}

// With the bag filling by itself, the credited time away drops one goods per interval into it, up to its free
// places; a clock set back drops nothing.
TEST_F(OfflineSalesTest, TimeAwayFillsTheBagUpToItsFreePlaces) {
  Start();
  ItemManager& items = *ItemManager::Instance();
  BackgroundManager& background = *BackgroundManager::Instance();
  items.itemBoxMode = ItemManager::ItemBoxMode::TreasureHunt;
  items.generateItemInterval = 10.0F;
  const int free = items.MarginNumOfItemBox();
  ASSERT_GT(free, 3);
  struct Case {
    const char* what;
    double credited;
    int freeAfter;
  };
  for (const Case& c : {Case{"a clock set back", -100.0, free}, Case{"three and a half intervals", 35.0, free - 3},
                        Case{"more than the bag holds", 1e6, 0}}) {
    SCOPED_TRACE(c.what);
    background.elapsedSecond = c.credited;
    background.GenerateItemsInBulk();
    EXPECT_EQ(items.MarginNumOfItemBox(), c.freeAfter);
  }
}

// Whatever the device's clock did while the game was away, the sales stay what the mats can give: set back, no time
// away and the player keeps what they had; years ahead (or a stored moment in year 1), the mats sell out and no
// more; an unreadable stored moment counts as no time away, with a log line naming the key. A sum or a payout past
// the 32-bit limit stops at the limit instead of wrapping to a loss.
TEST_F(OfflineSalesTest, NoClockOrStoredMomentGivesNegativeHugeOrWrappedSales) {
  constexpr double kYear = 365.25 * 86'400;
  constexpr std::int32_t kMax = INT32_MAX;
  struct Case {
    const char* what;
    std::string stored;  // "lastOnAppTime"; empty: `secondsAway` before now
    double secondsAway;
    std::int32_t moneyBefore;
    std::int32_t multiplySalesValue;
    const char* button;
    bool sellsOut;
    std::int32_t moneyAfter;  // -1: before + the dialog's sum × the button's factor
  };
  const Case cases[] = {
      {"a clock set back a day", "", -86'400, 100, 1, nullptr, false, 100},
      {"a clock set back ten years", "", -10 * kYear, 100, 1, nullptr, false, 100},
      {"a clock ten years ahead", "", 10 * kYear, 100, 1, "TakeButton", true, -1},
      {"a stored moment in year 1", "0001/01/01 00:00:00", 0, 100, 1, "AdButton", true, -1},
      {"an unreadable stored moment", "yesterday evening", 0, 100, 1, nullptr, false, 100},
      {"an impossible stored date", "2026/02/30 25:61:00", 0, 100, 1, nullptr, false, 100},
      {"ten years ahead with money near the limit", "", 10 * kYear, kMax - 10, 1, "TakeButton", true, kMax},
      {"a sum past the limit, tripled", "", 10 * kYear, 0, kMax / 2, "AdButton", true, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveStore::DeleteAll();
    log_.Clear();
    engine.SetDeviceClock(DeviceClock::Manual(SavedDateTime::FromText("2026/01/01 09:00:00", DateTime())));
    const DateTime now = engine.deviceClock().Now();
    SaveStore::SetString("lastOnAppTime",
                         c.stored.empty() ? SavedDateTime::ToText(now.AddSeconds(-c.secondsAway)) : c.stored);
    SaveStore::SetInt("money", c.moneyBefore);
    SaveStore::SetInt("multiplySalesValue", c.multiplySalesValue);
    SaveStore::SetInt("reviewed", 1);  // so that the sales come first however rich the player
    Start(4, 6, {{0, 3}, {1, 5}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
    const BackgroundManager& background = *BackgroundManager::Instance();
    EXPECT_GE(background.elapsedSecond, 0.0);
    EXPECT_GE(background.NumOfPurchased(), 0);
    const std::vector<SaleBoxItemData>& mats = SaleBoxManager::Instance()->saleBoxItemDatas;
    EXPECT_EQ(mats[0].itemNum, c.sellsOut ? 0 : 3);
    EXPECT_EQ(mats[1].itemNum, c.sellsOut ? 0 : 5);
    EXPECT_EQ(Sold(0) + Sold(1), c.sellsOut ? 8 : 0);
    if (!c.stored.empty() && !c.sellsOut) {
      EXPECT_TRUE(log_.Contains("\"lastOnAppTime\""));
    }
    SaleDialog& dialog = *DialogManager::Instance()->saleDialog;
    ASSERT_EQ(dialog.gameObject().activeSelf(), c.button != nullptr);
    if (c.button != nullptr) {
      const auto value = [](int id) { return content_->catalogue.items.ItemById(id)->Value(); };
      const std::int64_t exact = std::int64_t{3 * value(0) + 5 * value(1)} * c.multiplySalesValue;
      EXPECT_EQ(dialog.salesTotalValue, std::min<std::int64_t>(exact, kMax));
      Run(kFrame * 2);  // the rewarded video has loaded
      ButtonAt(std::string(kDialogs) + "/SaleDialog/Panel/" + c.button).SimulatePress();
      Run(1.5);
      const std::int64_t factor = std::string(c.button) == "AdButton" ? 3 : 1;
      const std::int64_t expected =
          c.moneyAfter >= 0 ? c.moneyAfter
                            : std::min<std::int64_t>(c.moneyBefore + factor * dialog.salesTotalValue, kMax);
      EXPECT_EQ(Player().money.Value(), expected);
    } else {
      EXPECT_EQ(Player().money.Value(), c.moneyAfter);
    }
    EXPECT_EQ(DialogManager::Instance()->salesAttr.salesNum, 0);
    engine.scenes().UnloadAll();
    SaveFile::Store().Clear();
  }
}
