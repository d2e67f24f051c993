// A script's number as an integer: what a cast gives wherever a cast is defined, and an answer for
// every other double (NaN, the infinities, beyond the integer's range), for each integer type the
// library and the levels take one as.
#include "scripting/to_integer.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

using bs::toInteger;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::size_t kSizeMax = std::numeric_limits<std::size_t>::max();

struct Row {
  double n;
  int asInt;
  std::int64_t asInt64;
  std::size_t asSize;
};

// Each number as int, std::int64_t and std::size_t. The rows inside a type's range are what a cast
// gives today (the fraction dropped toward zero), so every level's trace stays as it is.
const Row kRows[] = {
    // Not a number and the infinities.
    {kNaN, 0, 0, 0},
    {-kNaN, 0, 0, 0},
    {kInf, INT_MAX, kI64Max, kSizeMax},
    {-kInf, INT_MIN, kI64Min, 0},
    // Far beyond every range.
    {1e300, INT_MAX, kI64Max, kSizeMax},
    {-1e300, INT_MIN, kI64Min, 0},
    // Ordinary numbers, as a cast has them: sides, counts, levels, positions.
    {0, 0, 0, 0},
    {-0.0, 0, 0, 0},
    {1, 1, 1, 1},
    {3, 3, 3, 3},
    {25, 25, 25, 25},
    {2.5, 2, 2, 2},
    {0.999, 0, 0, 0},
    // Negative fractions go toward zero; below zero a size is 0.
    {-0.5, 0, 0, 0},
    {-1, -1, -1, 0},
    {-1.5, -1, -1, 0},
    {-2.75, -2, -2, 0},
    // An int's ends: just inside, at and just outside, with and without a fraction.
    {2147483647.0, INT_MAX, kIntMax, 2147483647},
    {2147483647.9, INT_MAX, kIntMax, 2147483647},
    {2147483648.0, INT_MAX, kIntMax + 1, 2147483648},
    {2147483649.0, INT_MAX, kIntMax + 2, 2147483649},
    {-2147483647.0, -INT_MAX, -kIntMax, 0},
    {-2147483648.0, INT_MIN, kIntMin, 0},
    {-2147483648.9, INT_MIN, kIntMin, 0},
    {-2147483649.0, INT_MIN, kIntMin - 1, 0},
    // The largest castle or plinth level the runner takes, 2^53, and one below it.
    {9007199254740992.0, INT_MAX, 9007199254740992, 9007199254740992},
    {9007199254740991.0, INT_MAX, 9007199254740991, 9007199254740991},
    // A 64-bit integer's ends: 2^63 is one past the greatest, the double below it is inside.
    {9223372036854775808.0, INT_MAX, kI64Max, std::size_t{1} << 63},
    {std::nextafter(9223372036854775808.0, 0.0), INT_MAX, 9223372036854774784, 9223372036854774784},
    {-9223372036854775808.0, INT_MIN, kI64Min, 0},
    {std::nextafter(-9223372036854775808.0, -kInf), INT_MIN, kI64Min, 0},
    // A size's end: 2^64 is one past the greatest, the double below it is inside.
    {18446744073709551616.0, INT_MAX, kI64Max, kSizeMax},
    {std::nextafter(18446744073709551616.0, 0.0), INT_MAX, kI64Max, 18446744073709549568u},
};

TEST(ToInteger, GivesEveryDoubleAnIntegerAndKeepsWhatACastGives) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(::testing::Message() << "n = " << r.n);
    EXPECT_EQ(toInteger<int>(r.n), r.asInt);
    EXPECT_EQ(toInteger<std::int64_t>(r.n), r.asInt64);
    EXPECT_EQ(toInteger<std::size_t>(r.n), r.asSize);
  }
}

// Inside each range the answer is the cast's, number for number, across an int's range and past it.
TEST(ToInteger, MatchesACastWhereverACastIsDefined) {
  for (double n = -3e9; n <= 3e9; n += 7777777.25) {
    if (n > -2147483649.0 && n < 2147483648.0) {
      EXPECT_EQ(toInteger<int>(n), static_cast<int>(n)) << n;
    }
    EXPECT_EQ(toInteger<std::int64_t>(n), static_cast<std::int64_t>(n)) << n;
    if (n > -1) {
      EXPECT_EQ(toInteger<std::size_t>(n), static_cast<std::size_t>(n)) << n;
    }
  }
}

static_assert(toInteger<int>(kNaN) == 0 && toInteger<int>(-7.9) == -7 && toInteger<std::uint8_t>(300) == 255,
              "usable where a constant is needed, for any integer type");

}  // namespace
