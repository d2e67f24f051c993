// An ambush encounter that tops up a thin starting force during deploy, sends "spawn1" at the second
// defender death and "spawn2" at the third, and is unwinnable until "spawn2" is out.
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

namespace {

class AmbushMed final : public Level {
 public:
  AmbushMed();

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onUnitDestroyed(UnitHandle unit);

  void applyTable();

  int destroyed = 0;
  Value Army = Value(0);
  Value Army2;  // no value below site level 10
  double Rank = 0;
};

}  // namespace

AmbushMed::AmbushMed() {
  define(handler::onDeployStart, &AmbushMed::onDeployStart);
  define(handler::createStartingTroops, &AmbushMed::createStartingTroops);
  define(handler::onUnitDestroyed, &AmbushMed::onUnitDestroyed);
}

void AmbushMed::applyTable() {
  Rank = GetPlinthLevel();
  const double L = Rank;
  if (!(L >= 1) || (L < 20 && L != toInteger<int>(L))) return;  // NaN too: it matches no row
  if (L >= 20) {
    Army = Value(19);
    Army2 = Value(20);
    return;
  }
  Army = Value(L <= 3 ? 1 : L - 2);
  if (L >= 10) Army2 = Value(L);
}

void AmbushMed::onDeployStart() {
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

void AmbushMed::createStartingTroops(Value forPlinthInspector) {
  applyTable();
  if (!forPlinthInspector.truthy()) return;
  SpawnUnits("start", Army);
  SpawnUnits("spawn1", Army);
  SpawnUnits("spawn2", Army2);
}

void AmbushMed::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  if (destroyed == 2) {
    if (SpawnUnits("spawn1", Army) > 0) ShowDialog(idioms::kGuardPortrait, "TXT_GENERIC_NEWENEMY");
  } else if (destroyed == 3) {
    SpawnUnits("spawn2", Army2);
    SetWinnable(true);
  }
}

std::vector<LevelEntry> ambushMedLevels() { return {level<AmbushMed>("ambush_med")}; }

}  // namespace bs::levels
