#include "TroopFormationConfig/plinth_pvp/patrol.hpp"

#include "scripting/idioms.hpp"

namespace bs::levels {

namespace {
constexpr const char* kPortrait = "talkingheads/full/guard";
constexpr const char* kWarning = "PA_SpawnReinforcement";
}  // namespace

patrol::patrol() {
  define("QueueAssets", &patrol::QueueAssets);
  define("onDeployStart", &patrol::onDeployStart);
  define("createStartingTroops", &patrol::createStartingTroops);
  define("onLevelStart", &patrol::onLevelStart);
  define("patrol2_onTriggerEnter", &patrol::patrol2_onTriggerEnter);
  define("patrol3_onTriggerEnter", &patrol::patrol3_onTriggerEnter);
  define("patrol4_onTriggerEnter", &patrol::patrol4_onTriggerEnter);
  define("exit_onTriggerEnter", &patrol::exit_onTriggerEnter);
  define("spawnme", &patrol::spawnme);
}

void patrol::QueueAssets() {
  QueueVFX(kWarning);
  QueueVFX("ElderStone_EnergyProp");
  QueueVFX("ElderStone_EnergyPropStones");
}

void patrol::onDeployStart() {
  createStartingTroops(nil);
  for (const char* stone : {"stone1", "stone2", "stone3"}) PlayVFX("ElderStone_EnergyPropStones", stone);
  PlayVFX("ElderStone_EnergyProp", "elderstone");
  ShowDialogDismiss(kPortrait, "TXT_POPDES_PATROL_1");
}

void patrol::createStartingTroops(Value forPlinthInspector) {
  Army = 3;
  if (!forPlinthInspector.truthy()) return;
  for (const char* g : {"spawn1", "spawn2", "spawn3", "spawn4", "spawn4"}) SpawnUnits(g, Army);
}

// The leave callbacks named with the areas are never written, so the areas answer entries only.
void patrol::onLevelStart() {
  SetVictoryBarEnabled(false);
  SetWinnable(false);
  SetTriggerCallbacks("patrol2", &patrol::patrol2_onTriggerEnter, nil);
  SetTriggerCallbacks("patrol3", &patrol::patrol3_onTriggerEnter, nil);
  SetTriggerCallbacks("patrol4", &patrol::patrol4_onTriggerEnter, nil);
  SetTriggerCallbacks("exit", &patrol::exit_onTriggerEnter, nil);
}

void patrol::patrol2_onTriggerEnter(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "patrol2", unit)) return;
  ShowDialogDismiss(kPortrait, "TXT_POPDES_PATROL_3");
}

void patrol::patrol3_onTriggerEnter(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "patrol3", unit)) return;
  ShowDialogDismiss(kPortrait, "TXT_POPDES_PATROL_2");
  SpawnUnits("spawn1", Army);
}

void patrol::patrol4_onTriggerEnter(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "patrol4", unit)) return;
  ShowDialogDismiss(kPortrait, "TXT_POPDES_PATROL_4");
  SpawnUnits("spawn2", Army);
  RespawnUnits("spawn4", Army, nil);
}

void patrol::exit_onTriggerEnter(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "exit", unit)) return;
  SpawnUnits("spawn3", Army);
  RespawnUnits("spawn4", Army, nil);
  for (const char* at : {"impact1", "impact2", "impact3"}) PlayVFX(kWarning, at);
  AddTimer(2, &patrol::spawnme);
  SetWinnable(true);
}

void patrol::spawnme() { SpawnUnits("reinforce1", nil); }

}  // namespace bs::levels
