/*
 * Pins down the random generator so that a seed gives the same numbers on each platform: raw
 * outputs against reference values, the seeding step, and the mapping of outputs to ranges.
 * Integer ranges leave out the upper bound, while float ranges may return both bounds. The seeds
 * are fixed, so the statistical checks give the same result on each run and cannot fail by chance.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

// The published xoshiro256** reference outputs for the state {1, 2, 3, 4}.
TEST(Random, GeneratorMatchesReferenceOutputs) {
  Random random(0);
  random.SetState({1, 2, 3, 4});
  const std::uint64_t expected[] = {11520ULL,
                                    0ULL,
                                    1509978240ULL,
                                    1215971899390074240ULL,
                                    1216172134540287360ULL,
                                    607988272756665600ULL,
                                    16172922978634559625ULL,
                                    8476171486693032832ULL,
                                    10595114339597558777ULL,
                                    2904607092377533576ULL};
  for (std::uint64_t value : expected) EXPECT_EQ(random.NextU64(), value);
}

// Seeding fills the state with the first four splitmix64 outputs of the seed (published values for seed 0).
TEST(Random, SeedGoesThroughSplitMix64) {
  Random seeded(0);
  Random byState(1);
  byState.SetState({0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL, 0x06c45d188009454fULL, 0xf88bb8a8724c81ecULL});
  for (int i = 0; i < 8; ++i) EXPECT_EQ(seeded.NextU64(), byState.NextU64());
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
  Random a(42), b(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.Range(0, 1000));
    EXPECT_EQ(first.back(), b.Range(0, 1000));
  }
  a.Seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(0, 1000), first[static_cast<std::size_t>(i)]);
  // Fixed numbers for seed 42 (xoshiro256** outputs 1546998764402558742, ...; high 32 bits times the span),
  // the same under every standard library.
  Random fixed(42);
  EXPECT_EQ(fixed.NextU64(), 1546998764402558742ULL);
  // Drawn after the raw output above, so it uses the next one; 37 means that its high 32 bits are
  // between 37 and 38 hundredths of their full range.
  EXPECT_EQ(fixed.Range(0, 100), 37);
}

TEST(Random, IntegerRangeStaysInsideAndReachesBothEnds) {
  struct Case {
    int min, max;
  };
  // {10, 11} can only give 10, and the span from INT_MIN to INT_MAX is 4294967295, which does not
  // fit in an int.
  const Case cases[] = {{0, 2}, {-3, 4}, {10, 11}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}};
  Random random(7);
  for (const Case& c : cases) {
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      sawMin |= v == c.min;
      sawLast |= v == c.max - 1;
    }
    // Widened before subtracting, since the full range would overflow an int. Both ends are only
    // expected for small spans, as 2000 draws cannot be counted on to hit them in a huge one.
    if (static_cast<long long>(c.max) - c.min < 100) {
      EXPECT_TRUE(sawMin) << c.min << ".." << c.max;
      EXPECT_TRUE(sawLast) << c.min << ".." << c.max;
    }
  }
  // An empty or reversed integer range gives its minimum.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, -2), 5);
}

TEST(Random, IntegerRangeIsEvenlySpread) {
  Random random(2024);
  std::array<int, 6> counts{};
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 6))];
  for (int count : counts) {
    // The expected count is 10000 with a deviation of about 91.
    EXPECT_NEAR(count, draws / 6, 400);  // about 4 standard deviations
  }
}

TEST(Random, FloatRangeIsClosed) {
  Random random(3);
  for (int i = 0; i < 5000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = random.Range(-1.5f, 2.5f);
    ASSERT_GE(r, -1.5f);
    ASSERT_LE(r, 2.5f);
    // Unlike integers, reversed float bounds still span the values between them.
    const float reversed = random.Range(3.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 3.0f);
  }
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}
