/*
 * Runs a timed walk through trigger areas, driven by a row that the level refers to but does not
 * own. The constructor binds the handlers by name, deploy shows the effects and the line, and
 * level start sets the clock, blocks winning and arms the areas. Each area then acts through the
 * first-attacker test, and the exit lifts the block on winning.
 */
#include "TroopFormationConfig/campaign/chapter4_8/patrol_run.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {

PatrolRun::PatrolRun(const PatrolRunLevel& row) : row_(row), Army(row.army) {
  define(handler::QueueAssets, &PatrolRun::QueueAssets);
  define(handler::onDeployStart, &PatrolRun::onDeployStart);
  define(handler::createStartingTroops, &PatrolRun::createStartingTroops);
  define(handler::onLevelStart, &PatrolRun::onLevelStart);
  define("patrol2_onTriggerEnter", &PatrolRun::patrol2_onTriggerEnter);
  define("patrol3_onTriggerEnter", &PatrolRun::patrol3_onTriggerEnter);
  define("patrol4_onTriggerEnter", &PatrolRun::patrol4_onTriggerEnter);
  define("exit_onTriggerEnter", &PatrolRun::exit_onTriggerEnter);
  // The same test guards the timer in exit_onTriggerEnter, so spawnme is defined exactly in the
  // levels that schedule it. Keep the two conditions alike.
  if (!row_.exitWarnings.empty()) define("spawnme", &PatrolRun::spawnme);
}

void PatrolRun::QueueAssets() {
  for (const std::string& effect : row_.queued) QueueVFX(effect);
}

void PatrolRun::onDeployStart() {
  createStartingTroops(false);
  for (const EffectAt& e : row_.deployEffects) PlayVFX(e.effect, e.locator);
  ShowDialog(idioms::kGuardPortrait, row_.deployLine);
}

void PatrolRun::createStartingTroops(Value forPlinthInspector) {
  if (!previewing(forPlinthInspector)) return;
  // The default row lists "spawn4" twice and the loop spawns it twice, matching its two requests
  // in the run, at patrol4 and at the exit.
  for (const std::string& group : row_.preview) SpawnUnits(group, Army);
}

void PatrolRun::onLevelStart() {
  idioms::losingClock(*this, 300);
  SetVictoryBarEnabled(false);
  // The field starts without enemies, so the host's victory rule is held off until the exit is
  // reached.
  SetWinnable(false);
  // The leave callbacks are named but never written, so the areas have none.
  SetTriggerCallbacks("patrol2", &PatrolRun::patrol2_onTriggerEnter, nil);
  SetTriggerCallbacks("patrol3", &PatrolRun::patrol3_onTriggerEnter, nil);
  SetTriggerCallbacks("patrol4", &PatrolRun::patrol4_onTriggerEnter, nil);
  SetTriggerCallbacks("exit", &PatrolRun::exit_onTriggerEnter, nil);
}

void PatrolRun::patrol(const char* area, const PatrolArea& what, UnitHandle unit) {
  // `area` must be the name the callback was armed with. In campaign8e_6, the first attacker in
  // "patrol3" brings up TXT_CAMPAIGN8E_6_2 and then "spawn1"; later entries stop here.
  if (!idioms::firstAttackerIn(*this, area, unit)) return;
  if (!what.line.empty()) ShowDialog(idioms::kGuardPortrait, what.line);
  for (const GroupSpawn& s : what.groups) request(s);
}

void PatrolRun::patrol2_onTriggerEnter(UnitHandle unit) { patrol("patrol2", row_.patrol2, unit); }
void PatrolRun::patrol3_onTriggerEnter(UnitHandle unit) { patrol("patrol3", row_.patrol3, unit); }
void PatrolRun::patrol4_onTriggerEnter(UnitHandle unit) { patrol("patrol4", row_.patrol4, unit); }

void PatrolRun::exit_onTriggerEnter(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "exit", unit)) return;
  for (const GroupSpawn& s : row_.exitGroups) request(s);
  if (!row_.exitWarnings.empty()) {
    idioms::warn(*this, row_.exitWarnings);
    AddTimer(2.0, &PatrolRun::spawnme);
  }
  // Winning opens after the last groups are requested; opened sooner, the victory rule could judge
  // a field without them.
  SetWinnable(true);
}

// In campaign7a_6 this brings "reinforce1" at the Army level, 15, since that row sets reinforceAt
// and keeps the default warnings.
void PatrolRun::spawnme() { request(spawn("reinforce1", row_.reinforceAt)); }

namespace {
struct Member {
  const char* name;
  PatrolRunLevel row;
};

const std::vector<Member>& members() {
  // Fields left out take the header's defaults, so campaign8e_6 has to write `.patrol2 = {}` and
  // `.exitWarnings = {}` to be rid of the default line and warnings. The table is static because
  // each PatrolRun keeps a reference to its row.
  static const std::vector<Member> table = {
      {"campaign6b_3", {}},
      {"campaign7a_6",
       {.army = 15,
        .patrol4 = {"", {spawn("spawn2"), spawn("spawn4")}},
        .exitGroups = {spawn("spawn3"), spawn("spawn5")},
        .reinforceAt = LevelGlobal::Army,
        .preview = {"spawn1", "spawn2", "spawn3", "spawn4", "spawn5"}}},
      {"campaign8e_6",
       {.army = 21,
        .queued = {idioms::kWarningEffect, "ElderStone_EnergyProp"},
        .deployEffects = {{"ElderStone_EnergyProp", "elderstone"}, {"ElderStone_EnergyProp", "elderstone2"}},
        .deployLine = "TXT_CAMPAIGN8E_6_1",
        .patrol2 = {},
        .patrol3 = {"TXT_CAMPAIGN8E_6_2", {spawn("spawn1")}},
        .patrol4 = {"TXT_CAMPAIGN8E_6_3", {spawn("spawn2")}},
        .exitGroups = {spawn("spawn4")},
        .exitWarnings = {},
        .preview = {"spawn1", "spawn2", "spawn4"}}},
  };
  return table;
}
}  // namespace

std::vector<LevelEntry> patrolRunLevels() {
  std::vector<LevelEntry> out;
  for (const Member& m : members()) out.push_back(level<PatrolRun>(m.name, std::cref(m.row)));
  return out;
}

}  // namespace bs::levels::ch48
