/*
 * Sells gem packs through the platform store and decides which completions are credited. At start
 * it labels the buttons, registers its listener and opens the store; prices are filled in on the
 * first frame the store is ready. Each request raises a count per product that an answer lowers
 * again, and that count together with a credited mark separates a real completion from a repeated
 * one.
 */
#include "services/purchase_manager.h"

#include "market/gem_item_button.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/player_parameter.h"

std::string PurchaseManager::ProductId(std::size_t index) { return "gem0" + std::to_string(index); }

void PurchaseManager::OnStart() {
  for (std::size_t i = 0; i < gemItemButtons.size(); ++i) {
    // A button without a matching amount in `gemNum` is left as it is.
    if (gemItemButtons[i] != nullptr && i < gemNum.size()) gemItemButtons[i]->SetParameter(gemNum[i]);
  }
  for (Text* price : priceTexts) {
    if (price != nullptr) price->text = priceUnknownText;
  }
  std::vector<std::string> products;
  for (std::size_t i = 0; i < kProductCount; ++i) products.push_back(ProductId(i));
  Purchases& store = engine().purchases();
  const ObjectHandle<PurchaseManager> self = gameObject().HandleOf(this);
  // Registered before Initialize, so that a purchase the store carried over from an earlier run
  // finds a listener.
  store.SetListener(PurchaseListener{
      [self](const std::string& product) {
        if (PurchaseManager* manager = self.Get(); manager != nullptr) manager->OnPurchaseComplete(product);
      },
      [self](const std::string& product, PurchaseFailureReason reason) {
        if (PurchaseManager* manager = self.Get(); manager != nullptr) manager->OnPurchaseFailed(product, reason);
      }});
  store.Initialize(products);
}

void PurchaseManager::OnFrame() {
  // Asks on each frame until the store is ready; the flag then makes the filling a one-time step.
  if (!pricesShown_ && engine().purchases().IsReady()) ShowPrices();
}

void PurchaseManager::ShowPrices() {
  pricesShown_ = true;
  const std::vector<StoreProduct> products = engine().purchases().Products();
  for (std::size_t i = 0; i < priceTexts.size(); ++i) {
    if (priceTexts[i] == nullptr) continue;
    // A pack the store does not list keeps the placeholder text.
    for (const StoreProduct& product : products) {
      if (product.id == ProductId(i)) priceTexts[i]->text = product.priceText;
    }
  }
}

void PurchaseManager::Purchase(std::size_t index) {
  if (index >= kProductCount) return;
  const std::string product = ProductId(index);
  ++awaiting_[product];
  // Matters when the request fails: a completion that still arrives afterwards, with nothing
  // awaited, is then credited and not taken for a repeat.
  credited_[product] = false;
  Log::Info(std::string(LogTag) + " buy " + product);
  engine().purchases().Purchase(product);
}

void PurchaseManager::OnPurchaseComplete(const std::string& product) {
  Log::Info(product + ": purchased ");
  // A product never asked for gets a new entry of 0 here.
  int& awaiting = awaiting_[product];
  // One request followed by two completions: the first lowers the count from 1 to 0 and sets the
  // mark, the second finds 0 and the mark set, and is recorded as a duplicate. Two open requests
  // let two completions through.
  if (awaiting > 0) {
    --awaiting;
  } else if (credited_[product]) {
    Log::Warning(std::string(LogTag) + " " + product + ": the store reported this purchase again; not credited twice");
    history_.push_back(product + " duplicate");
    return;
  }
  credited_[product] = true;
  // Stays in force when no pack matches, which includes a pack whose amount is missing from
  // `gemNum`.
  std::int32_t gem = kUnknownProductGem;
  bool known = false;
  for (std::size_t i = 0; i < kProductCount && i < gemNum.size(); ++i) {
    if (product == ProductId(i)) {
      gem = gemNum[i];
      known = true;
    }
  }
  if (!known) Log::Info("product.definition.idがありません");
  if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) player->AddGem(gem);
  history_.push_back(product + " +" + std::to_string(gem));
}

void PurchaseManager::OnPurchaseFailed(const std::string& product, PurchaseFailureReason reason) {
  Log::Info(product + ": purchase failed. reason:" + Purchases::ReasonName(reason));
  // An AlreadyPending refusal answers only the refused request; the earlier one is still coming.
  int& awaiting = awaiting_[product];
  // Stays at zero for a failure with no request open, so the count never goes negative.
  if (awaiting > 0) --awaiting;
  history_.push_back(product + " failed " + Purchases::ReasonName(reason));
}
