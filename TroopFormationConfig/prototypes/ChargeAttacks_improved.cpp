// The charge prototype with warned waves: panther and militia groups at the third, sixth and seventh
// enemy deaths, each announced 1 s ahead, and victory possible 2 s after the ninth.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

// Drives the waves from one count of defender deaths, matched exactly so that each step fires
// once. A matching death shows the warnings and starts a timer, and the timer's method spawns the
// groups. The victory is suspended at the level start and only the last timer in the chain,
// started by the ninth death, gives it back.
class ChargeAttacks_improved final : public Level {
 public:
  ChargeAttacks_improved() {
    define(handler::QueueAssets, &ChargeAttacks_improved::QueueAssets);
    define(handler::onDeployStart, &ChargeAttacks_improved::onDeployStart);
    define(handler::onLevelStart, &ChargeAttacks_improved::onLevelStart);
    define(handler::onUnitDestroyed, &ChargeAttacks_improved::onUnitDestroyed);
    define(handler::createStartingTroops, &ChargeAttacks_improved::createStartingTroops);
    define("wave1", &ChargeAttacks_improved::wave1);
    define("wave2", &ChargeAttacks_improved::wave2);
    define("wave3", &ChargeAttacks_improved::wave3);
    define("YouWin", &ChargeAttacks_improved::YouWin);
    define("win", &ChargeAttacks_improved::win);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() { createStartingTroops(false); }
  void onLevelStart() { SetWinnable(false); }
  // The warnings stand where the groups of the same names arrive.
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 3) {
      idioms::warn(*this, {"panther1a", "panther1b", "militia1"});
      // The wave hangs on this timer alone, so deaths during the second of warning neither hurry
      // nor cancel it.
      AddTimer(1, &ChargeAttacks_improved::wave1);
    } else if (destroyed == 6) {
      idioms::warn(*this, {"panther2", "militia2"});
      AddTimer(1, &ChargeAttacks_improved::wave2);
    } else if (destroyed == 7) {
      // If the seventh death follows the sixth within a second, this warning shows before wave2
      // has arrived; the two timers run independently.
      idioms::warn(*this, {"panther3"});
      AddTimer(1, &ChargeAttacks_improved::wave3);
    } else if (destroyed == 9) {
      AddTimer(1, &ChargeAttacks_improved::YouWin);
    }
  }
  void wave1() {
    SpawnUnits("panther1a", Army);
    SpawnUnits("panther1b", Army);
    SpawnUnits("militia1", Army1);
  }
  void wave2() {
    SpawnUnits("panther2", Army);
    SpawnUnits("militia2", Army1);
  }
  void wave3() { SpawnUnits("panther3", Army); }
  // Second half of the delay: the ninth death waits 1 s to get here and 1 s more for win, 2 s in
  // all.
  void YouWin() { AddTimer(1, &ChargeAttacks_improved::win); }
  void win() { SetWinnable(true); }
  void createStartingTroops(bool forPlinthInspector) {
    // Stands before the check because the battle needs it too: onDeployStart passes false and gets
    // this group alone, while the inspector gets the waves as well.
    SpawnUnits("militia", Army1);
    if (!forPlinthInspector) return;
    SpawnUnits("panther1a", Army);
    SpawnUnits("panther1b", Army);
    RespawnUnits("militia1", Army1);
    RespawnUnits("panther3", Army);
    RespawnUnits("panther2", Army);
    RespawnUnits("militia2", Army1);
  }

  // Army goes with the panther groups, Army1 with the militia groups.
  double Army = 2;
  double Army1 = 5;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> ChargeAttacks_improvedLevels() {
  return {level<ChargeAttacks_improved>("ChargeAttacks_improved")};
}

}  // namespace bs::levels::prototypes
