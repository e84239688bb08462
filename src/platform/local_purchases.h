#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/purchases.h"

enum class PurchaseOutcome { Completed, Failed };

// The store without real money, for tests, the headless driver and builds without the real facility. Like the real
// one, it answers only at a later Step: Initialize is judged at the next Step (no connection: the store stays
// closed), and each purchase is answered at the Step after it was asked. A purchase completes unless an outcome
// was set for that product beforehand; the store is closed, the device offline or the product unknown make it fail
// whatever was set. Sells "gem00" to "gem04" with made-up prices unless told otherwise.
class LocalPurchases final : public Purchases {
 public:
  explicit LocalPurchases(const Device& device);

  void Initialize(const std::vector<std::string>& productIds) override;
  bool IsReady() const override { return ready_; }
  std::vector<StoreProduct> Products() const override;
  void SetListener(PurchaseListener listener) override { listener_ = std::move(listener); }
  void Purchase(const std::string& productId) override;

  void Step(double realDeltaSeconds);

  // The store's side. The outcome applies to the next purchase of that product only.
  void SetNextOutcome(const std::string& productId, PurchaseOutcome outcome,
                      PurchaseFailureReason reason = PurchaseFailureReason::Unknown);
  // Adds the product to the store, or changes its price.
  void SetPriceText(const std::string& productId, std::string priceText) { prices_[productId] = std::move(priceText); }
  void RemoveProduct(const std::string& productId) { prices_.erase(productId); }
  bool HasPendingPurchase() const { return pendingPurchase_.has_value(); }
  // With a person at the store (the window's sheet): a purchase with no outcome set waits, held, until AnswerHeld
  // says how the store answers it; the answer then reaches the game at the next Step.
  void SetAskForEachPurchase(bool ask) { askForEachPurchase_ = ask; }
  std::optional<std::string> HeldPurchase() const;
  std::string PriceText(const std::string& productId) const;
  void AnswerHeld(PurchaseOutcome outcome, PurchaseFailureReason reason = PurchaseFailureReason::Unknown);
  // Every request and answer as readable lines ("purchase gem02", "gem02 completed", "gem01 failed Cancelled").
  const std::vector<std::string>& Record() const { return record_; }

 private:
  struct PresetOutcome {
    PurchaseOutcome outcome;
    PurchaseFailureReason reason;
  };
  struct PendingAnswer {
    std::string productId;
    std::optional<PurchaseFailureReason> failure;  // decided when asked; empty: judge at the answer
  };

  void Deliver(const PendingAnswer& answer);
  void Fail(const std::string& productId, PurchaseFailureReason reason);

  const Device& device_;
  std::map<std::string, std::string> prices_;
  std::map<std::string, PresetOutcome> presets_;
  std::vector<std::string> requestedProducts_;
  PurchaseListener listener_;
  std::vector<PendingAnswer> answers_;
  std::optional<std::string> pendingPurchase_;
  std::optional<PendingAnswer> held_;
  bool askForEachPurchase_ = false;
  bool initializing_ = false;
  bool ready_ = false;
  std::vector<std::string> record_;
};
