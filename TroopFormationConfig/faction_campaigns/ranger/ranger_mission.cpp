// The ranger missions' shared moves: the warned arrival, the portal glow, the kill counter and its
// total, the preview.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

#include "scripting/idioms.hpp"

namespace bs::levels {

namespace {
// Gives the missions their shared machinery: the constructor registers handlers by name, and each
// arrival becomes two named steps, of which the warning step puts the spawn step on a one-second
// timer. Fallen defenders raise one counter, which the mission's own thresholds and the kill total
// both read. Reaching the total leads by a timer to winnableAgain, which ends with the mission's
// own hook.
constexpr const char* kGlow = "Elderstone_EnergyPropStones";
}  // namespace

// Keeps a reference to the row, not a copy, so the row must outlive the mission.
RangerMission::RangerMission(const RangerMissionParams& params)
    : params_(params),
      Army(params_.army),
      Army1(params_.army1),
      Army2(params_.army2),
      Army3(params_.army3),
      Titan(params_.titan) {
  define(handler::QueueAssets, &RangerMission::QueueAssets);
  define(handler::onUnitDestroyed, &RangerMission::onUnitDestroyed);
  define(handler::createStartingTroops, &RangerMission::createStartingTroops);
  define(params_.finalCallback, &RangerMission::winnableAgain);
}

void RangerMission::QueueAssets() {
  QueueVFX(idioms::kWarningEffect);
  if (params_.queuesGlow) QueueVFX(kGlow);
}

void RangerMission::warn(const std::vector<std::string>& at) { idioms::warn(*this, at); }

void RangerMission::glow(const std::vector<std::string>& at) {
  for (const std::string& l : at) PlayVFX(kGlow, l);
}

Value RangerMission::level(LevelGlobal which) const {
  return idioms::LevelGlobals<Value>{
      .Army = Army, .Army1 = Army1, .Army2 = Army2, .Army3 = Army3, .Titan = Titan}
      .of(which);
}

void RangerMission::spawn(const CampaignSpawn& s) { SpawnUnits(s.group, level(s.level)); }

Function RangerMission::spawnStep(std::string_view name, const std::vector<CampaignSpawn>& groups,
                                  const std::vector<std::string>& glowAfter) {
  // The lists are copied because the step runs after the caller's arguments may be gone; unit
  // levels are looked up only when it runs.
  return step(name, [this, groups, glowAfter] {
    for (const CampaignSpawn& g : groups) spawn(g);
    glow(glowAfter);
  });
}

void RangerMission::warnThen(const std::vector<std::string>& at, const Function& then) {
  warn(at);
  AddTimer(1, then);
}

Function RangerMission::arrival(const RangerArrival& a) {
  // Built first, since the warning step captures it for its timer.
  Function spawn = spawnStep(a.spawnStep, a.groups, a.glowAtSpawn);
  return step(a.warning, [this, at = a.at, glowAt = a.glowAtWarning, spawn] {
    warn(at);
    glow(glowAt);
    AddTimer(1, spawn);
  });
}

void RangerMission::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  onKill();
  // Equality starts the timer once: with a total of 10 the tenth kill does it and the eleventh
  // does not.
  if (destroyed == params_.killTotal) AddTimer(params_.finalDelay, &RangerMission::winnableAgain);
}

void RangerMission::winnableAgain() {
  SetWinnable(true);
  onWinnableAgain();
}

void RangerMission::createStartingTroops(Value forPlinthInspector) {
  if (!forPlinthInspector.truthy()) return;
  for (const CampaignSpawn& s : params_.preview) spawn(s);
}

}  // namespace bs::levels
