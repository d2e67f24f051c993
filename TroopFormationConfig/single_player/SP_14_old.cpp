// A titan-rescue prototype: a neutral hero under attack, two health-watch loops that warn the player,
// and enemy allies that join the enemy when the first enemy archer falls. The victory rule is suspended
// for good: the battle can only be lost, when a hero dies after a health warning.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

constexpr const char* kHero = "Portraits/Hero_Large";

class SP_14_old final : public Level {
 public:
  SP_14_old() {
    define(handler::onDeployStart, &SP_14_old::onDeployStart);
    define(handler::onCameraAnimationFinish, &SP_14_old::onCameraAnimationFinish);
    define(handler::onLevelStart, &SP_14_old::onLevelStart);
    define(handler::onUnitDestroyed, &SP_14_old::onUnitDestroyed);
    define("HealthCheck", &SP_14_old::HealthCheck);
    define("TrystanHealthCheck", &SP_14_old::TrystanHealthCheck);
    define("Trystan_onUnitDestroyed", &SP_14_old::Trystan_onUnitDestroyed);
    define("Archer_onUnitDestroyed", &SP_14_old::Archer_onUnitDestroyed);
  }

 private:
  void onDeployStart() {
    SetVictoryBarEnabled(false);
    SetWinnable(false);
    ShowDialog(kGuardPortrait,
               "There are rumours of a titan in this forest. Destroy the dark spawn and find the truth!");
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera != "BATTLE_START" || phase != 0) return;
    ShowDialog(kGuardPortrait, "Sweep the enemy aside and find the source of these rumours!");
    phase = 1;
  }
  void onLevelStart() {
    TrystanHealthCheck();
    HealthCheck();
    SetAlliedPlayers(1, 3);
    SetAlliedPlayers(1, 2);
    for (UnitHandle u : GetUnits("", "Hero", 2)) SetUnitStandGuard(u, true);
    for (UnitHandle u : GetUnits("", "*", 3)) DisableAttackDamage(u);
  }
  // Each watch re-arms itself before it looks, so it runs every second to the end of the battle. A
  // hero's warnings come one a second at most: a fall past both marks warns twice, a second apart.
  void HealthCheck() {
    AddTimer(1.0, &SP_14_old::HealthCheck);
    for (UnitHandle u : GetUnits("", "Hero", 2)) {
      if (u.health() <= 0.8 && TrystanPhase == 0) {
        ShowDialog(kGuardPortrait, "Hurry! The enemy seeks to destroy the titan!");
        TrystanPhase = 1;
        phase = 4;
      } else if (u.health() <= 0.6 && TrystanPhase == 1) {
        ShowDialog(kHero, "Help me! There are too many of them!");
        TrystanPhase = 2;
      }
    }
  }
  void TrystanHealthCheck() {
    AddTimer(1.0, &SP_14_old::TrystanHealthCheck);
    for (UnitHandle u : GetUnits("", "Hero", 0)) {
      if (u.health() <= 0.6 && TrystanHealth == 0) {
        ShowDialog(kGuardPortrait, "Kill the enemies who seek to destroy the titan!");
        TrystanHealth = 1;
        phase = 4;
      } else if (u.health() <= 0.3 && TrystanHealth == 1) {
        ShowDialog(kHero, "So many enemies!");
        TrystanHealth = 2;
      }
    }
  }
  void onUnitDestroyed(UnitHandle unit) {
    Trystan_onUnitDestroyed(unit);
    Archer_onUnitDestroyed(unit);
  }
  void Trystan_onUnitDestroyed(UnitHandle unit) {
    if (unit.id() != "Hero" || phase != 4) return;
    ShowDialog(kGuardPortrait, "Too Late!");
    Lose();
  }
  void Archer_onUnitDestroyed(UnitHandle unit) {
    if (unit.id() != "CampArcher" || ArchersKilled) return;
    SpawnUnits("EnemyReinforcements1");
    ShowDialog(kGuardPortrait, "Destroy the enemy! We must not fail!");
    ArchersKilled = true;
    for (UnitHandle u : GetUnits("", "*", 3)) SwitchSide(u, 1);
    for (UnitHandle u : GetUnits("EnemyReinforcements1", "*", 3)) DisableAttackDamage(u);
  }

  int phase = 0, TrystanPhase = 0, TrystanHealth = 0;
  bool ArchersKilled = false;
};

}  // namespace

std::vector<LevelEntry> sp14OldLevels() { return {level<SP_14_old>("SP_14_old")}; }

}  // namespace bs::levels::single_player
