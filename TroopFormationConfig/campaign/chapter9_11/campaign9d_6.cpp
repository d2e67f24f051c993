// Two capture zones under a terror storm: until both are taken, Terror strikes one of three places
// every 1 to 5 s and the skeletons are raised every 60 s from the deploy phase, the sixth raising
// losing the battle. A zone is taken when an attacker is still inside 1 s after an attacker entered.
// Both taken: the final group, then after a warning the titan. The host's rule is never suspended.
#include <string>

#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign9d_6 final : public Level {
 public:
  Campaign9d_6() {
    define(handler::QueueAssets, &Campaign9d_6::QueueAssets);
    define(handler::onDeployStart, &Campaign9d_6::onDeployStart);
    define(handler::createStartingTroops, &Campaign9d_6::createStartingTroops);
    define("capturezone_1_onTriggerEnter", &Campaign9d_6::capturezone_1_onTriggerEnter);
    define("capturezone_2_onTriggerEnter", &Campaign9d_6::capturezone_2_onTriggerEnter);
    define("spawntrigger_onTriggerEnter", &Campaign9d_6::spawntrigger_onTriggerEnter);
    define("spawn_skele", &Campaign9d_6::spawn_skele);
    define("check_win", &Campaign9d_6::check_win);
    define("terror", &Campaign9d_6::terror);
    define("triggercheck1", &Campaign9d_6::triggercheck1);
    define("success1", &Campaign9d_6::success1);
    define("triggercheck2", &Campaign9d_6::triggercheck2);
    define("success2", &Campaign9d_6::success2);
    define("WinGame", &Campaign9d_6::WinGame);
    define("finalspawn", &Campaign9d_6::finalspawn);
    define("SpawnTitanUnit", &Campaign9d_6::SpawnTitanUnit);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    AddTargetCircle("capturezone_1");
    AddTargetCircle("capturezone_2");
    SetTriggerCallbacks("capturezone_1", &Campaign9d_6::capturezone_1_onTriggerEnter, nil);
    SetTriggerCallbacks("capturezone_2", &Campaign9d_6::capturezone_2_onTriggerEnter, nil);
    SetTriggerCallbacks("spawntrigger", &Campaign9d_6::spawntrigger_onTriggerEnter, nil);
    createStartingTroops(false);
    spawn_skele();
    terror();
  }

  bool bothTaken() const { return capture_one && capture_two; }

  void spawn_skele() {
    if (bothTaken()) return;
    ++lose_count;
    RespawnUnits("spawn1", Army3);
    AddTimer(60, &Campaign9d_6::spawn_skele);
    check_win();
  }

  void check_win() {
    if (lose_count >= 6) Lose();
  }

  void terror() {
    if (bothTaken()) return;
    CastSpell("Terror", 8, "terror" + std::to_string(random(1, 3)), 3);
    AddTimer(random(1, 5), &Campaign9d_6::terror);
  }

  // Every attacker entry into an untaken zone schedules its own check 1 s later.
  void capturezone_1_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker() && !capture_one) AddTimer(1, &Campaign9d_6::triggercheck1);
  }
  void capturezone_2_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker() && !capture_two) AddTimer(1, &Campaign9d_6::triggercheck2);
  }

  void triggercheck1() {
    if (capture_one) return;
    AttackersZone1 = CountAttackersInTrigger("capturezone_1") > 0;
    success1();
  }
  void triggercheck2() {
    if (capture_two) return;
    AttackersZone2 = CountAttackersInTrigger("capturezone_2") > 0;
    success2();
  }

  void success1() {
    if (!AttackersZone1) return;
    capture_one = true;
    AddTimer(1, &Campaign9d_6::triggercheck1);
    WinGame();
  }
  void success2() {
    if (!AttackersZone2) return;
    capture_two = true;
    AddTimer(1, &Campaign9d_6::triggercheck2);
    WinGame();
  }

  void WinGame() {
    if (bothTaken()) finalspawn();
  }

  void finalspawn() {
    DisableTrigger("spawntrigger");
    SpawnUnits("finalspawn", Army1);
    PlayVFX(idioms::kWarningEffect, "titan");
    AddTimer(1, &Campaign9d_6::SpawnTitanUnit);
  }

  void SpawnTitanUnit() {
    SpawnUnits("finaltitan", Titan);
    SetWinnable(true);
  }

  void spawntrigger_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) SpawnUnits("finalspawn", Army1);
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("finalspawn", Army1);
    SpawnUnits("finaltitan", Titan);
    for (int i = 0; i < 5; ++i) RespawnUnits("spawn1", Army3);
  }

  bool capture_one = false;
  bool capture_two = false;
  bool AttackersZone1 = false;
  bool AttackersZone2 = false;
  int lose_count = 0;
  int Army = 24;
  int Army1 = 24;
  int Army3 = 24;
  int Titan = 34;
};

}  // namespace

std::vector<LevelEntry> campaign9d_6Levels() { return {level<Campaign9d_6>("campaign9d_6")}; }

}  // namespace bs::levels::ch911
