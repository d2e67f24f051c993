// The one conversion of a script's number (a double: a host's answer, a handler's or a timer's
// argument) to an integer. A plain cast of a double that is NaN, infinite or beyond the integer's range
// is undefined behaviour, and a host may answer any double; so every place that needs an integer from
// such a number takes it from here.
#pragma once

#include <limits>
#include <type_traits>

namespace bs {

// `n` as an Int, for every double: the fraction dropped toward zero, as a cast drops it (so whatever a
// cast converts, this converts alike); below Int's range (-inf too) Int's least value, above it (+inf
// too) its greatest; NaN 0. A caller that goes on to count up or down from the result must keep clear
// of the ends, or take a wider Int.
template <class Int>
constexpr Int toInteger(double n) noexcept {
  static_assert(std::is_integral_v<Int> && !std::is_same_v<Int, bool>, "toInteger makes an integer");
  using Limits = std::numeric_limits<Int>;
  // Both bounds are exact doubles: the least value is 0 or minus a power of two, and one past the
  // greatest is a power of two (the greatest itself may round up, for 64 bits it does).
  constexpr double kLeast = static_cast<double>(Limits::min());
  constexpr double kPastGreatest = static_cast<double>(Limits::max() / 2 + 1) * 2;
  // Inside the range first, as nearly every number is: NaN fails both comparisons.
  if (n > kLeast && n < kPastGreatest) [[likely]]
    return static_cast<Int>(n);
  if (n != n) return 0;
  return n <= kLeast ? Limits::min() : Limits::max();
}

}  // namespace bs
