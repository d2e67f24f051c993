// The reinforcement outpost template and its maps.
#include "TroopFormationConfig/plinth_pvp/outpost.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels {

void checkOutpost(std::string_view name, const Outpost& outpost) {
  checkReleaseCounts(name, "thresholds", outpost.thresholds, "kills", &OutpostThreshold::kills);
}

// The row's fields choose the handlers: `preview` adds the deploy pair, trigger groups add the
// zone callback, and countsFromLoad starts the kill count already here, so defenders lost before
// the level starts count too.
OutpostLevel::OutpostLevel(const Outpost& outpost) : outpost_(outpost) {
  if (outpost_.preview) {
    define(handler::onDeployStart, &OutpostLevel::onDeployStart);
    define(handler::createStartingTroops, &OutpostLevel::createStartingTroops);
  }
  define(handler::onLevelStart, &OutpostLevel::onLevelStart);
  if (!outpost_.triggerGroups.empty())
    define("trigger1_onTriggerEnter", &OutpostLevel::trigger1_onTriggerEnter);
  if (outpost_.countsFromLoad) define(handler::onUnitDestroyed, &OutpostLevel::onUnitDestroyed);
}

void OutpostLevel::spawnAll(const std::vector<std::string>& groups) {
  for (const std::string& g : groups) SpawnUnits(g, nil);
}

void OutpostLevel::onDeployStart() { createStartingTroops(nil); }

void OutpostLevel::createStartingTroops(Value forPlinthInspector) {
  // The deploy phase passes nil and so spawns nothing; a truthy argument brings out all the groups
  // at once, those of the thresholds first.
  if (!forPlinthInspector.truthy()) return;
  for (const OutpostThreshold& t : outpost_.thresholds) spawnAll(t.groups);
  spawnAll(outpost_.triggerGroups);
}

void OutpostLevel::onLevelStart() {
  // A map with trigger groups waits for the zone and gets no kill handler here. Otherwise the
  // count starts now, unless the constructor has already defined the handler.
  if (!outpost_.triggerGroups.empty())
    SetTriggerCallbacks("trigger1", &OutpostLevel::trigger1_onTriggerEnter, nil);
  else if (!outpost_.countsFromLoad)
    define(handler::onUnitDestroyed, &OutpostLevel::onUnitDestroyed);
}

void OutpostLevel::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  // The count rises by one per defender and is compared for equality, so a threshold fires once
  // and one of 0 would never fire. In "B_Outpost1_wide" the second death sends "spawn1" to
  // "spawn4", the third nothing, and the fourth "spawn5" to "spawn7".
  for (const OutpostThreshold& t : outpost_.thresholds)
    if (destroyed == t.kills) spawnAll(t.groups);
}

void OutpostLevel::trigger1_onTriggerEnter(UnitHandle unit) {
  // A defender entering leaves the trigger armed; the first attacker sends the groups and disables
  // it, so later entries do not send them again.
  if (!unit.attacker()) return;
  spawnAll(outpost_.triggerGroups);
  DisableTrigger("trigger1");
}

namespace {

// Both ends are included: spawns(5, 7) gives "spawn5", "spawn6" and "spawn7". If `from` is above
// `to`, the list is empty.
std::vector<std::string> spawns(int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back("spawn" + std::to_string(k));
  return out;
}

// Each row sets either thresholds or trigger groups, not both.
const std::vector<std::pair<std::string, Outpost>>& outposts() {
  static const std::vector<std::pair<std::string, Outpost>> table = {
      {"B_Outpost1_med", {.thresholds = {{1, spawns(1, 3)}}}},
      {"B_Outpost1_sml", {.thresholds = {{2, spawns(1, 3)}}, .countsFromLoad = true}},
      {"B_Outpost1_wide", {.thresholds = {{2, spawns(1, 4)}, {4, spawns(5, 7)}}}},
      {"B_Outpost3_med", {.thresholds = {{2, {"spawn1"}}}, .preview = false}},
      {"B_Outpost3_sml", {.thresholds = {{2, {"spawn1"}}}, .countsFromLoad = true, .preview = false}},
      {"B_Outpost7_med", {.thresholds = {{2, spawns(1, 2)}}}},
      {"B_Outpost7_sml", {.thresholds = {{1, {"spawn2"}}}, .preview = false}},
      {"B_Outpost7_wide", {.thresholds = {{2, spawns(1, 3)}}}},
      {"B_Outpost2_med", {.triggerGroups = spawns(1, 2)}},
      {"B_Outpost8_med", {.triggerGroups = spawns(1, 2)}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> outpostLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, outpost] : outposts()) {
    checkOutpost(name, outpost);
    // The name becomes a LevelName in this call, so the file recorded for the level is this one.
    out.push_back(level<OutpostLevel>(name, outpost));
  }
  return out;
}

}  // namespace bs::levels
