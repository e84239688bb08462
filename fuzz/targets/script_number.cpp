#include <cmath>
#include <cstdlib>

#include "automation/script_number.h"
#include "fuzz_support.h"

// The numbers of driver scripts (docs/automation.md): exactly digits with an optional point and more digits are
// taken, and then as the value the C library reads from the same text; anything else is refused.
namespace {

bool PlainDecimal(const std::string& text) {
  std::size_t i = 0;
  const auto digits = [&text, &i] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > start;
  };
  if (!digits()) return false;
  if (i == text.size()) return true;
  if (text[i] != '.') return false;
  ++i;
  return digits() && i == text.size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  const std::optional<double> value = ScriptNumber::ParsePlainDecimal(text);
  if (value.has_value() != PlainDecimal(text)) {
    fuzz::Finding(std::string(value ? "took" : "refused") + " \"" + text + "\"");
  }
  if (value) {
    const double expected = std::strtod(text.c_str(), nullptr);
    if (!(*value == expected) || *value < 0.0) {
      fuzz::Finding("\"" + text + "\" read as " + std::to_string(*value) + ", not " + std::to_string(expected));
    }
  }
  return 0;
}
