// Enemy fireball volleys every 60 s until an attacker takes "fireballtrigger"; then the player's own
// fireball rain falls while attackers are counted in "defense" (every call that finds it so starts a
// chain of its own), and 10 s after the control point the victory rule and the last group come.
#include <string>

#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

// Two fireball systems share the same five target points, and firewall decides which may run.
// While it is true the enemy volley repeats; taking "fireballtrigger" clears it, binds the defence
// area and starts the countdown to the final group. From then on placement, raised and lowered by
// the area's enter and leave handlers, decides whether the player's rain continues.
class Campaign9d_4 final : public Level {
 public:
  Campaign9d_4() {
    define(handler::QueueAssets, &Campaign9d_4::QueueAssets);
    define(handler::onDeployStart, &Campaign9d_4::onDeployStart);
    define(handler::onLevelStart, &Campaign9d_4::onLevelStart);
    define(handler::createStartingTroops, &Campaign9d_4::createStartingTroops);
    define("fireballtrigger_onTriggerEnter", &Campaign9d_4::fireballtrigger_onTriggerEnter);
    define("final_trigger_onTriggerEnter", &Campaign9d_4::final_trigger_onTriggerEnter);
    define("defense_onTriggerEnter", &Campaign9d_4::defense_onTriggerEnter);
    define("defense_onTriggerLeave", &Campaign9d_4::defense_onTriggerLeave);
    define("raininghell1", &Campaign9d_4::raininghell1);
    define("raininghell2", &Campaign9d_4::raininghell2);
    define("raininghell3", &Campaign9d_4::raininghell3);
    define("raininghell4", &Campaign9d_4::raininghell4);
    define("raininghell5", &Campaign9d_4::raininghell5);
    define("raininghell", &Campaign9d_4::raininghell);
    define("mandef", &Campaign9d_4::mandef);
    define("FinalSpawn", &Campaign9d_4::FinalSpawn);
  }

 private:
  void QueueAssets() { QueueVFX("ElderStone_EnergyPropStones"); }

  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    PlayVFX("ElderStone_EnergyPropStones", "trigger3");
    PlayVFX("ElderStone_EnergyPropStones", "trigger4");
    SetTriggerCallbacks("fireballtrigger", &Campaign9d_4::fireballtrigger_onTriggerEnter, nil);
    SetTriggerCallbacks("final_trigger", &Campaign9d_4::final_trigger_onTriggerEnter, nil);
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMP9D4_INTRO");
    // Killing the "Enemy" group must not win yet; FinalSpawn restores the rule.
    SetWinnable(false);
  }

  void onLevelStart() { AddTimer(6, &Campaign9d_4::raininghell1); }

  // The enemy volley: five fireballs at one moment, again 60 s later while the wall holds.
  void raininghell1() {
    // Only this first link tests firewall, so a volley that has begun casts all five. With volleys
    // at 6 and 66 s and the control point taken at 70 s, the run at 126 s returns here and ends
    // the chain.
    if (!firewall) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMP9D4_WARNING");
    enemyFireball("fireball1");
    raininghell2();
  }
  void raininghell2() {
    enemyFireball("fireball2");
    raininghell3();
  }
  void raininghell3() {
    enemyFireball("fireball3");
    raininghell4();
  }
  void raininghell4() {
    enemyFireball("fireball4");
    raininghell5();
  }
  void raininghell5() {
    enemyFireball("fireball5");
    // Re-arms from the last link, so one timer is pending per volley rather than one per fireball.
    AddTimer(60, &Campaign9d_4::raininghell1);
  }
  void enemyFireball(const char* at) { CastSpell("Fireball", SpellLevel, at, 1); }

  void fireballtrigger_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // Must be cleared before rain can fall, since raininghell returns while it is true.
    firewall = false;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMP9D4_CONTROL");
    SetTriggerCallbacks("final_trigger", &Campaign9d_4::final_trigger_onTriggerEnter, nil);
    // The area is bound only now, so placement stays 0 until the control point has been taken.
    SetTriggerCallbacks("defense", &Campaign9d_4::defense_onTriggerEnter,
                        &Campaign9d_4::defense_onTriggerLeave);
    AddTargetCircle("defense");
    AddTimer(10, &Campaign9d_4::FinalSpawn);
    // Keeps later attackers from repeating the dialog and scheduling FinalSpawn again.
    DisableTrigger("fireballtrigger");
  }

  // Reacts to defenders, unlike the other areas. It is bound from the deploy phase, but the rain
  // it asks for starts only if firewall is down and an attacker is counted in "defense".
  void final_trigger_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    DisableTrigger("final_trigger");
    raininghell();
  }

  void defense_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // Counted before the call below, because raininghell returns when placement is under 1 and the
    // first entry would start nothing.
    ++placement;
    raininghell();
    print(placement);
  }

  void defense_onTriggerLeave(UnitHandle unit) {
    if (!unit.attacker()) return;
    --placement;
    // With attackers left inside, a departure also starts a chain: going from 2 to 1 adds one,
    // while going from 1 to 0 adds none and brings the mandef reminder instead.
    raininghell();
    mandef();
    print(placement);
  }

  void mandef() {
    if (placement == 0) ShowDialog(idioms::kGuardPortrait, "TXT_CAMP9D4_MANDEF");
  }

  // The player's rain: each chain ends at its first run that finds the defence area empty.
  void raininghell() {
    // The test is made when the timer fires. If the area empties and is entered again within that
    // 1 to 3 s wait, the old chain goes on beside the new one.
    if (firewall || placement < 1) return;
    // Picks one of "fireball1" to "fireball5" and casts for side 0, the player; the enemy volley
    // passes 1.
    CastSpell("Fireball", SpellLevel, "fireball" + std::to_string(random(1, 5)), 0);
    AddTimer(random(1, 3), &Campaign9d_4::raininghell);
  }

  // Runs 10 s after the control point is taken; from here on beating the enemy can win.
  void FinalSpawn() {
    SetWinnable(true);
    SpawnUnits("spawn1", Army1);
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn1", Army1);
    SpawnUnits("Enemy", Army);
  }

  // Sets the strength of both the enemy volley and the player's rain, so a change affects the two
  // together.
  int SpellLevel = 16;
  bool firewall = true;
  int placement = 0;
  int Army = 23;
  int Army1 = 23;
};

}  // namespace

std::vector<LevelEntry> campaign9d_4Levels() { return {level<Campaign9d_4>("campaign9d_4")}; }

}  // namespace bs::levels::ch911
