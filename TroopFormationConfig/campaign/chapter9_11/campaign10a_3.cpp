// Take "Capture1" and hold out: the zone is polled every 3 s until an attacker is found inside, which
// stops every chain of polls and brings "spawn1" at once; "spawn2" comes every 15 s from 10 s, and
// the battle is won 63 s after it began, taken or not, 1 s before its clock ends.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign10a_3 final : public Level {
 public:
  Campaign10a_3() {
    define(handler::onDeployStart, &Campaign10a_3::onDeployStart);
    define(handler::onLevelStart, &Campaign10a_3::onLevelStart);
    define(handler::createStartingTroops, &Campaign10a_3::createStartingTroops);
    define("triggercheck", &Campaign10a_3::triggercheck);
    define("Success", &Campaign10a_3::Success);
    define("wincondition", &Campaign10a_3::wincondition);
    define("enemywave", &Campaign10a_3::enemywave);
    define("Spawnloop", &Campaign10a_3::Spawnloop);
    define("Victory", &Campaign10a_3::Victory);
    define("timeoutWin", &Campaign10a_3::timeoutWin);
    define("removeText", &Campaign10a_3::removeText);
    define("Capture1_onTriggerLeave", &Campaign10a_3::Capture1_onTriggerLeave);
  }

 private:
  void onDeployStart() {
    SpawnUnits("EnemyStart", Army);
    AddTargetCircle("Capture1");
    createStartingTroops(false);
    ShowDialog(idioms::kGuardPortrait, "TXT_KOH_1");
    AddTimer(5, &Campaign10a_3::removeText);
  }

  void onLevelStart() {
    SetTriggerCallbacks("Capture1", nil, &Campaign10a_3::Capture1_onTriggerLeave);
    triggercheck();
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    ShowDialog(idioms::kGuardPortrait, "TXT_KOH_2");
    AddTimer(5, &Campaign10a_3::removeText);
    AddTimer(60, &Campaign10a_3::Victory);
    SetBattleTimeoutTime(64, 0);
    AddTimer(10, &Campaign10a_3::Spawnloop);
  }

  void triggercheck() {
    AttackersZone1 = CountAttackersInTrigger("Capture1") > 0;
    Success();
  }

  void Success() {
    AddTimer(3, &Campaign10a_3::triggercheck);
    Captured1 = AttackersZone1;
    if (!Captured1)
      AddTimer(10, &Campaign10a_3::enemywave);
    else
      wincondition();
  }

  // The capture stops every chain of polls, the one just queued included.
  void wincondition() {
    CancelTimer(&Campaign10a_3::triggercheck);
    SpawnUnits("spawn1", Army);
  }

  void enemywave() { SpawnUnits("spawn1", Army); }

  // Each player unit leaving before the capture starts one more chain of polls.
  void Capture1_onTriggerLeave(UnitHandle unit) {
    if (unit.side() == 0 && !Captured1) AddTimer(3, &Campaign10a_3::triggercheck);
  }

  void Spawnloop() {
    RespawnUnits("spawn2", Army1);
    AddTimer(15, &Campaign10a_3::Spawnloop);
  }

  void Victory() { AddTimer(3, &Campaign10a_3::timeoutWin); }
  void timeoutWin() { Win(); }
  void removeText() { HideDialog(); }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("EnemyStart", Army);
    SpawnUnits("spawn1", Army);
    for (int i = 0; i < 3; ++i) RespawnUnits("spawn1", Army);
    SpawnUnits("spawn2", Army1);
  }

  int Army = 23;
  int Army1 = 23;
  bool AttackersZone1 = false;
  bool Captured1 = false;
};

}  // namespace

std::vector<LevelEntry> campaign10a_3Levels() { return {level<Campaign10a_3>("campaign10a_3")}; }

}  // namespace bs::levels::ch911
