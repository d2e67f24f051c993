#include "TroopFormationConfig/plinth_pvp/ambush_med.hpp"

namespace bs::levels {

namespace {
constexpr const char* kPortrait = "talkingheads/full/guard";
}

ambush_med::ambush_med() {
  define("onDeployStart", &ambush_med::onDeployStart);
  define("createStartingTroops", &ambush_med::createStartingTroops);
  define("onUnitDestroyed", &ambush_med::onUnitDestroyed);
}

void ambush_med::applyTable() {
  Rank = GetPlinthLevel();
  const double L = Rank;
  if (L < 1 || (L < 20 && L != static_cast<int>(L))) return;
  if (L >= 20) {
    Army = Value(19);
    Army2 = Value(20);
    return;
  }
  Army = Value(L <= 3 ? 1 : L - 2);
  if (L >= 10) Army2 = Value(L);
}

void ambush_med::onDeployStart() {
  createStartingTroops(nil);
  SpawnUnits("start", Army);
  SetWinnable(false);
  // A thin starting force gets "spawn1", and a still thin one "spawn2" and the victory rule back.
  if (GetUnits("*", "*", 1).size() < 2) {
    SpawnUnits("spawn1", Army);
    if (GetUnits("*", "*", 1).size() < 3) {
      SpawnUnits("spawn2", Army2);
      SetWinnable(true);
    }
  }
}

void ambush_med::createStartingTroops(Value forPlinthInspector) {
  applyTable();
  if (!forPlinthInspector.truthy()) return;
  SpawnUnits("start", Army);
  SpawnUnits("spawn1", Army);
  SpawnUnits("spawn2", Army2);
}

void ambush_med::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  if (destroyed == 2) {
    if (SpawnUnits("spawn1", Army) > 0) ShowDialog(kPortrait, "TXT_GENERIC_NEWENEMY");
  } else if (destroyed == 3) {
    SpawnUnits("spawn2", Army2);
    SetWinnable(true);
  }
}

}  // namespace bs::levels
