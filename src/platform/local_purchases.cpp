/*
 * Purchase queues requests and Step answers them, passing each through Deliver to the listener.
 * Two members gate this: ready_, settled by the first Step after Initialize, and pendingPurchase_,
 * which keeps one purchase open at a time. When purchases are to be asked about, Step parks one in
 * held_ until AnswerHeld puts it back in the queue.
 */
#include "platform/local_purchases.h"

#include "platform/log.h"

LocalPurchases::LocalPurchases(const Device& device) : device_(device) {
  prices_ = {{"gem00", "¥160"}, {"gem01", "¥490"}, {"gem02", "¥980"}, {"gem03", "¥2,400"}, {"gem04", "¥4,900"}};
}

void LocalPurchases::Initialize(const std::vector<std::string>& productIds) {
  requestedProducts_ = productIds;
  initializing_ = true;
  record_.emplace_back("initialize");
}

std::vector<StoreProduct> LocalPurchases::Products() const {
  std::vector<StoreProduct> products;
  if (!ready_) return products;
  for (const std::string& id : requestedProducts_) {
    const auto price = prices_.find(id);
    if (price != prices_.end()) products.push_back({id, price->second});
  }
  return products;
}

void LocalPurchases::Purchase(const std::string& productId) {
  record_.push_back("purchase " + productId);
  // A second request while one is open has its failure fixed here. Deliver reports it without
  // clearing pendingPurchase_, so the first purchase stays open.
  if (pendingPurchase_) {
    answers_.push_back({productId, PurchaseFailureReason::AlreadyPending});
    return;
  }
  pendingPurchase_ = productId;
  answers_.push_back({productId, std::nullopt});
}

void LocalPurchases::SetNextOutcome(const std::string& productId, PurchaseOutcome outcome,
                                    PurchaseFailureReason reason) {
  presets_[productId] = PresetOutcome{outcome, reason};
}

void LocalPurchases::Step(double) {
  if (initializing_) {
    initializing_ = false;
    ready_ = device_.IsNetworkReachable();
    record_.emplace_back(ready_ ? "ready" : "store unavailable");
    if (!ready_) Log::Warning("[LocalPurchases] the store could not be reached");
  }
  // The queue is swapped out first, so a purchase made inside a listener callback waits for the
  // next Step instead of changing the list being walked.
  std::vector<PendingAnswer> answers;
  answers.swap(answers_);
  for (const PendingAnswer& answer : answers) {
    if (askForEachPurchase_ && !answer.failure && presets_.count(answer.productId) == 0 && !held_) {
      held_ = answer;
      record_.push_back("holding " + answer.productId);
      continue;
    }
    Deliver(answer);
  }
}

std::optional<std::string> LocalPurchases::HeldPurchase() const {
  if (!held_) return std::nullopt;
  return held_->productId;
}

std::string LocalPurchases::PriceText(const std::string& productId) const {
  const auto price = prices_.find(productId);
  return price != prices_.end() ? price->second : std::string();
}

void LocalPurchases::AnswerHeld(PurchaseOutcome outcome, PurchaseFailureReason reason) {
  if (!held_) return;
  // The outcome is stored as a preset because Step does not hold a product that has one; otherwise
  // the same purchase would be held again.
  SetNextOutcome(held_->productId, outcome, reason);
  answers_.push_back(*held_);
  held_.reset();
}

void LocalPurchases::Deliver(const PendingAnswer& answer) {
  const std::string& id = answer.productId;
  if (answer.failure) {
    Fail(id, *answer.failure);
    return;
  }
  // Cleared before the listener is called, so its callback can start another purchase without
  // getting AlreadyPending.
  pendingPurchase_.reset();
  if (!ready_ || !device_.IsNetworkReachable()) {
    Fail(id, PurchaseFailureReason::StoreUnavailable);
    return;
  }
  if (prices_.count(id) == 0) {
    Fail(id, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  // A preset is spent only past the checks above: a purchase that fails offline leaves it for that
  // product's next one.
  const auto preset = presets_.find(id);
  if (preset != presets_.end()) {
    const PresetOutcome outcome = preset->second;
    presets_.erase(preset);
    if (outcome.outcome == PurchaseOutcome::Failed) {
      Fail(id, outcome.reason);
      return;
    }
  }
  record_.push_back(id + " completed");
  // Called through a copy, so a callback that replaces the listener does not destroy the function
  // while it runs.
  const auto completed = listener_.completed;
  if (completed) completed(id);
}

void LocalPurchases::Fail(const std::string& productId, PurchaseFailureReason reason) {
  record_.push_back(productId + " failed " + ReasonName(reason));
  const auto failed = listener_.failed;
  if (failed) failed(productId, reason);
}
