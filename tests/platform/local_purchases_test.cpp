/*
 * Checks how LocalPurchases opens, sells and refuses, with answers heard through a listener at a
 * Step. The fixture's listener writes each answer as a line, such as "gem02 completed" or "gem01
 * failed Cancelled". A test first initializes the store with product ids and steps once, then
 * purchases, steps and takes the lines. The network switch of the fixture's device affects both
 * the opening and later purchases. The last test covers the reason names those lines use.
 */
#include "platform/local_purchases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/local_device.h"

namespace {

using Lines = std::vector<std::string>;

// The two callbacks are the success and the failure answer; both write to heard, so one list shows
// the order across them.
class LocalPurchasesTest : public ::testing::Test {
 protected:
  LocalPurchasesTest() {
    store.SetListener({[this](const std::string& id) { heard.push_back(id + " completed"); },
                       [this](const std::string& id, PurchaseFailureReason reason) {
                         heard.push_back(id + " failed " + Purchases::ReasonName(reason));
                       }});
  }

  // Offers five packs and steps once, since the store is not ready before a Step. A failed ASSERT
  // leaves only this helper, not the test that called it.
  void Open() {
    store.Initialize({"gem00", "gem01", "gem02", "gem03", "gem04"});
    store.Step(0.016);
    ASSERT_TRUE(store.IsReady());
  }

  Lines TakeHeard() {
    Lines taken;
    taken.swap(heard);
    return taken;
  }

  LocalDevice device;
  LocalPurchases store{device};
  Lines heard;
};

TEST_F(LocalPurchasesTest, OpensAtTheNextStepAndListsTheAskedProductsWithPrices) {
  // Price and removal are set before Initialize. The list then follows the order asked for: gem01,
  // then gem00, with the removed gem03 left out rather than listed without a price.
  store.SetPriceText("gem01", "¥500");
  store.RemoveProduct("gem03");
  store.Initialize({"gem01", "gem03", "gem00"});
  EXPECT_FALSE(store.IsReady());
  EXPECT_TRUE(store.Products().empty());
  store.Step(0.016);
  ASSERT_TRUE(store.IsReady());
  const std::vector<StoreProduct> products = store.Products();
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products[0].id, "gem01");
  EXPECT_EQ(products[0].priceText, "¥500");
  EXPECT_EQ(products[1].id, "gem00");
}

TEST_F(LocalPurchasesTest, StaysClosedWhenOfflineAtOpening) {
  device.SetNetworkReachable(false);
  store.Initialize({"gem00"});
  store.Step(0.016);
  EXPECT_FALSE(store.IsReady());
  // The connection comes back, but the opening was already judged at the earlier Step and is not
  // tried again here, so the purchase still fails as StoreUnavailable.
  device.SetNetworkReachable(true);
  store.Purchase("gem00");
  store.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"gem00 failed StoreUnavailable"});
}

TEST_F(LocalPurchasesTest, TheAnswerComesAtTheStepAfterThePurchase) {
  Open();
  store.Purchase("gem02");
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(store.HasPendingPurchase());
  store.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"gem02 completed"});
  EXPECT_FALSE(store.HasPendingPurchase());
  // Consumable: the same pack sells again.
  store.Purchase("gem02");
  store.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"gem02 completed"});
}

TEST_F(LocalPurchasesTest, FailuresCarryTheirReason) {
  struct Case {
    const char* product;
    bool presetFailure;
    PurchaseFailureReason presetReason;
    bool online;
    const char* heard;
  };
  // The first two rows preset a failure. The third asks for an id that Open did not offer, and the
  // fourth goes offline after the store has opened. In those two the presetReason is unused, and
  // the expected reason comes from the store itself.
  const Case cases[] = {
      {"gem01", true, PurchaseFailureReason::Cancelled, true, "gem01 failed Cancelled"},
      {"gem04", true, PurchaseFailureReason::PaymentDeclined, true, "gem04 failed PaymentDeclined"},
      {"gem09", false, PurchaseFailureReason::Unknown, true, "gem09 failed ProductUnavailable"},
      {"gem00", false, PurchaseFailureReason::Unknown, false, "gem00 failed StoreUnavailable"},
  };
  Open();
  for (const Case& c : cases) {
    device.SetNetworkReachable(c.online);
    // The preset belongs to one product id and must be in place before the purchase is answered.
    if (c.presetFailure) store.SetNextOutcome(c.product, PurchaseOutcome::Failed, c.presetReason);
    store.Purchase(c.product);
    store.Step(0.016);
    EXPECT_EQ(TakeHeard(), Lines{c.heard});
  }
  // A set outcome was for one purchase: the next one of that product completes.
  device.SetNetworkReachable(true);
  store.Purchase("gem01");
  store.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"gem01 completed"});
}

TEST_F(LocalPurchasesTest, ASecondPurchaseWhileOneIsPendingFails) {
  Open();
  store.Purchase("gem00");
  // Refused without disturbing the first purchase: both answers arrive in the same Step, in the
  // order the purchases were made.
  store.Purchase("gem03");
  store.Step(0.016);
  EXPECT_EQ(TakeHeard(), (Lines{"gem00 completed", "gem03 failed AlreadyPending"}));
}

// With a person at the store, a purchase waits for their answer, however many frames pass; another purchase
// meanwhile is refused as pending, and an outcome set beforehand (a script's) is not held at all.
TEST_F(LocalPurchasesTest, APurchaseHeldForThePersonAtTheStoreWaitsForTheirAnswer) {
  Open();
  store.SetAskForEachPurchase(true);
  store.Purchase("gem02");
  // In asking mode five steps bring no answer; the purchase moves to HeldPurchase and stays there.
  for (int i = 0; i < 5; ++i) store.Step(0.016);
  EXPECT_EQ(store.HeldPurchase(), "gem02");
  EXPECT_EQ(store.PriceText("gem02"), "¥980");
  EXPECT_TRUE(TakeHeard().empty());
  store.Purchase("gem01");
  store.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"gem01 failed AlreadyPending"});
  // The answer empties HeldPurchase at once, but the listener hears it only at the next Step, as
  // with any other purchase.
  store.AnswerHeld(PurchaseOutcome::Failed, PurchaseFailureReason::Cancelled);
  EXPECT_FALSE(store.HeldPurchase().has_value());
  store.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"gem02 failed Cancelled"});
  store.Purchase("gem02");
  store.Step(0.016);
  store.AnswerHeld(PurchaseOutcome::Completed);
  store.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"gem02 completed"});
  // Asking mode is still on, yet one Step completes this purchase because its outcome was already
  // decided.
  store.SetNextOutcome("gem04", PurchaseOutcome::Completed);
  store.Purchase("gem04");
  store.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"gem04 completed"});
}

// Each reason must survive the trip to its name and back. Parsing is case-sensitive: the name is
// "Cancelled", so "cancelled" gives no reason, and neither does an empty text.
TEST(Purchases, ReasonNamesReadBack) {
  for (PurchaseFailureReason reason :
       {PurchaseFailureReason::StoreUnavailable, PurchaseFailureReason::ProductUnavailable,
        PurchaseFailureReason::AlreadyPending, PurchaseFailureReason::Cancelled,
        PurchaseFailureReason::PaymentDeclined, PurchaseFailureReason::Unknown}) {
    EXPECT_EQ(Purchases::ParseReason(Purchases::ReasonName(reason)), reason) << Purchases::ReasonName(reason);
  }
  EXPECT_FALSE(Purchases::ParseReason("cancelled"));
  EXPECT_FALSE(Purchases::ParseReason(""));
}

}  // namespace
