#include "automation/script_number.h"

#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at the start of `text`.
std::size_t DigitRun(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  return n;
}

}  // namespace

std::optional<double> ScriptNumber::ParsePlainDecimal(std::string_view text) {
  const std::size_t whole = DigitRun(text);
  if (whole == 0) return std::nullopt;
  if (whole < text.size()) {
    if (text[whole] != '.') return std::nullopt;
    const std::size_t fraction = DigitRun(text.substr(whole + 1));
    if (fraction == 0 || whole + 1 + fraction != text.size()) return std::nullopt;
  }
  // The form is checked, so the whole text converts; the classic locale reads the point as a point whatever the
  // machine's locale says.
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0.0;
  in >> value;
  // Only a number beyond every double fails to read here; it is as far beyond any limit as infinity is (the stream
  // would give the largest double instead, a value the script never wrote).
  if (in.fail()) return std::numeric_limits<double>::infinity();
  return value;
}
