// The leader's marking in the assassination battles: framed by the intro camera and marked at deploy
// (unit type "Leader"), and marked again on the recreated leader when the battle begins ("Leader*").
#pragma once

#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"

namespace bs::levels::ch911 {

inline void markLeaderAtDeploy(Level& l) {
  for (UnitHandle u : l.GetUnits("*", "Leader", 1)) {
    l.IntroCamFrameUnit(u);
    l.AddAssassinationTarget(u);
  }
}

inline void markLeaderAtStart(Level& l) {
  for (UnitHandle u : l.GetUnits("*", "Leader*", 1)) l.AddAssassinationTarget(u);
}

// The assassination battle's start: a 240 s clock, the bar's type, and the leader marked again.
inline void assassinationStart(Level& l) {
  l.SetBattleTimeoutTime(240, 0);
  l.SetVictoryBarType("ASSASSINATION");
  markLeaderAtStart(l);
}

}  // namespace bs::levels::ch911
