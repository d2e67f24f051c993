// A waypoint mission: three trap areas bring waves, the goal "waypoint_1c" opens at the twelfth enemy
// death and wins 3 s after an attacker stands in it, and the battle is lost at 330 s.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

using idioms::Hud;

// Control runs as chains of timers that start at deployment, at a trap area or at a death. An area
// handler only disables its area and starts a timer; the spawning happens in the method that timer
// calls. The chains share no state, so the player may set off the traps in whatever order the
// units reach them. The death count serves the goal alone.
class T_1ALT final : public Level {
 public:
  T_1ALT() {
    define(handler::QueueAssets, &T_1ALT::QueueAssets);
    define(handler::onDeployStart, &T_1ALT::onDeployStart);
    define(handler::onLevelStart, &T_1ALT::onLevelStart);
    define(handler::onUnitDestroyed, &T_1ALT::onUnitDestroyed);
    define(handler::createStartingTroops, &T_1ALT::createStartingTroops);
    define("showGoal", &T_1ALT::showGoal);
    define("camReturn", &T_1ALT::camReturn);
    define("onTriggerEnter_Start_Zone", &T_1ALT::onTriggerEnter_Start_Zone);
    define("onTriggerEnter_spawn_wave1", &T_1ALT::onTriggerEnter_spawn_wave1);
    define("onTriggerEnter_spawn_wave2", &T_1ALT::onTriggerEnter_spawn_wave2);
    define("onTriggerEnter_Waypoint1C", &T_1ALT::onTriggerEnter_Waypoint1C);
    define("finish", &T_1ALT::finish);
    define("SpawnWaveOne", &T_1ALT::SpawnWaveOne);
    define("hidetalkinghead1", &T_1ALT::hidetalkinghead1);
    define("SpawnEnemy2FX", &T_1ALT::SpawnEnemy2FX);
    define("SpawnEnemy2", &T_1ALT::SpawnEnemy2);
    define("SpawnWaveTwo", &T_1ALT::SpawnWaveTwo);
    define("hidetalkinghead2", &T_1ALT::hidetalkinghead2);
  }

 private:
  // Shared by onDeployStart and camReturn, so that the buttons switched off are the same ones that
  // come back.
  static constexpr std::initializer_list<Hud> kHud = {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight,
                                                      Hud::StandGuard};

  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    SpawnUnits("Enemy1", Army2);
    SetTriggerCallbacks("start_zone", &T_1ALT::onTriggerEnter_Start_Zone);
    SetTriggerCallbacks("spawn_wave1", &T_1ALT::onTriggerEnter_spawn_wave1);
    SetTriggerCallbacks("spawn_wave2", &T_1ALT::onTriggerEnter_spawn_wave2);
    // The buttons stay off for 4.5 + 3 = 7.5 s, through showGoal and camReturn. Only camReturn
    // switches them on again, so a change that breaks this chain leaves the player without Fight.
    idioms::setHud(*this, kHud, false);
    // The circle marks the goal from the start, but the area has no callback until the twelfth
    // enemy death, so entering it earlier does nothing.
    AddTargetCircle("waypoint_1c");
    AddTimer(4.5, &T_1ALT::showGoal);
  }
  void showGoal() {
    FrameCamera("waypoint_1c");
    AddTimer(3, &T_1ALT::camReturn);
  }
  void camReturn() {
    ReturnCamera();
    idioms::setHud(*this, kHud, true);
  }
  void onLevelStart() {
    SetAlliedPlayers(0, 2);
    SetEnemyPlayers(1, 2);
    // Nothing in this class lifts this again: the victory comes from the Win() call in finish.
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    idioms::losingClock(*this, 330);
  }

  // The traps: the first attacker disables the area and brings its wave after a delay.
  void onTriggerEnter_Start_Zone(UnitHandle unit) {
    // A defender crossing the area leaves it armed for the first attacker.
    if (!unit.attacker()) return;
    // Disabled before the timer starts, or further attackers entering during the 5 s would each
    // bring another wave.
    DisableTrigger("start_zone");
    AddTimer(5, &T_1ALT::SpawnWaveOne);
  }
  void onTriggerEnter_spawn_wave1(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("spawn_wave1");
    // The warning comes 2 s after entry and the group 1 s after that, 3 s in all.
    AddTimer(2, &T_1ALT::SpawnEnemy2FX);
  }
  void onTriggerEnter_spawn_wave2(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("spawn_wave2");
    AddTimer(3, &T_1ALT::SpawnWaveTwo);
  }
  void SpawnWaveOne() {
    ShowDialog(kGuardPortrait, "TXT_CAMPAIGN8D_2_3");
    AddTimer(3, &T_1ALT::hidetalkinghead1);
    SpawnUnits("wave1", Army2);
  }
  void hidetalkinghead1() { HideDialog(); }
  void SpawnEnemy2FX() {
    idioms::warn(*this, {"wave1FX1", "wave1FX2", "wave1FX3"});
    AddTimer(1, &T_1ALT::SpawnEnemy2);
  }
  void SpawnEnemy2() { SpawnUnits("enemy2", Army1); }
  void SpawnWaveTwo() {
    ShowDialog(kGuardPortrait, "TXT_CAMPAIGN8D_2_4");
    AddTimer(5, &T_1ALT::hidetalkinghead2);
    SpawnUnits("wave2", Army1);
  }
  void hidetalkinghead2() { HideDialog(); }

  // Arming the goal answers an attacker already standing in it.
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // The test is for equality, so the callback is set once; the thirteenth death changes nothing.
    // Defenders of every group count.
    if (destroyed == 12) SetTriggerCallbacks("waypoint_1c", &T_1ALT::onTriggerEnter_Waypoint1C);
  }
  void onTriggerEnter_Waypoint1C(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("waypoint_1c");
    // No leave callback is set, so the win follows even if the attacker walks out within the 3 s.
    AddTimer(3, &T_1ALT::finish);
  }
  void finish() {
    ClearTargetCircles();
    Win();
  }

  // The preview names "Enemy2" and "Enemy3", which the battle never brings, and not "enemy2".
  void createStartingTroops(bool forPlinthInspector) {
    // In battle this does nothing, since onDeployStart spawns "Enemy1" itself.
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy1", Army2);
    SpawnUnits("Enemy2", Army1);
    SpawnUnits("Enemy3", Army);
    SpawnUnits("wave1", Army2);
    SpawnUnits("wave2", Army1);
  }

  double Army = 1, Army1 = 1, Army2 = 1;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> T_1ALTLevels() { return {level<T_1ALT>("T_1ALT")}; }

}  // namespace bs::levels::prototypes
