#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/purchases.h"
#include "state/singleton_component.h"

class GemItemButton;
class Text;

// Sells the finger packs. The store owns the transaction; this manager names the packs, asks the store for a pack
// when the player taps its buy button, and credits the fingers when the store reports the purchase complete.
//   PurchaseManager::Instance()->Purchase(2);  // the store answers later through OnPurchaseComplete/Failed
//
// Pack i is the product "gem0" followed by i and gives `gemNum[i]` fingers. A completed purchase of a product this
// game does not sell still gives kUnknownProductGem fingers: the player paid for something. A completion that no
// purchase asked for since the last credit of that product (a store that answers twice) gives nothing; one that
// comes unasked before any credit (a purchase the store carried over from an earlier run) is credited.
class PurchaseManager : public SingletonComponent<PurchaseManager> {
 public:
  static constexpr const char* LogTag = "[PurchaseManager]";
  static constexpr std::int32_t kUnknownProductGem = 100;
  static constexpr std::size_t kProductCount = 5;

  std::vector<GemItemButton*> gemItemButtons;
  std::vector<std::int32_t> gemNum;
  // The price of each pack as the store gives it, parallel to `gemItemButtons`; filled once the store is open.
  std::vector<Text*> priceTexts;
  // Shown on a pack until the store has told its price.
  std::string priceUnknownText = "---";

  static std::string ProductId(std::size_t index);

  // Asks the store for pack `index`. Nothing happens for an index without a pack.
  void Purchase(std::size_t index);
  void OnPurchaseComplete(const std::string& product);
  void OnPurchaseFailed(const std::string& product, PurchaseFailureReason reason);

  // Every answer heard in this run, as "gem02 +75", "gem02 duplicate", "gem01 failed Cancelled" (tests, the dump).
  const std::vector<std::string>& History() const { return history_; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowPrices();

  // Purchases asked for and not answered yet, by product.
  std::map<std::string, int> awaiting_;
  // Products credited with no purchase of them asked for since: another completion of one is a repeat.
  std::map<std::string, bool> credited_;
  bool pricesShown_ = false;
  std::vector<std::string> history_;
};
