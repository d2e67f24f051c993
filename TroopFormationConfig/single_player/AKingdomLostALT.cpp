// A march to the waypoint past four trap areas (three enemy waves and one allied group); the waypoint
// counts only from the eleventh enemy death, and the battle is lost at 330 s.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

using idioms::Hud;

class AKingdomLostALT final : public Level {
 public:
  AKingdomLostALT() {
    define(handler::QueueAssets, &AKingdomLostALT::QueueAssets);
    define(handler::onDeployStart, &AKingdomLostALT::onDeployStart);
    define(handler::onLevelStart, &AKingdomLostALT::onLevelStart);
    define(handler::onUnitDestroyed, &AKingdomLostALT::onUnitDestroyed);
    define(handler::createStartingTroops, &AKingdomLostALT::createStartingTroops);
    define("onTriggerEnter_Wave1", &AKingdomLostALT::onTriggerEnter_Wave1);
    define("onTriggerEnter_Wave2", &AKingdomLostALT::onTriggerEnter_Wave2);
    define("onTriggerEnter_Wave3", &AKingdomLostALT::onTriggerEnter_Wave3);
    define("onTriggerEnter_Wave4", &AKingdomLostALT::onTriggerEnter_Wave4);
    define("onTriggerEnter_Waypoint1D", &AKingdomLostALT::onTriggerEnter_Waypoint1D);
    define("showGoal", &AKingdomLostALT::showGoal);
    define("removeText", &AKingdomLostALT::removeText);
    define("camReturn", &AKingdomLostALT::camReturn);
    define("finish", &AKingdomLostALT::finish);
  }

 private:
  static constexpr std::initializer_list<Hud> kHud = {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight,
                                                      Hud::StandGuard};

  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    spawnStart();
    SetTriggerCallbacks("spawn_wave1", &AKingdomLostALT::onTriggerEnter_Wave1);
    SetTriggerCallbacks("spawn_wave2", &AKingdomLostALT::onTriggerEnter_Wave2);
    SetTriggerCallbacks("spawn_wave3", &AKingdomLostALT::onTriggerEnter_Wave3);
    SetTriggerCallbacks("spawn_wave4", &AKingdomLostALT::onTriggerEnter_Wave4);
    idioms::setHud(*this, kHud, false);
    AddTargetCircle("waypoint_1d");
    AddTimer(5.5, &AKingdomLostALT::showGoal);
  }
  void spawnStart() {
    SpawnUnits("Enemy", Army2);
    SpawnUnits("finalWave", Army1);
    SpawnUnits("titan", Titan);
  }
  // Never called by the level itself: only the preview asks for it.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    spawnStart();
    SpawnUnits("wave1", Army2);
    SpawnUnits("wave2", Army1);
    SpawnUnits("wave3", Army1);
    SpawnUnits("wave4", Ally);
  }
  void showGoal() {
    ShowDialog(kGuardPortrait, "TXT_MISSIONAKINGDOMLOSTALT_1");
    FrameCamera("waypoint_1d");
    AddTimer(2.9, &AKingdomLostALT::removeText);
    AddTimer(3, &AKingdomLostALT::camReturn);
  }
  void removeText() { HideDialog(); }
  void camReturn() {
    ReturnCamera();
    idioms::setHud(*this, kHud, true);
  }
  void onLevelStart() {
    SetWinnable(false);
    idioms::losingClock(*this, 330);
  }
  // A trap: disabled at the first attacker, its warnings 1 s later, its group 2 s later.
  void trap(UnitHandle unit, const char* area, std::initializer_list<const char*> warnings, const char* group,
            double unitLevel) {
    if (!idioms::firstAttackerIn(*this, area, unit)) return;
    for (const char* at : warnings) AddTimer(1, PlayVFX, idioms::kWarningEffect, at);
    AddTimer(2, SpawnUnits, group, unitLevel);
  }
  void onTriggerEnter_Wave1(UnitHandle unit) { trap(unit, "spawn_wave1", {}, "wave1", Army2); }
  void onTriggerEnter_Wave2(UnitHandle unit) {
    trap(unit, "spawn_wave2", {"spawn_enemies3", "spawn_enemies4"}, "wave2", Army1);
  }
  void onTriggerEnter_Wave3(UnitHandle unit) {
    trap(unit, "spawn_wave3", {"spawn_enemies8"}, "wave3", Army1);
  }
  // The allies: their warning at once, with a line, and the group 1 s later.
  void onTriggerEnter_Wave4(UnitHandle unit) {
    if (!unit.attacker()) return;
    idioms::warn(*this, {"spawn_allies1", "spawn_allies2"});
    ShowDialog(kGuardPortrait, "TXT_MISSIONAKINGDOMLOSTALT_2");
    DisableTrigger("spawn_wave4");
    AddTimer(1, SpawnUnits, "wave4", Ally);
  }
  // From the eleventh death the waypoint counts; a player already on it arrives at once.
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender() && ++destroyed == 11)
      SetTriggerCallbacks("waypoint_1d", &AKingdomLostALT::onTriggerEnter_Waypoint1D);
  }
  void onTriggerEnter_Waypoint1D(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "waypoint_1d", unit)) return;
    AddTimer(3, &AKingdomLostALT::finish);
  }
  void finish() {
    ClearTargetCircles();
    Win();
  }

  double Army1 = 1, Army2 = 1, Titan = 4, Ally = 2;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> aKingdomLostALTLevels() { return {level<AKingdomLostALT>("AKingdomLostALT")}; }

}  // namespace bs::levels::single_player
