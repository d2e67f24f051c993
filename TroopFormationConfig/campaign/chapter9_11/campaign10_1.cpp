// campaign10_1: a staged arrival during deploy (an allied group and an ambush, each behind a warning,
// with an elder-stone glow around each arrival), the ally joining the player at Fight, a trap and kill
// thresholds for three more ambushes, and a target circle whose reaching makes the battle winnable.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

// Runs the battle as two chains, one of timers and one of kills. During deploy, story starts a run
// of one-shot timers in which each step sets the next, ending in startgame, which switches the HUD
// back on. Once the level starts, onUnitDestroyed counts fallen defenders and moves the battle on
// at fixed counts. The tenth kill arms the circle, and an attacker entering it leads to winner.
constexpr const char* kGlow = "ElderStone_EnergyPropStones";

class Campaign10_1 final : public Level {
 public:
  Campaign10_1() {
    define(handler::QueueAssets, &Campaign10_1::QueueAssets);
    define(handler::onDeployStart, &Campaign10_1::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign10_1::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign10_1::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10_1::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10_1::createStartingTroops);
    define("trap1_onTriggerEnter", &Campaign10_1::trap1_onTriggerEnter);
    define("circletrap_onTriggerEnter", &Campaign10_1::circletrap_onTriggerEnter);
  }

 private:
  void QueueAssets() {
    QueueVFX("PA_SpawnReinforcement");
    QueueVFX(kGlow);
  }

  void onDeployStart() {
    campaign::heldBackOpening(*this, &Campaign10_1::createStartingTroops, &Campaign10_1::story,
                              kFourSwitches);
    PlayVFX(kGlow, "glow");
    // The ally is meant to arrive harmless and allied; the group only spawns 6.2 s later, so this
    // finds no unit and changes nothing.
    for (UnitHandle u : GetUnits("easyarmy", "*", 2)) {
      DisableAttackDamage(u);
      SetAlliedPlayers(2, 0);
    }
  }

  // Only the preview gets past the first line; in battle these groups come from the timers, the
  // trap and the kill count.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("easyarmy", Army2);
    SpawnUnits("ambush1", Army1);
    SpawnUnits("ambush2", Army1);
    SpawnUnits("ambush3", Army);
    SpawnUnits("ambush4", Army);
  }

  // Counted from this call, easyarmy spawns at 5 + 1 = 6 s, ambush1 at 10 s, and startgame runs at
  // 12 s. Lengthening one step delays all that follow.
  void story() {
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_1_1");
    AddTimer(5, &Campaign10_1::enter);
  }
  void enter() {
    idioms::warn(*this, {"arrival"});
    AddTimer(1, &Campaign10_1::enter1);
  }
  void enter1() {
    SpawnUnits("easyarmy", Army2);
    StopVFX(kGlow, "glow");
    AddTimer(2, &Campaign10_1::enter2);
  }
  void enter2() {
    PlayVFX(kGlow, "glow");
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_1_2");
    AddTimer(1, &Campaign10_1::enter3);
  }
  void enter3() {
    idioms::warn(*this, {"arrival2", "arrival3"});
    AddTimer(1, &Campaign10_1::enter4);
  }
  void enter4() {
    SpawnUnits("ambush1", Army1);
    StopVFX(kGlow, "glow");
    AddTimer(2, &Campaign10_1::startgame);
  }
  void startgame() {
    campaign::setHud(*this, kFourSwitches, true);
    SetVictoryBarFill(0);
  }

  void onCameraAnimationFinish(const std::string& name) {
    // This is a plain string comparison, so the asterisk must be part of the name received; it
    // matches nothing else.
    if (name == "CAMERA_INTRO*") AddTimer(0.1, &Campaign10_1::framecamera);
  }
  void framecamera() {
    FrameCamera("arrival");
    AddTimer(7, ReturnCamera);
  }

  void onLevelStart() {
    SetTriggerCallbacks("trap1", &Campaign10_1::trap1_onTriggerEnter);
    SetTriggerCallbacks("trap2", &Campaign10_1::trap2_onTriggerEnter);
    // The group must be looked up under player 2 before SwitchSide moves it to side 0, where it
    // fights for the player with its damage enabled.
    for (UnitHandle u : GetUnits("easyarmy", "*", 2)) {
      SwitchSide(u, 0);
      EnableAttackDamage(u);
    }
  }

  void trap1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_1_3");
    SpawnUnits("ambush2", Army1);
    // Makes the trap a one-off; otherwise the next attacker to enter would spawn ambush2 again.
    DisableTrigger("trap1");
  }
  void trap2_onTriggerEnter(UnitHandle) {}

  // The count rises by one per fallen defender, so it can't skip a stage, and testing for equality
  // runs each stage once. The fifth kill, for example, changes nothing but the count.
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 4) {
      SpawnUnits("ambush4", Army);
      SetVictoryBarFill(0.3);
    } else if (destroyed == 6) {
      newWave();
      SetVictoryBarFill(0.6);
    } else if (destroyed == 10) {
      SetVictoryBarFill(0.9);
      AddTimer(0.1, &Campaign10_1::circleenter);
      // Attached at the tenth kill and not in onLevelStart with the traps, so that the circle
      // belongs to the last stage.
      SetTriggerCallbacks("circletrap", &Campaign10_1::circletrap_onTriggerEnter);
    }
  }
  void newWave() { SpawnUnits("ambush3", Army); }

  void circleenter() {
    AddTargetCircle("circle");
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_1_4");
  }

  void circletrap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // The bar is full at once, but the battle becomes winnable 3 s later, through winner.
    SetVictoryBarFill(1);
    DisableTrigger("circletrap");
    AddTimer(3, &Campaign10_1::winner);
  }
  void winner() { SetWinnable(true); }

  int destroyed = 0;
  // Army sets ambush3 and ambush4, Army1 sets ambush1 and ambush2, and Army2 sets easyarmy.
  double Army = 23, Army1 = 23, Army2 = 23;
};

}  // namespace

std::vector<LevelEntry> campaign10_1Levels() { return {level<Campaign10_1>("campaign10_1")}; }

}  // namespace bs::levels::ch911
