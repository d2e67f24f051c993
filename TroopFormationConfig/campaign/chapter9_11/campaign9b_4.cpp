// An allied group to be reached alive: a death in "def_1" before an attacker enters
// "friend_trigger" loses at once; once met it joins the player, enemy waves follow at counts of
// enemy deaths, and the tenth restores the victory rule.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign9b_4 final : public Level {
 public:
  Campaign9b_4() {
    define(handler::onDeployStart, &Campaign9b_4::onDeployStart);
    define(handler::onLevelStart, &Campaign9b_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign9b_4::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign9b_4::createStartingTroops);
    define("onTriggerEnter_trigger_friend_trigger", &Campaign9b_4::onTriggerEnter_trigger_friend_trigger);
    define("SetupVictoryBar", &Campaign9b_4::SetupVictoryBar);
  }

 private:
  void onDeployStart() {
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN9B4_START");
    createStartingTroops(false);
  }

  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("def_1", Army);
    RespawnUnits("story_spawn", Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("story_spawn", Army);
    for (const char* wave : {"wave1", "wave2", "wave3"}) RespawnUnits(wave, Army);
  }

  void onLevelStart() {
    SetTriggerCallbacks("friend_trigger", &Campaign9b_4::onTriggerEnter_trigger_friend_trigger, nil);
    SetEnemyPlayers(2, 1);
    SetAlliedPlayers(2, 0);
    SetWinnable(false);
    SetVictoryBarEnabled(false);
  }

  // The meeting line is requested once for every unit that joins.
  void onTriggerEnter_trigger_friend_trigger(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "friend_trigger", unit)) return;
    side_switch = true;
    for (UnitHandle u : GetUnits("*def_1*")) {
      SwitchSideToPlayer(u);
      ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN9B4_1");
    }
  }

  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double m : {3.0 / 9, 6.0 / 9, 1.0}) AddVictoryBarMarker(m);
  }

  void onUnitDestroyed(UnitHandle unit) {
    const bool enemy = unit.defender();
    if (enemy) ++unit_destroyed;
    if (!side_switch && unit.spawnId() == "def_1") Lose();
    if (!enemy || unit_destroyed < 4) return;
    SetupVictoryBar();
    SpawnUnits("wave1", Army);
    if (unit_destroyed == 7) {
      SpawnUnits("wave2", Army);
      ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN9B4_FINAL");
    } else if (unit_destroyed == 10) {
      SpawnUnits("wave3", Army);
      SetWinnable(true);
    }
  }

  bool side_switch = false;
  int unit_destroyed = 0;
  int Army = 22;
};

}  // namespace

std::vector<LevelEntry> campaign9b_4Levels() { return {level<Campaign9b_4>("campaign9b_4")}; }

}  // namespace bs::levels::ch911
