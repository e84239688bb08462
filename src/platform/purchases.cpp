/*
 * Converts purchase failure reasons to names and back; parsing compares against ReasonName, so
 * both directions share one spelling.
 */
#include "platform/purchases.h"

#include <array>

namespace {
// A reason missing here can be named but not parsed, so extend this table and the switch together
// with the enum.
constexpr std::array<PurchaseFailureReason, 6> kReasons = {
    PurchaseFailureReason::StoreUnavailable, PurchaseFailureReason::ProductUnavailable,
    PurchaseFailureReason::AlreadyPending,   PurchaseFailureReason::Cancelled,
    PurchaseFailureReason::PaymentDeclined,  PurchaseFailureReason::Unknown,
};
}  // namespace

const char* Purchases::ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::StoreUnavailable: return "StoreUnavailable";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::AlreadyPending: return "AlreadyPending";
    case PurchaseFailureReason::Cancelled: return "Cancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

std::optional<PurchaseFailureReason> Purchases::ParseReason(std::string_view name) {
  for (PurchaseFailureReason reason : kReasons) {
    if (name == ReasonName(reason)) return reason;
  }
  // Matching is exact: "Cancelled" is found, "cancelled" ends here, as does an empty name.
  return std::nullopt;
}
