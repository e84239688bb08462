#include "presentation/digit.h"

#include <array>

namespace {
// One unit per group of four digits, from the least significant group.
constexpr std::array<const char*, 4> kGroupUnits = {"万", "億", "兆", "京"};
constexpr std::int64_t kGroupSize = 10000;
}  // namespace

std::string Digit::ToKansuji(std::int64_t number) const {
  if (number == 0) return "0万";
  if (number < 0) return "";

  std::string text;
  std::int64_t rest = number;
  for (std::size_t group = 0; rest > 0; ++group) {
    const bool lastUnit = group + 1 == kGroupUnits.size();
    // The 京 group takes everything that is left, so nothing above it is lost.
    const std::int64_t groupValue = lastUnit ? rest : rest % kGroupSize;
    rest = lastUnit ? 0 : rest / kGroupSize;
    // A group of all zeros gets neither digits nor unit; inside a group, leading zeros are left out.
    if (groupValue != 0) text.insert(0, std::to_string(groupValue) + kGroupUnits[group]);
  }
  return text;
}
