// campaign10b_5: the leader's last march. The leader stands held until the first attacker leaves
// "trigger1"; he then marches to "titandie" with an ambush behind him, his passage through "trigger2"
// brings two more groups, and at "titandie" he dies a second after an effect marks the spot.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {

namespace {

// Chains trigger areas so that the leader's own walk sets off the later stages of the battle.
// Deploy places the troops, onLevelStart attaches the area handlers and holds the leader, and the
// first move order starts him towards his end. The spawn name "Leader" links the stages, since the
// order, the area checks and the final lookup all use it. The level keeps no counters and leaves
// the victory rule to the host.
class Campaign10b_5 final : public Level {
 public:
  Campaign10b_5() {
    define(handler::QueueAssets, &Campaign10b_5::QueueAssets);
    define(handler::onDeployStart, &Campaign10b_5::onDeployStart);
    define(handler::onLevelStart, &Campaign10b_5::onLevelStart);
    define(handler::createStartingTroops, &Campaign10b_5::createStartingTroops);
    define("trigger1_onTriggerLeave", &Campaign10b_5::trigger1_onTriggerLeave);
    define("trigger2_onTriggerEnter", &Campaign10b_5::trigger2_onTriggerEnter);
    define("trigger2_onTriggerLeave", &Campaign10b_5::trigger2_onTriggerLeave);
    define("titandie_onTriggerEnter", &Campaign10b_5::titandie_onTriggerEnter);
  }

 private:
  // Queues the effect that titandie_onTriggerEnter plays later, so the two names must stay the
  // same.
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }

  void onDeployStart() {
    SpawnUnits("Enemy", Army3);
    createStartingTroops(false);
  }

  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("Leader", Leader);
    if (!forPlinthInspector) return;
    SpawnUnits("Leader", Leader);
    SpawnUnits("behind", Army2);
    SpawnUnits("party", Army2);
    SpawnUnits("party2", Army1);
    SpawnUnits("Enemy", Army3);
  }

  void onLevelStart() {
    // The enter slot is nil because the march begins when a unit leaves this area, not when it
    // arrives.
    SetTriggerCallbacks("trigger1", nil, &Campaign10b_5::trigger1_onTriggerLeave);
    SetTriggerCallbacks("trigger2", &Campaign10b_5::trigger2_onTriggerEnter,
                        &Campaign10b_5::trigger2_onTriggerLeave);
    SetTriggerCallbacks("titandie", &Campaign10b_5::titandie_onTriggerEnter);
    for (UnitHandle u : GetUnits("*", "Leader", 1)) {
      SetUnitStandGuard(u, true);
      SetCanGrowAwareness("Leader", false);
    }
  }

  void trigger1_onTriggerLeave(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "trigger1", unit)) return;
    GiveNamedUnitMoveOrder("Leader", "titandie");
    // The ambush waits 2.5 s after the order, so the leader is given his destination before the
    // group spawns.
    AddTimer(2.5, &Campaign10b_5::backambush);
  }
  void backambush() { SpawnUnits("behind", Army2); }

  void trigger2_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() == "Leader") SpawnUnits("party", Army2);
  }
  void trigger2_onTriggerLeave(UnitHandle unit) {
    DisableTrigger("trigger2");
    if (unit.spawnId() == "Leader") SpawnUnits("party2", Army1);
  }

  void titandie_onTriggerEnter(UnitHandle unit) {
    // Other units are turned away before the area is disabled, so it remains armed until the
    // leader gets there.
    if (unit.spawnId() != "Leader") return;
    // The one-second delay lets the effect start before he is removed.
    AddTimer(1, &Campaign10b_5::titandies);
    PlayVFX("PA_SpawnReinforcement", "death");
    DisableTrigger("titandie");
  }
  void titandies() {
    for (UnitHandle u : GetUnits("Leader", "*", 1)) {
      KillUnit(u, true);
      // Hiding follows the kill because it acts on a unit that is already dead.
      HideDeadUnit(u);
    }
  }

  double Leader = 38, Army1 = 24, Army2 = 24, Army3 = 24;
};

}  // namespace

// The class lives in an unnamed namespace, so other files reach the level through this function.
std::vector<LevelEntry> campaign10b_5Levels() { return {level<Campaign10b_5>("campaign10b_5")}; }

}  // namespace bs::levels::ch911
