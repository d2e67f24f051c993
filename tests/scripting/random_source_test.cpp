// The random source draws exactly the standard 64-bit Mersenne twister's sequence: every shuffle and
// random delay of a recorded battle depends on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "scripting/random.hpp"

using namespace bs;

TEST(RandomSource, DrawsTheStandardSequenceForAnySeedAcrossRefillsAndReseeding) {
  for (const std::uint64_t seed : {RandomSource::kDefaultSeed, std::uint64_t{0}, std::uint64_t{1},
                                   std::uint64_t{0xffffffffffffffffULL}, std::uint64_t{1735689600}}) {
    SCOPED_TRACE(seed);
    std::mt19937_64 expected(seed);
    Mt64 engine(seed);
    // A thousand draws run through three refills of the state.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(engine(), expected()) << "draw " << i;
    // Reseeding in the middle of a state starts the sequence afresh.
    expected.seed(seed ^ 0x9e3779b97f4a7c15ULL);
    engine.seed(seed ^ 0x9e3779b97f4a7c15ULL);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(engine(), expected()) << "draw " << i << " after reseeding";
  }
}

TEST(RandomSource, FractionsAndWholeNumbersComeFromThoseDraws) {
  RandomSource random(42);
  std::mt19937_64 expected(42);
  EXPECT_EQ(random.fraction(), static_cast<double>(expected() >> 11) * 0x1.0p-53);
  // A span of 10: no draw this early is rejected.
  EXPECT_EQ(random.integer(1, 10), 1 + static_cast<std::int64_t>(expected() % 10));
}
