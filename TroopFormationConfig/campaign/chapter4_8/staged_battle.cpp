/*
 * Suspends damage on both staged sides, then restores it as units change side. SetAI1 handles side
 * 2 and SetAI2 side 3, so a full staging takes both calls ahead of switchParties.
 */
#include "TroopFormationConfig/campaign/chapter4_8/staged_battle.hpp"

namespace bs::levels::ch48 {

void StagedBattle::stage(const std::string& pattern, int side) {
  for (UnitHandle unit : GetUnits(pattern, "*", side)) {
    DisableAttackDamage(unit);
    EnableInvincibility(unit);
  }
}

void StagedBattle::SetAI1() {
  for (const StagedParties& p : parties_) stage(p.side2, 2);
}

void StagedBattle::SetAI2() {
  for (const StagedParties& p : parties_) stage(p.side3, 3);
}

void StagedBattle::release(const std::string& pattern, int from, int to, bool logEach) {
  // Units are looked up by their present side, so those already switched are not found again.
  for (UnitHandle unit : GetUnits(pattern, "*", from)) {
    if (logEach) print(unit);
    SwitchSide(unit, to);
    EnableAttackDamage(unit);
    DisableInvincibility(unit);
  }
}

void StagedBattle::switchParties(const StagedParties& p, bool logEach) {
  release(p.side2, 2, 0, logEach);
  release(p.side3, 3, 1, logEach);
}

void StagedBattle::endgame() {
  HideDialog();
  SetWinnable(true);
}

}  // namespace bs::levels::ch48
