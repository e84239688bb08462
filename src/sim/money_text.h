#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Reads an amount as the game writes it on screen, in 万円: "0万円", "120万円", "1億2345万円", "220000万円",
// "2兆1474億8364万円", or the plain digits of a price without a unit ("10"). Nothing when the text is not such an
// amount.
class MoneyText {
 public:
  static std::optional<std::int64_t> Parse(std::string_view text);
};
