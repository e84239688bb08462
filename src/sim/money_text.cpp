#include "sim/money_text.h"

#include <array>
#include <string>

namespace {

struct Unit {
  std::string_view mark;
  std::int64_t inMan;  // how many 万円 one of it is
};

constexpr std::array<Unit, 3> kUnits = {{{"兆", 100000000}, {"億", 10000}, {"万", 1}}};

}  // namespace

std::optional<std::int64_t> MoneyText::Parse(std::string_view text) {
  constexpr std::string_view yen = "円";
  if (text.size() >= yen.size() && text.substr(text.size() - yen.size()) == yen) {
    text.remove_suffix(yen.size());
  }
  if (text.empty()) return std::nullopt;
  std::int64_t total = 0;
  std::size_t nextUnit = 0;  // units come largest first, each at most once
  while (!text.empty()) {
    std::int64_t number = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
      number = number * 10 + (text[digits] - '0');
      if (number > 1000000000000LL) return std::nullopt;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    text.remove_prefix(digits);
    if (text.empty()) {
      // Bare digits: a price without a unit, or a count of 万 that lost its mark.
      return total + number;
    }
    bool matched = false;
    for (; nextUnit < kUnits.size(); ++nextUnit) {
      if (text.substr(0, kUnits[nextUnit].mark.size()) == kUnits[nextUnit].mark) {
        total += number * kUnits[nextUnit].inMan;
        text.remove_prefix(kUnits[nextUnit].mark.size());
        ++nextUnit;
        matched = true;
        break;
      }
    }
    if (!matched) return std::nullopt;
  }
  return total;
}
