#include "TroopFormationConfig/plinth_pvp/pve_ambush.hpp"

#include "TroopFormationConfig/plinth_pvp/encounter_levels.hpp"

namespace bs::levels {

pve_ambush::pve_ambush() {
  define("onDeployStart", &pve_ambush::onDeployStart);
  define("createStartingTroops", &pve_ambush::createStartingTroops);
  define("onCameraAnimationFinish", &pve_ambush::onCameraAnimationFinish);
  define("onUnitDestroyed", &pve_ambush::onUnitDestroyed);
}

void pve_ambush::onDeployStart() { createStartingTroops(nil); }

void pve_ambush::createStartingTroops(Value forPlinthInspector) {
  Rank = GetPlinthLevel();
  applyEncounterTable(Rank, Army, Army1);
  SpawnUnits("spawn2", Army1);
  if (!forPlinthInspector.truthy()) return;
  SpawnUnits("spawn1", Army);
  SpawnUnits("spawn2", Army1);
}

void pve_ambush::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName == "CAMERA_INTRO*") ShowDialog("talkingheads/full/guard", "TXT_CAMPAIGN8B_4_1");
}

void pve_ambush::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  if (destroyed != 3) return;
  SpawnUnits("spawn1", Army);
  ShowDialog("talkingheads/full/guard", "TXT_CAMPAIGN8B_4_2");
}

}  // namespace bs::levels
