/*
 * Builds a hidden purchase sheet once, then polls the local store every frame to show or hide it.
 * Install creates the canvas, texts and buttons and keeps pointers to the parts that change.
 * OnFrame copies the held purchase into the texts, and a button passes its answer to the store.
 * The buttons don't close the sheet themselves: it goes when the store no longer reports a held
 * purchase.
 */
#include "frontends/sdl/local_store_sheet.h"

#include <optional>
#include <string>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/local_purchases.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/text.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);
constexpr Color kWarning = Color::FromHex(0xC0392B);
constexpr Vec2 kPanel{620, 700};
constexpr Vec2 kAnswer{420, 96};

// The buttons hang from the panel's bottom centre. Their y values are 120 apart and they are 96
// high, which leaves gaps of 24.
Button& Answer(GameObject& panel, const char* name, const char* caption, const char* sprite, float y,
               Color captionColor = Color::White()) {
  return UiBuilder::CaptionButton(panel, name, caption, sprite, {0.5f, 0.0f}, kAnswer, {0, y}, captionColor);
}

}  // namespace

void LocalStoreSheet::Install(Engine& engine, LocalPurchases& purchases) {
  purchases.SetAskForEachPurchase(true);
  GameObject& root = UiBuilder::Canvas(engine.scenes().PersistentScene(), "LocalStoreSheet", "Forward", 1000);
  root.GetComponent<Canvas>()->overrideSorting = true;
  // The component sits on the root and only the child sheet is switched on and off, so hiding the
  // sheet leaves the component's own object active.
  auto& self = root.AddComponent<LocalStoreSheet>();
  // Only the pointer is kept, so the store must outlive the sheet.
  self.store = &purchases;
  GameObject& sheet = root.CreateChild("Sheet");
  sheet.StretchToParent();
  UiBuilder::Picture(sheet, "Dim", "ui_dim", {0.5f, 0.5f}, {720, 1280});
  GameObject& panel = UiBuilder::Picture(sheet, "Panel", "ui_panel", {0.5f, 0.5f}, kPanel);
  Text& notice = UiBuilder::Label(panel, "Notice", "テスト用ストア\n（本物の決済ではありません）", 34, kWarning,
                                  {0.5f, 1.0f}, {560, 110}, {0, -80});
  notice.bold = true;
  self.productText = &UiBuilder::Label(panel, "Product", "", 44, kInk, {0.5f, 1.0f}, {560, 64}, {0, -190});
  self.productText->bold = true;
  self.priceText = &UiBuilder::Label(panel, "Price", "", 40, kInk, {0.5f, 1.0f}, {560, 60}, {0, -255});
  LocalStoreSheet* sheetOwner = &self;
  // Each subscription goes into the component's own bag, beside the store pointer that its handler
  // reads at the moment of the click.
  self.answers.Add(Answer(panel, "BuyButton", "購入する", "ui_button_gold", 300).onClick.Subscribe([sheetOwner] {
    sheetOwner->store->AnswerHeld(PurchaseOutcome::Completed);
  }));
  self.answers.Add(Answer(panel, "CancelButton", "キャンセル", "ui_button_secondary", 180, kInk).onClick.Subscribe([sheetOwner] {
    sheetOwner->store->AnswerHeld(PurchaseOutcome::Failed, PurchaseFailureReason::Cancelled);
  }));
  self.answers.Add(Answer(panel, "FailButton", "決済に失敗させる", "ui_button_red", 60).onClick.Subscribe([sheetOwner] {
    sheetOwner->store->AnswerHeld(PurchaseOutcome::Failed, PurchaseFailureReason::PaymentDeclined);
  }));
  self.sheet = &sheet;
  // Starts hidden; OnFrame shows it once a purchase is held.
  sheet.SetActive(false);
}

void LocalStoreSheet::OnFrame() {
  // A missing store counts as nothing held, which keeps the sheet closed.
  const std::optional<std::string> held = store != nullptr ? store->HeldPurchase() : std::nullopt;
  if (held) {
    productText->text = "商品: " + *held;
    priceText->text = "価格: " + store->PriceText(*held);
  }
  // SetActive is called only when the state changes, not on every frame.
  if (sheet->activeSelf() != held.has_value()) sheet->SetActive(held.has_value());
}
