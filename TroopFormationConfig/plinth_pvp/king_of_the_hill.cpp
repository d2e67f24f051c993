// The zone-mode template and its two maps.
#include "TroopFormationConfig/plinth_pvp/king_of_the_hill.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {

// The mode is fixed at construction and decides which handlers exist: the attacker-death handler,
// which pauses the display timer, is defined only for holdFromFight.
KingOfTheHill::KingOfTheHill(const ZoneMode& mode) : mode_(mode) {
  define(handler::onDeployStart, &KingOfTheHill::onDeployStart);
  define(handler::createStartingTroops, &KingOfTheHill::createStartingTroops);
  define(handler::onLevelStart, &KingOfTheHill::onLevelStart);
  define("triggercheck", &KingOfTheHill::triggercheck);
  define("Success", &KingOfTheHill::Success);
  define("Capture1_onTriggerLeave", &KingOfTheHill::Capture1_onTriggerLeave);
  define("enemywave", &KingOfTheHill::enemywave);
  define("wincondition", &KingOfTheHill::wincondition);
  define("Spawnloop", &KingOfTheHill::Spawnloop);
  define("Victory", &KingOfTheHill::Victory);
  if (mode_.holdFromFight) {
    define(handler::onAttackerDestroyed, &KingOfTheHill::onAttackerDestroyed);
    define("timeoutWin", &KingOfTheHill::timeoutWin);
    define("removeText", &KingOfTheHill::removeText);
  }
}

void KingOfTheHill::onDeployStart() {
  if (mode_.holdFromFight) AddTargetCircle("Capture1");
  // nil is not truthy, so this call places nothing.
  createStartingTroops(nil);
  ShowDialog(idioms::kGuardPortrait, "TXT_KOH_1");
  if (mode_.holdFromFight) AddTimer(5, &KingOfTheHill::removeText);
}

void KingOfTheHill::createStartingTroops(Value forPlinthInspector) {
  if (!forPlinthInspector.truthy()) return;
  if (!mode_.holdFromFight) {
    SpawnUnits("spawn1", mode_.spawn1Level);
    SpawnUnits("spawn2", mode_.spawn2Level);
    return;
  }
  // The hold form shows three "spawn2" and two "spawn1" groups, the other form one of each at the
  // mode's levels.
  for (int k = 0; k < 3; ++k) SpawnUnits("spawn2", nil);
  for (int k = 0; k < 2; ++k) SpawnUnits("spawn1", nil);
}

// The enter callback is named but never written, so only leaving the zone calls the level.
void KingOfTheHill::onLevelStart() {
  SetTriggerCallbacks("Capture1", nil, &KingOfTheHill::Capture1_onTriggerLeave);
  // The first poll runs at once, so an attacker already in the zone captures it without a wait.
  triggercheck();
  SetWinnable(false);
  SetVictoryBarEnabled(false);
  // The other form leaves here, because its hold starts from wincondition() at the capture.
  if (!mode_.holdFromFight) return;
  ShowDialog(idioms::kGuardPortrait, "TXT_KOH_2");
  AddTimer(5, &KingOfTheHill::removeText);
  startHold();
}

// The times depend on each other: Victory comes at 60 s and wins 3 s later, at 63 s, just inside
// the 64 s clock. A longer hold needs a longer clock. The stream comes at 10, 30 and 50 s of the
// hold.
void KingOfTheHill::startHold() {
  AddTimer(60, &KingOfTheHill::Victory);
  SetBattleTimeoutTime(64, 0);
  AddTimer(10, &KingOfTheHill::Spawnloop);
}

void KingOfTheHill::triggercheck() {
  AttackersZone1 = CountAttackersInTrigger("Capture1") > 0;
  Success();
}

void KingOfTheHill::Success() {
  // The next poll is queued before the zone is judged, so that wincondition() can cancel it.
  // Queued afterwards, it would outlive the capture and start the hold again.
  AddTimer(3, &KingOfTheHill::triggercheck);
  Captured1 = AttackersZone1;
  // Polls that fail at 0, 3 and 6 s send waves at 10, 13 and 16 s. A capture cancels the poll but
  // not the waves already queued.
  if (!Captured1)
    AddTimer(10, &KingOfTheHill::enemywave);
  else
    wincondition();
}

void KingOfTheHill::Capture1_onTriggerLeave(UnitHandle unit) {
  // After the capture a leaving attacker queues no poll, and the hold timer runs on even if the
  // zone empties.
  if (unit.attacker() && !Captured1) AddTimer(3, &KingOfTheHill::triggercheck);
}

void KingOfTheHill::enemywave() { SpawnUnits("spawn1", mode_.spawn1Level); }

void KingOfTheHill::wincondition() {
  CancelTimer(&KingOfTheHill::triggercheck);
  // In this form onLevelStart() starts the hold itself, so a capture only adds one more "spawn1"
  // group.
  if (mode_.holdFromFight) {
    SpawnUnits("spawn1", nil);
    return;
  }
  ShowDialog(idioms::kGuardPortrait, "TXT_KOH_2");
  SpawnUnits("spawn1", mode_.spawn1Level);
  startHold();
}

void KingOfTheHill::Spawnloop() {
  RespawnUnits("spawn2", mode_.spawn2Level, nil);
  AddTimer(20, &KingOfTheHill::Spawnloop);
}

void KingOfTheHill::Victory() {
  if (mode_.holdFromFight)
    AddTimer(3, &KingOfTheHill::timeoutWin);
  else
    AddTimer(3, Win);
}

void KingOfTheHill::timeoutWin() { Win(); }
void KingOfTheHill::removeText() { HideDialog(); }
void KingOfTheHill::onAttackerDestroyed() { PauseDisplayTimer(true); }

namespace {

const std::vector<std::pair<const char*, ZoneMode>>& modes() {
  static const std::vector<std::pair<const char*, ZoneMode>> table = {
      {"king of the hill", {.spawn1Level = Value(5), .spawn2Level = Value(6)}},
      {"kohpve_cl4", {.holdFromFight = true}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> kingOfTheHillLevels() {
  std::vector<LevelEntry> out;
  // The maker keeps its own copy of the mode, unlike a row passed through std::cref.
  for (const auto& [name, mode] : modes()) out.push_back(level<KingOfTheHill>(name, mode));
  return out;
}

}  // namespace bs::levels
