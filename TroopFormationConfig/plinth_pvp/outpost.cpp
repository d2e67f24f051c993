#include "TroopFormationConfig/plinth_pvp/outpost.hpp"

namespace bs::levels {

OutpostLevel::OutpostLevel(const Outpost& outpost) : outpost_(outpost) {
  if (outpost_.preview) {
    define("onDeployStart", &OutpostLevel::onDeployStart);
    define("createStartingTroops", &OutpostLevel::createStartingTroops);
  }
  define("onLevelStart", &OutpostLevel::onLevelStart);
  if (!outpost_.triggerGroups.empty())
    define("trigger1_onTriggerEnter", &OutpostLevel::trigger1_onTriggerEnter);
  if (outpost_.countsFromLoad) define("onUnitDestroyed", &OutpostLevel::onUnitDestroyed);
}

void OutpostLevel::spawnAll(const std::vector<std::string>& groups) {
  for (const std::string& g : groups) SpawnUnits(g, nil);
}

void OutpostLevel::onDeployStart() { createStartingTroops(nil); }

void OutpostLevel::createStartingTroops(Value forPlinthInspector) {
  if (!forPlinthInspector.truthy()) return;
  for (const OutpostThreshold& t : outpost_.thresholds) spawnAll(t.groups);
  spawnAll(outpost_.triggerGroups);
}

void OutpostLevel::onLevelStart() {
  if (!outpost_.triggerGroups.empty())
    SetTriggerCallbacks("trigger1", &OutpostLevel::trigger1_onTriggerEnter, nil);
  else if (!outpost_.countsFromLoad)
    define("onUnitDestroyed", &OutpostLevel::onUnitDestroyed);
}

void OutpostLevel::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  for (const OutpostThreshold& t : outpost_.thresholds)
    if (destroyed == t.kills) spawnAll(t.groups);
}

void OutpostLevel::trigger1_onTriggerEnter(UnitHandle unit) {
  if (!unit.attacker()) return;
  spawnAll(outpost_.triggerGroups);
  DisableTrigger("trigger1");
}

}  // namespace bs::levels
