// campaign10c_6: a run through fire-trap areas. Each wave area brings its wave behind a warning, an
// ambush area springs at once, kill thresholds bring fireball volleys, explosions and circles showing
// the way on, and the end area, armed at the 13th kill, makes the battle winnable 5 s after it is
// reached.
#include <array>

#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

// Drives the level from two inputs: attackers entering areas, which spawn groups, and defender
// deaths, which raise the single counter `destroyed`. The counter sets the victory bar and
// schedules the volleys, explosions and guiding circles, while the fire-trap callbacks clear those
// circles again. The two inputs meet at the end area, whose callback is registered by the death
// handler and not at level start. From there the path runs through a timer to winner(), which
// lifts the winnable lock and does not itself call Win().
constexpr const char* kGlow = "ElderStone_EnergyPropStones";

class Campaign10c_6 final : public Level {
 public:
  Campaign10c_6() {
    define(handler::QueueAssets, &Campaign10c_6::QueueAssets);
    define(handler::onDeployStart, &Campaign10c_6::onDeployStart);
    define(handler::onLevelStart, &Campaign10c_6::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10c_6::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10c_6::createStartingTroops);
    define("firetrap1_onTriggerEnter", &Campaign10c_6::firetrap1_onTriggerEnter);
    define("firetrap2_onTriggerEnter", &Campaign10c_6::firetrap2_onTriggerEnter);
    define("firetrap3_onTriggerEnter", &Campaign10c_6::firetrap3_onTriggerEnter);
    define("trap_onTriggerEnter", &Campaign10c_6::trap_onTriggerEnter);
    define("circletrap_onTriggerEnter", &Campaign10c_6::circletrap_onTriggerEnter);
  }

 private:
  void QueueAssets() {
    QueueVFX("PA_SpawnReinforcement");
    QueueVFX(kGlow);
  }

  void onDeployStart() {
    // The troop spawn and the story are handed over as callbacks, not called here. The same
    // kFourSwitches set is switched on later by startgame, so both places must keep naming the
    // same set.
    campaign::heldBackOpening(*this, &Campaign10c_6::createStartingTroops, &Campaign10c_6::story,
                              kFourSwitches);
  }

  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("start", Army2);
    // In battle just the "start" group is placed here; the others arrive through the area
    // callbacks, and spawning them now would empty the traps of their surprise.
    if (!forPlinthInspector) return;
    SpawnUnits("start", Army2);
    SpawnUnits("start1", Army1);
    SpawnUnits("start2", Army2);
    SpawnUnits("start3", Army);
    SpawnUnits("startambush", Army);
    SpawnUnits("starttitan", Titan);
  }

  void story() {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_CAMPAIGN10C_6_1");
    // The line is shown without a time limit, so startgame has to hide it. The same step brings
    // the HUD back and empties the bar, 7 s after the story begins.
    AddTimer(7, &Campaign10c_6::startgame);
  }
  void startgame() {
    HideDialog();
    campaign::setHud(*this, kFourSwitches, true);
    SetVictoryBarFill(0);
  }

  void onLevelStart() {
    SetTriggerCallbacks("firetrap1", &Campaign10c_6::firetrap1_onTriggerEnter);
    SetTriggerCallbacks("firetrap2", &Campaign10c_6::firetrap2_onTriggerEnter);
    SetTriggerCallbacks("firetrap3", &Campaign10c_6::firetrap3_onTriggerEnter);
    SetTriggerCallbacks("trap", &Campaign10c_6::trap_onTriggerEnter);
  }

  // A fire-trap area fires once, for the first attacker: its wave, then the circles cleared.
  void firetrap1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    enemywave1();
    DisableTrigger("firetrap1");
    ClearTargetCircles();
  }
  void firetrap2_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    enemywave2();
    DisableTrigger("firetrap2");
    ClearTargetCircles();
  }
  void firetrap3_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    enemywave3();
    DisableTrigger("firetrap3");
    ClearTargetCircles();
  }

  void enemywave1() {
    idioms::warn(*this, {"entry", "entry2"});
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10C_6_2");
    AddTimer(1, &Campaign10c_6::spawnwave1);
  }
  void enemywave2() {
    idioms::warn(*this, {"entry4", "entry5", "entry6"});
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10C_6_3");
    AddTimer(1, &Campaign10c_6::spawnwave2);
  }
  void enemywave3() {
    idioms::warn(*this, {"entry9"});
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10C_6_4");
    AddTimer(1, &Campaign10c_6::spawnwave3);
  }
  void spawnwave1() { SpawnUnits("start1", Army1); }
  void spawnwave2() { SpawnUnits("start2", Army2); }
  void spawnwave3() {
    SpawnUnits("start3", Army);
    SpawnUnits("starttitan", Titan);
  }

  void trap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // There is no warning and no delay here, and unlike the fire traps this area leaves the target
    // circles standing.
    SpawnUnits("startambush", Army);
    DisableTrigger("trap");
  }

  void volley(std::initializer_list<const char*> at) {
    for (const char* l : at) CastSpell("Fireball", 1, l, 0);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // Counting comes before the switch, so the first death is 1 and the table index below cannot
    // go under zero. The count rises by one each time, so each case runs once per battle.
    ++destroyed;
    switch (destroyed) {
      case 4:
        SetVictoryBarFill(0.2);
        volley({"fireball1", "fireball2", "fireball3"});
        AddTimer(2, &Campaign10c_6::explosion);
        AddTimer(5, &Campaign10c_6::circletarget);
        return;
      case 6:
        SetVictoryBarFill(0.35);
        // The volley itself waits 0.1 s here, and firegate queues the circle 5 s after that. The
        // sixth death therefore gives fireballs at 0.1 s, the explosion at 2 s and the circle at
        // 5.1 s.
        AddTimer(0.1, &Campaign10c_6::firegate);
        AddTimer(2, &Campaign10c_6::explosion1);
        return;
      case 10:
        SetVictoryBarFill(0.7);
        volley({"fireball7", "fireball8", "fireball9"});
        AddTimer(2, &Campaign10c_6::explosion2);
        AddTimer(5, &Campaign10c_6::circletarget2);
        return;
      case 11:
        // The bar stays at the 0.7 set by the tenth death.
        return;
      case 13:
        ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10C_6_5");
        // Registering the callback this late is what keeps the end area closed: an attacker
        // crossing it after 12 kills starts nothing.
        SetTriggerCallbacks("circletrap", &Campaign10c_6::circletrap_onTriggerEnter);
        AddTargetCircle("circlearea");
        SetVictoryBarFill(1);
        return;
      default:
        break;
    }
    // Indexed by deaths minus one: the 5th death reads entry 4 and fills the bar to 0.3, the 12th
    // reads entry 11 and gives 0.8. Counts 4, 6, 10, 11 and 13 return from the switch first, so
    // their fill is changed in the cases, not in this table.
    static constexpr std::array<double, 13> kFill = {0.05, 0.1, 0.15, 0.2, 0.3, 0.35, 0.4,
                                                     0.45, 0.5, 0.7,  0.7, 0.8, 1};
    // The bound also covers deaths after the 13th, which would index past the array; the bar then
    // keeps its 1.
    if (destroyed < 13) SetVictoryBarFill(kFill[static_cast<std::size_t>(destroyed - 1)]);
  }

  void explosion() { CastSpell("Fireball", 5, "explosion1", 0); }
  // Method and location numbers differ: explosion1 strikes "explosion4", and explosion2 strikes
  // "explosion3".
  void explosion1() { CastSpell("Fireball", 5, "explosion4", 0); }
  void explosion2() { CastSpell("Fireball", 5, "explosion3", 0); }
  void firegate() {
    volley({"fireball4", "fireball5", "fireball6"});
    AddTimer(5, &Campaign10c_6::circletarget1);
  }
  void circletarget() { AddTargetCircleWithArrow("circle1"); }
  void circletarget1() { AddTargetCircleWithArrow("circle2"); }
  void circletarget2() { AddTargetCircleWithArrow("circle3"); }

  void circletrap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    AddTimer(5, &Campaign10c_6::winner);
    PlayVFX(kGlow, "glow");
    // Spending the area keeps a second attacker from queueing another winner and replaying the
    // glow.
    DisableTrigger("circletrap");
  }
  void winner() { SetWinnable(true); }

  int destroyed = 0;
  // These values are shared between groups: Army2 serves both "start" and "start2", and Army both
  // "start3" and "startambush", so tuning one changes the other.
  double Army = 25, Army1 = 25, Army2 = 25, Titan = 44;
};

}  // namespace

std::vector<LevelEntry> campaign10c_6Levels() { return {level<Campaign10c_6>("campaign10c_6")}; }

}  // namespace bs::levels::ch911
