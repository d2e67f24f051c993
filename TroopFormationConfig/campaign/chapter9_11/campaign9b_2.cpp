// An endless enemy poison rain on the way to the exit: one area brings a line, another a group, and
// the exit wins 5 s after the first attacker reaches it; killing every enemy does not win.
#include <string>

#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {
namespace {

// Runs two independent tracks: a poison timer chain that starts in the deploy phase and re-arms
// itself at every run, and three trigger areas bound once the battle starts. Each area handler
// passes its unit through firstAttackerIn before it acts. The victory rule is switched off at
// level start, so the win comes from the exit handler's timer.
class Campaign9b_2 final : public Level {
 public:
  Campaign9b_2() {
    define(handler::onDeployStart, &Campaign9b_2::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign9b_2::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign9b_2::onLevelStart);
    define(handler::createStartingTroops, &Campaign9b_2::createStartingTroops);
    define("warning_onTriggerEnter", &Campaign9b_2::warning_onTriggerEnter);
    define("ragnar_spawn_onTriggerEnter", &Campaign9b_2::ragnar_spawn_onTriggerEnter);
    define("exit_onTriggerEnter", &Campaign9b_2::exit_onTriggerEnter);
    define("poisongas", &Campaign9b_2::poisongas);
    define("win_mission", &Campaign9b_2::win_mission);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    // With false this call returns before it spawns anything, which is why "Enemy" is spawned
    // directly above.
    createStartingTroops(false);
    poisongas();
    AddTargetCircle("exit");
  }

  void onCameraAnimationFinish(std::string) {}

  void onLevelStart() {
    SetTriggerCallbacks("exit", &Campaign9b_2::exit_onTriggerEnter, nil);
    SetTriggerCallbacks("warning", &Campaign9b_2::warning_onTriggerEnter, nil);
    SetTriggerCallbacks("ragnar_spawn", &Campaign9b_2::ragnar_spawn_onTriggerEnter, nil);
    SetVictoryBarEnabled(false);
    // Without this, killing the "Enemy" group could end the battle before anyone reaches the exit.
    SetWinnable(false);
  }

  void warning_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "warning", unit)) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_POPDES_CAMPAIGN9B2_WARN");
  }

  void ragnar_spawn_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "ragnar_spawn", unit)) return;
    SpawnUnits("spawnrag", Army);
  }

  void exit_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "exit", unit)) return;
    AddTimer(5, &Campaign9b_2::win_mission);
  }

  void win_mission() { Win(); }

  // Casts at "poison1" or "poison2", then schedules itself 1 to 5 s later. It has no stop
  // condition, so a second call from elsewhere would add a second endless chain.
  void poisongas() {
    CastSpell("PoisonCloud", SpellLevel, "poison" + std::to_string(random(1, 2)), 1);
    AddTimer(random(1, 5), &Campaign9b_2::poisongas);
  }

  // The preview shows "spawnrag" at once, though in battle that group waits for its area.
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawnrag", Army);
    SpawnUnits("Enemy", Army);
  }

  int SpellLevel = 17;
  int Army = 22;
};

}  // namespace

std::vector<LevelEntry> campaign9b_2Levels() { return {level<Campaign9b_2>("campaign9b_2")}; }

}  // namespace bs::levels::ch911
