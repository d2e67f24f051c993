// An ambush encounter: a further group and a guard's line at the third defender death.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/plinth_pvp/encounter_levels.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

namespace {

// Takes its unit levels from the encounter table at deploy and then counts defender deaths until
// the third brings "spawn1". createStartingTroops must run first, because it sets the Army level
// that the later reinforcement reads. A truthy argument adds the preview requests to the one made
// at deploy.
class PveAmbush final : public Level {
 public:
  PveAmbush();

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onCameraAnimationFinish(std::string cameraName);
  void onUnitDestroyed(UnitHandle unit);

  int destroyed = 0;
  Value Army = Value(0);
  Value Army1;  // no value until the encounter table sets it
  double Rank = 0;
};

}  // namespace

PveAmbush::PveAmbush() {
  define(handler::onDeployStart, &PveAmbush::onDeployStart);
  define(handler::createStartingTroops, &PveAmbush::createStartingTroops);
  define(handler::onCameraAnimationFinish, &PveAmbush::onCameraAnimationFinish);
  define(handler::onUnitDestroyed, &PveAmbush::onUnitDestroyed);
}

void PveAmbush::onDeployStart() { createStartingTroops(nil); }

void PveAmbush::createStartingTroops(Value forPlinthInspector) {
  Rank = GetPlinthLevel();
  // Fills Army and Army1 from Rank, so it has to come before the first request: Army1 holds no
  // value until then.
  applyEncounterTable(Rank, Army, Army1);
  SpawnUnits("spawn2", Army1);
  if (!forPlinthInspector.truthy()) return;
  SpawnUnits("spawn1", Army);
  SpawnUnits("spawn2", Army1);
}

void PveAmbush::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName == "CAMERA_INTRO*") ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN8B_4_1");
}

void PveAmbush::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  // An exact match makes this fire once: deaths 1 and 2 return here, 3 passes, and 4 onwards
  // return again.
  if (destroyed != 3) return;
  SpawnUnits("spawn1", Army);
  ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN8B_4_2");
}

std::vector<LevelEntry> pveAmbushLevels() { return {level<PveAmbush>("pve_ambush")}; }

}  // namespace bs::levels
