// A frozen leader, crew and camp woken group by group by the areas the player's units reach; the
// enemy's spells stay off until "reinforcements", "attack" or "surprise", and the 10th defender death
// wins 3 s later.
#include "TroopFormationConfig/campaign/chapter9_11/frozen_camp.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/leader_marking.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {
namespace {

// Holds three groups, the leader, his crew and the camp, frozen from the start of the battle and
// thaws them on timers whose delays depend on the area entered. The four area handlers share no
// flags; they coordinate by disabling triggers, their own or another's. The awareness methods each
// thaw one group, so a handler sets its order of waking by the delays it queues. Apart from this,
// onUnitDestroyed counts defenders towards the win.
class Campaign10b_2 final : public Level {
 public:
  Campaign10b_2() {
    define(handler::onDeployStart, &Campaign10b_2::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign10b_2::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign10b_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10b_2::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10b_2::createStartingTroops);
    define("Standstillcamp", &Campaign10b_2::Standstillcamp);
    define("Standstillleader", &Campaign10b_2::Standstillleader);
    define("awarenessleader", &Campaign10b_2::awarenessleader);
    define("awarenesscamp", &Campaign10b_2::awarenesscamp);
    define("awarenesscrew", &Campaign10b_2::awarenesscrew);
    define("YouWin", &Campaign10b_2::YouWin);
    define("swamp_onTriggerEnter", &Campaign10b_2::swamp_onTriggerEnter);
    define("surprise_onTriggerEnter", &Campaign10b_2::surprise_onTriggerEnter);
    define("reinforcements_onTriggerEnter", &Campaign10b_2::reinforcements_onTriggerEnter);
    define("attack_onTriggerEnter", &Campaign10b_2::attack_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SpawnUnits("Leader", Leader);
    SpawnUnits("crew", Army);
    SpawnUnits("camp", Army1);
    markLeaderAtDeploy(*this);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10B_2_2");
  }

  void onLevelStart() {
    SetTriggerCallbacks("swamp", &Campaign10b_2::swamp_onTriggerEnter, nil);
    SetTriggerCallbacks("surprise", &Campaign10b_2::surprise_onTriggerEnter, nil);
    SetTriggerCallbacks("reinforcements", &Campaign10b_2::reinforcements_onTriggerEnter, nil);
    SetTriggerCallbacks("attack", &Campaign10b_2::attack_onTriggerEnter, nil);
    // The host's rule is never turned back on in this level, so the battle is won through YouWin.
    SetWinnable(false);
    AddTimer(0, &Campaign10b_2::Standstillcamp);
    AddTimer(0, &Campaign10b_2::Standstillleader);
    SetVictoryBarType("ASSASSINATION");
    DisableAiSpells();
    markLeaderAtStart(*this);
  }

  void Standstillcamp() { setFrozen(*this, "camp", true); }
  // The crew is frozen together with the leader but thawed by a method of its own, which lets the
  // handlers wake it before him.
  void Standstillleader() {
    setFrozen(*this, "Leader", true);
    setFrozen(*this, "crew", true);
  }
  void awarenessleader() { setFrozen(*this, "Leader", false); }
  void awarenesscamp() { setFrozen(*this, "camp", false); }
  void awarenesscrew() { setFrozen(*this, "crew", false); }

  void reinforcements_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10B_2_3");
    DisableTrigger("reinforcements");
    // This area and "swamp" both wake the camp, so whichever comes first disables the other.
    DisableTrigger("swamp");
    EnableAiSpells();
    // The groups wake in steps: the crew at 0 s, the camp at 2 s and the leader at 7 s.
    AddTimer(7, &Campaign10b_2::awarenessleader);
    AddTimer(2, &Campaign10b_2::awarenesscamp);
    AddTimer(0, &Campaign10b_2::awarenesscrew);
  }

  void attack_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    EnableAiSpells();
    DisableTrigger("attack");
    // The same delays for crew and leader as in "reinforcements", but the camp is left as it is,
    // since this area has no part in waking it.
    AddTimer(7, &Campaign10b_2::awarenessleader);
    AddTimer(0, &Campaign10b_2::awarenesscrew);
  }

  void swamp_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "swamp", unit)) return;
    // Going through the swamp first gives up the "reinforcements" area, and with it that area's
    // dialog, its spell release and its waking of the leader and crew. Those then depend on
    // "attack" or "surprise".
    DisableTrigger("reinforcements");
    AddTimer(0, &Campaign10b_2::awarenesscamp);
  }

  void surprise_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog("talkingheads/full/rouge", "TXT_CAMPAIGN10B_2_4");
    DisableTrigger("surprise");
    // The order is given while the leader may still be frozen; his thaw is queued for 4 s later, 3
    // s after the crew's.
    GiveNamedUnitMoveOrder("Leader", "attack2");
    EnableAiSpells();
    AddTimer(1, &Campaign10b_2::awarenesscrew);
    AddTimer(4, &Campaign10b_2::awarenessleader);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // Testing for equality queues the win once, although deaths go on being counted during the 3 s
    // wait.
    if (destroyed == 10) AddTimer(3, &Campaign10b_2::YouWin);
  }

  void YouWin() { Win(); }

  void createStartingTroops(Value forPlinthInspector) {
    // The deploy call passes false and must stop here, because onDeployStart then spawns the same
    // three groups itself.
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Leader", Leader);
    SpawnUnits("crew", Army);
    SpawnUnits("camp", Army1);
  }

  int Leader = 33;
  int Army = 24;
  int Army1 = 24;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign10b_2Levels() { return {level<Campaign10b_2>("campaign10b_2")}; }

}  // namespace bs::levels::ch911
