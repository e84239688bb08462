/*
 * Runs a table of numbers through Digit::ToKansuji and compares the exact text. The input counts
 * units of 万, so 10000 already reads 1億; digits are grouped in fours from the right, and zero
 * groups are left out.
 */
#include "presentation/digit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct KansujiCase {
  std::int64_t number;
  const char* text;
};

TEST(Digit, ToKansujiTable) {
  // Zero alone still prints its 0, while negatives give an empty text. 100010000 splits into 1,
  // 0001 and 0000, hence 1兆1億 without padding.
  const KansujiCase cases[] = {
      {0, "0万"},
      {-1, ""},
      {-12345, ""},
      {std::numeric_limits<std::int64_t>::min(), ""},
      {5, "5万"},
      {10, "10万"},
      {1050, "1050万"},
      {9999, "9999万"},
      {10000, "1億"},
      {10001, "1億1万"},
      {10010, "1億10万"},
      {12345, "1億2345万"},
      {3000000, "300億"},
      {99999999, "9999億9999万"},
      {100000000, "1兆"},
      {100000001, "1兆1万"},
      {100010000, "1兆1億"},
      {2147483647, "21兆4748億3647万"},
      {1000000000000LL, "1京"},
      {1000000000001LL, "1京1万"},
      {9999999999999999LL, "9999京9999兆9999億9999万"},
      // Beyond the last unit every higher digit stays in the 京 group.
      {10000000000000000LL, "10000京"},
      {std::numeric_limits<std::int64_t>::max(), "9223372京368兆5477億5807万"},
  };
  const Digit digit;
  for (const KansujiCase& c : cases) {
    EXPECT_EQ(digit.ToKansuji(c.number), c.text) << c.number;
  }
}

}  // namespace
