#include "TroopFormationConfig/plinth_pvp/pvetitan_1.hpp"

#include "TroopFormationConfig/plinth_pvp/encounter_levels.hpp"

namespace bs::levels {

pvetitan_1::pvetitan_1() {
  define("onDeployStart", &pvetitan_1::onDeployStart);
  define("createStartingTroops", &pvetitan_1::createStartingTroops);
  define("onLevelStart", &pvetitan_1::onLevelStart);
  define("onUnitDestroyed", &pvetitan_1::onUnitDestroyed);
  define("YouWin", &pvetitan_1::YouWin);
}

void pvetitan_1::onDeployStart() {
  createStartingTroops(nil);
  for (UnitHandle unit : GetUnits("*", "Leader", 1)) {
    IntroCamFrameUnit(unit);
    AddAssassinationTarget(unit);
  }
}

void pvetitan_1::createStartingTroops(Value forPlinthInspector) {
  Rank = GetPlinthLevel();
  applyEncounterTable(Rank, Army, Army1);
  SpawnUnits("Leader", Army);
  if (forPlinthInspector.truthy()) SpawnUnits("Leader", Army);
}

// The deploy-phase units are recreated at Fight, so the leader is marked again.
void pvetitan_1::onLevelStart() {
  SetBattleTimeoutTime(240, 0);
  SetWinnable(false);
  ShowDialog("talkingheads/full/guard", "TXT_POPDES_CAMPAIGN8A_2");
  SetVictoryBarType("ASSASSINATION");
  for (UnitHandle unit : GetUnits("*", "Leader*", 1)) AddAssassinationTarget(unit);
}

void pvetitan_1::onUnitDestroyed(UnitHandle unit) {
  if (unit.spawnId() == "Leader") AddTimer(0.5, &pvetitan_1::YouWin);
}

void pvetitan_1::YouWin() { Win(); }

}  // namespace bs::levels
