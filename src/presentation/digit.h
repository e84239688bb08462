#pragma once
#include <cstdint>
#include <string>

// Shows a count of 万 (ten thousand yen) the Japanese way: groups of four ordinary digits, each followed by its large
// unit, with empty groups left out. 12345 reads "1億2345万"; the caller appends "円".
class Digit {
 public:
  // 0 reads "0万"; a negative count reads as empty text.
  // The units run out at 京 (the fourth group). For 10^16 or more we keep every digit above the 京 group inside it,
  // so 10^16 reads "10000京": the amount stays exact and readable instead of being cut or wrapped. Money is a 32-bit
  // count, so play never gets there.
  std::string ToKansuji(std::int64_t number) const;
};
