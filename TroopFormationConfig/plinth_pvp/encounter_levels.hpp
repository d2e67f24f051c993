// The encounter maps' unit levels from the site level: exact rows for 1 to 19 and one for 20 and
// above; a level that matches no row (below 1, a fraction below 20, or NaN) changes nothing.
#pragma once

#include "scripting/value.hpp"

namespace bs::levels {

inline void applyEncounterTable(double L, Value& Army, Value& Army1) {
  if (!(L >= 1) || (L < 20 && L != toInteger<int>(L))) return;  // NaN too: it matches no row
  static const double kFirst[6][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 5}, {4, 6}};
  if (L <= 6) {
    Army = Value(kFirst[toInteger<int>(L) - 1][0]);
    Army1 = Value(kFirst[toInteger<int>(L) - 1][1]);
  } else if (L == 11) {
    Army = Value(10);
    Army1 = Value(10);
  } else {
    Army = Value(L - 1);
    Army1 = Value(L < 20 ? L : L - 1);
  }
}

}  // namespace bs::levels
