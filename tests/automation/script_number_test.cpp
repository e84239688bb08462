#include "automation/script_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

TEST(ScriptNumber, ReadsPlainDecimals) {
  const std::vector<std::pair<std::string, double>> accepted = {
      {"0", 0.0}, {"2", 2.0}, {"0.5", 0.5}, {"007", 7.0}, {"1.25", 1.25}, {"86400", 86400.0}, {"3600.75", 3600.75},
  };
  for (const auto& [text, value] : accepted) {
    const auto read = ScriptNumber::ParsePlainDecimal(text);
    // An empty result has to end the test here, since the next line dereferences it.
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_DOUBLE_EQ(*read, value) << text;
  }
}

TEST(ScriptNumber, RefusesEveryOtherForm) {
  const std::vector<std::string> refused = {
      "",     "-1",  "+1",  "1e9", "1E3", "0x10", "0X1f", "inf", "nan", "infinity", ".5",  "5.",
      "1.2.3", "1,5", " 1", "1 ",  "0b1", "1_000", "１",  "1s",  "٣",   "e",        "1.e2",
  };
  for (const std::string& text : refused) {
    EXPECT_FALSE(ScriptNumber::ParsePlainDecimal(text).has_value()) << "'" << text << "'";
  }
}

// Four hundred digits are a plain decimal, but no double holds them: they read as infinity, which every limit of
// the driver refuses, rather than as the largest double, a number the script never wrote.
TEST(ScriptNumber, DigitsBeyondEveryDoubleReadAsInfinity) {
  const auto read = ScriptNumber::ParsePlainDecimal(std::string(400, '9'));
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(std::isinf(*read));
}
