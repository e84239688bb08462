#pragma once
#include <array>
#include <cstdint>

// The game's one source of random numbers: xoshiro256** seeded through splitmix64, with our own mappings to
// ranges, so a seed gives the same numbers with every standard library and compiler.
class Random {
 public:
  explicit Random(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed);
  // Sets the generator's four state words directly (all zero is replaced by the seed-0 state).
  void SetState(const std::array<std::uint64_t, 4>& state);

  // The next raw 64-bit output of the generator.
  std::uint64_t NextU64();

  // Uniform in [minInclusive, maxExclusive), without modulo bias; minInclusive when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in the closed range between the two bounds (either order); both bounds can come out.
  float Range(float min, float max);
  // Uniform in the closed range [0, 1].
  float Value();

 private:
  std::array<std::uint64_t, 4> state_{};
};
