/*
 * Drives the store sheet through a whole engine with local services: a purchase is held, the sheet
 * opens, a simulated click answers it, and the purchase listener records the outcome. The engine
 * must be stepped between these points for the sheet to follow.
 */
#include "frontends/sdl/local_store_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/local_services.h"
#include "platform/scene_manager.h"
#include "platform/text.h"

namespace {

// The window's store sheet: it comes up for a held purchase with the pack and its price, each of its answers
// reaches the game, and it goes away once answered.
TEST(LocalStoreSheet, AHeldPurchaseIsShownAndEachAnswerReachesTheGame) {
  Engine engine;
  auto owned = std::make_unique<LocalServices>(engine.deviceClock());
  // The reference is taken before the move and stays valid, because moving the unique_ptr changes
  // the owner and not the object's address.
  LocalServices& services = *owned;
  engine.SetServices(std::move(owned));
  LocalStoreSheet::Install(engine, services.purchases);
  std::vector<std::string> heard;
  services.purchases.SetListener({[&](const std::string& id) { heard.push_back(id + " completed"); },
                                  [&](const std::string& id, PurchaseFailureReason reason) {
                                    heard.push_back(id + " failed " + Purchases::ReasonName(reason));
                                  }});
  services.purchases.Initialize({"gem00", "gem01", "gem02", "gem03", "gem04"});
  engine.Step(1.0 / 60);
  GameObject* sheet = engine.scenes().FindObject("Persistent/LocalStoreSheet/Sheet");
  ASSERT_NE(sheet, nullptr);
  // With no purchase held yet, the sheet exists but is hidden.
  EXPECT_FALSE(sheet->activeSelf());

  // Runs one purchase from request to answer and checks that the sheet is shown before the click
  // and hidden after it.
  const auto answer = [&](const char* product, const char* button) {
    services.purchases.Purchase(product);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(sheet->activeSelf()) << product;
    EXPECT_EQ(sheet->Find("Panel/Product")->GetComponent<Text>()->text, std::string("商品: ") + product);
    sheet->Find(std::string("Panel/") + button)->GetComponent<Button>()->SimulateClick();
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(sheet->activeSelf()) << product;
  };
  answer("gem01", "CancelButton");
  // The price is read while the sheet is hidden, as its text stays in place, and before gem02 is
  // put on it.
  EXPECT_EQ(sheet->Find("Panel/Price")->GetComponent<Text>()->text, "価格: ¥490");
  answer("gem02", "FailButton");
  answer("gem03", "BuyButton");
  // The listener must hear one result for each purchase, in the order they were answered.
  EXPECT_EQ(heard, (std::vector<std::string>{"gem01 failed Cancelled", "gem02 failed PaymentDeclined",
                                             "gem03 completed"}));
}

}  // namespace
