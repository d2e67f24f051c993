// A patrol run past glowing elder stones: three patrol areas each speak and may bring enemies once,
// and reaching "exit" brings the last groups and a reinforcement and makes the battle winnable.
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

namespace {

// Binds its handlers by name in the constructor and plays as a chain of one-shot triggers. Fight
// hooks up the four areas, and each callback acts for the first attacker in its area and ignores
// later entries. The exit callback also sets a 2 s timer for the final reinforcement and lifts the
// hold on victory that onLevelStart placed. The spawning steps share Army as their level, except
// the timed one, which passes nil.
class Patrol final : public Level {
 public:
  Patrol();

 private:
  void QueueAssets();
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void patrol2_onTriggerEnter(UnitHandle unit);
  void patrol3_onTriggerEnter(UnitHandle unit);
  void patrol4_onTriggerEnter(UnitHandle unit);
  void exit_onTriggerEnter(UnitHandle unit);
  void spawnme();

  int Army = 3;
};

}  // namespace

Patrol::Patrol() {
  define(handler::QueueAssets, &Patrol::QueueAssets);
  define(handler::onDeployStart, &Patrol::onDeployStart);
  define(handler::createStartingTroops, &Patrol::createStartingTroops);
  define(handler::onLevelStart, &Patrol::onLevelStart);
  define("patrol2_onTriggerEnter", &Patrol::patrol2_onTriggerEnter);
  define("patrol3_onTriggerEnter", &Patrol::patrol3_onTriggerEnter);
  define("patrol4_onTriggerEnter", &Patrol::patrol4_onTriggerEnter);
  define("exit_onTriggerEnter", &Patrol::exit_onTriggerEnter);
  define("spawnme", &Patrol::spawnme);
}

void Patrol::QueueAssets() {
  QueueVFX(idioms::kWarningEffect);
  QueueVFX("ElderStone_EnergyProp");
  QueueVFX("ElderStone_EnergyPropStones");
}

void Patrol::onDeployStart() {
  createStartingTroops(nil);
  for (const char* stone : {"stone1", "stone2", "stone3"}) PlayVFX("ElderStone_EnergyPropStones", stone);
  PlayVFX("ElderStone_EnergyProp", "elderstone");
  ShowDialogDismiss(idioms::kGuardPortrait, "TXT_POPDES_PATROL_1");
}

void Patrol::createStartingTroops(Value forPlinthInspector) {
  // Set before the early return, so the deploy call, which passes nil, still fixes the level that
  // the trigger callbacks use later.
  Army = 3;
  if (!forPlinthInspector.truthy()) return;
  // "spawn4" is listed twice on purpose of count: the preview requests that group two times, five
  // requests in all at level 3.
  for (const char* g : {"spawn1", "spawn2", "spawn3", "spawn4", "spawn4"}) SpawnUnits(g, Army);
}

// The leave callbacks named with the areas are never written, so the areas answer entries only.
void Patrol::onLevelStart() {
  SetVictoryBarEnabled(false);
  // Holds victory back until an attacker reaches "exit"; killing the placed defenders earlier does
  // not win.
  SetWinnable(false);
  SetTriggerCallbacks("patrol2", &Patrol::patrol2_onTriggerEnter, nil);
  SetTriggerCallbacks("patrol3", &Patrol::patrol3_onTriggerEnter, nil);
  SetTriggerCallbacks("patrol4", &Patrol::patrol4_onTriggerEnter, nil);
  SetTriggerCallbacks("exit", &Patrol::exit_onTriggerEnter, nil);
}

void Patrol::patrol2_onTriggerEnter(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "patrol2", unit)) return;
  ShowDialogDismiss(idioms::kGuardPortrait, "TXT_POPDES_PATROL_3");
}

void Patrol::patrol3_onTriggerEnter(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "patrol3", unit)) return;
  ShowDialogDismiss(idioms::kGuardPortrait, "TXT_POPDES_PATROL_2");
  SpawnUnits("spawn1", Army);
}

void Patrol::patrol4_onTriggerEnter(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "patrol4", unit)) return;
  ShowDialogDismiss(idioms::kGuardPortrait, "TXT_POPDES_PATROL_4");
  SpawnUnits("spawn2", Army);
  // "spawn4" is requested here and again at "exit", so an attack that passes both areas asks for
  // it twice.
  RespawnUnits("spawn4", Army, nil);
}

void Patrol::exit_onTriggerEnter(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "exit", unit)) return;
  SpawnUnits("spawn3", Army);
  RespawnUnits("spawn4", Army, nil);
  idioms::warn(*this, {"impact1", "impact2", "impact3"});
  // The group follows the warning effects by 2 s, while victory becomes possible at once, without
  // waiting for it.
  AddTimer(2, &Patrol::spawnme);
  SetWinnable(true);
}

void Patrol::spawnme() { SpawnUnits("reinforce1", nil); }

std::vector<LevelEntry> patrolLevels() { return {level<Patrol>("patrol")}; }

}  // namespace bs::levels
