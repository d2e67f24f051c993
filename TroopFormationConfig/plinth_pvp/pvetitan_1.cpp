// A leader hunt: won only by killing the enemy leader, marked on an assassination bar, within 240 s.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/plinth_pvp/encounter_levels.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

namespace {

class PveTitan1 final : public Level {
 public:
  PveTitan1();

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void YouWin();

  Value Army = Value(0);
  Value Army1;  // set by the encounter table, read by nothing
  double Rank = 0;
};

}  // namespace

PveTitan1::PveTitan1() {
  define(handler::onDeployStart, &PveTitan1::onDeployStart);
  define(handler::createStartingTroops, &PveTitan1::createStartingTroops);
  define(handler::onLevelStart, &PveTitan1::onLevelStart);
  define(handler::onUnitDestroyed, &PveTitan1::onUnitDestroyed);
  define("YouWin", &PveTitan1::YouWin);
}

void PveTitan1::onDeployStart() {
  createStartingTroops(nil);
  for (UnitHandle unit : GetUnits("*", "Leader", 1)) {
    IntroCamFrameUnit(unit);
    AddAssassinationTarget(unit);
  }
}

void PveTitan1::createStartingTroops(Value forPlinthInspector) {
  Rank = GetPlinthLevel();
  applyEncounterTable(Rank, Army, Army1);
  SpawnUnits("Leader", Army);
  if (forPlinthInspector.truthy()) SpawnUnits("Leader", Army);
}

// The deploy-phase units are recreated at Fight, so the leader is marked again.
void PveTitan1::onLevelStart() {
  SetBattleTimeoutTime(240, 0);
  SetWinnable(false);
  ShowDialog(idioms::kGuardPortrait, "TXT_POPDES_CAMPAIGN8A_2");
  SetVictoryBarType("ASSASSINATION");
  for (UnitHandle unit : GetUnits("*", "Leader*", 1)) AddAssassinationTarget(unit);
}

void PveTitan1::onUnitDestroyed(UnitHandle unit) {
  if (unit.spawnId() == "Leader") AddTimer(0.5, &PveTitan1::YouWin);
}

void PveTitan1::YouWin() { Win(); }

std::vector<LevelEntry> pvetitan1Levels() { return {level<PveTitan1>("pvetitan_1")}; }

}  // namespace bs::levels
