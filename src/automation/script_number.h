#pragma once
#include <optional>
#include <string_view>

// Numbers in driver scripts are written one way only: decimal digits, optionally a point and more digits ("2",
// "0.5", "86400"). No sign, exponent, hexadecimal, "inf" or "nan": a script that says `wait 0x10` or `wait 1e9`
// is far more likely a typo than a wish for 16 seconds or thirty years, so it is refused rather than guessed at.
// A number too large for a double reads as infinity, which every limit refuses.
class ScriptNumber {
 public:
  static std::optional<double> ParsePlainDecimal(std::string_view text);
};
