#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why the store did not complete a purchase.
enum class PurchaseFailureReason {
  StoreUnavailable,    // no connection, or the store is not open yet
  ProductUnavailable,  // the store does not sell this product
  AlreadyPending,      // another purchase is still waiting for its answer
  Cancelled,           // the player backed out in the store's own dialog
  PaymentDeclined,
  Unknown,
};

// A product as the store offers it, with its price in the player's currency, ready to show ("¥160").
struct StoreProduct {
  std::string id;
  std::string priceText;
};

// What the game hears about a purchase. Both arrive on the frame-loop thread, never from inside Purchase().
struct PurchaseListener {
  std::function<void(const std::string& productId)> completed;
  std::function<void(const std::string& productId, PurchaseFailureReason reason)> failed;
};

// The in-app purchase facility for consumable products. It owns the store transaction and consumes a product once
// the game has heard of its completion, so the same pack can be bought again.
class Purchases {
 public:
  virtual ~Purchases() = default;

  // Opens the store for these products; prices are known once it is ready.
  virtual void Initialize(const std::vector<std::string>& productIds) = 0;
  virtual bool IsReady() const = 0;
  // The products the store sells, in the order they were asked for; empty until ready.
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual void SetListener(PurchaseListener listener) = 0;
  // Starts a purchase; the answer comes through the listener.
  virtual void Purchase(const std::string& productId) = 0;

  // Reason names as they appear in log lines and in the headless driver's commands.
  static const char* ReasonName(PurchaseFailureReason reason);
  static std::optional<PurchaseFailureReason> ParseReason(std::string_view name);
};
