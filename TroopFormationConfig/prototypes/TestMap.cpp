// The developer key map: one host operation or short sequence per key "A" to "H", and the handlers
// that no other level defines (keys, health reports, engagements, collected battle drops).
#include <string>

#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

// Except for the opening march, nothing happens here until a key or an engine callback arrives.
// Key presses pass through onKeyDown, which either acts directly or calls one of the small methods
// below; the engine callbacks only show a dialog line.
class TestMap final : public Level {
 public:
  TestMap() {
    define(handler::onLevelStart, &TestMap::onLevelStart);
    define(handler::onKeyDown, &TestMap::onKeyDown);
    define(handler::onHealthChanged, &TestMap::onHealthChanged);
    define(handler::onEngaged, &TestMap::onEngaged);
    define(handler::onBattleDropCollected, &TestMap::onBattleDropCollected);
    define("GiveAllUnitsMoveOrder", &TestMap::GiveAllUnitsMoveOrder);
    define("AttackFirstDefender", &TestMap::AttackFirstDefender);
    define("FrameCameraOnFirstAttackerUnit", &TestMap::FrameCameraOnFirstAttackerUnit);
    define("PrintSpawnUnit", &TestMap::PrintSpawnUnit);
  }

 private:
  void onLevelStart() {
    // Set before the spawn that reads it; the group must in turn be spawned before it is ordered
    // by name.
    Army = 3;
    SpawnUnits("Skel", Army);
    GiveNamedUnitMoveOrder("Skel", "move2");
  }

  // The whole text must match one capital letter: "a" or "AB" does nothing.
  void onKeyDown(std::string keys) {
    if (keys == "A") {
      GiveAllUnitsMoveOrder();
    } else if (keys == "B") {
      AttackFirstDefender();
    } else if (keys == "C") {
      FrameCameraOnFirstAttackerUnit();
    } else if (keys == "D") {
      FrameCamera("move1");
      // Each press starts its own return timer and none is cancelled: D, then E one second later,
      // returns the camera at 3 s and again at 14 s.
      AddTimer(3.0, ReturnCamera);
    } else if (keys == "E") {
      FrameCamera("move2");
      SpawnRelic("H_120", "move2");
      AddTimer(13.0, ReturnCamera);
    } else if (keys == "F") {
      SetBattleTimeoutTime(0, 0);
    } else if (keys == "G") {
      CastSpellOnUnit("Freeze", 10, "move2", 1);
    } else if (keys == "H") {
      PrintSpawnUnit();
    }
  }

  void GiveAllUnitsMoveOrder() {
    // Side 1 is the defenders, so the attackers get no order from this key.
    for (UnitHandle unit : GetUnits("*", "*", 1)) GiveUnitMoveOrder(unit, "move1");
  }
  // The first defender is given the first attacker as its target.
  void AttackFirstDefender() {
    const UnitHandle attacker = GetUnits("*", "*", 0).first();
    const UnitHandle defender = GetUnits("*", "*", 1).first();
    print(attacker);
    print(defender);
    GiveUnitAttackOrder(defender, attacker);
  }
  void FrameCameraOnFirstAttackerUnit() {
    FrameCamera(GetUnits("*", "*", 0).first());
    AddTimer(3.0, ReturnCamera);
  }
  void PrintSpawnUnit() { print(GetUnitsWithSpawnId("Skel").first()); }

  // The limit is strict: 10 shows nothing, 9.9 shows the line. The unit is not read, so either
  // side's units count, and every further report below 10 shows it again.
  void onHealthChanged(UnitHandle, double percentageHealth) {
    if (percentageHealth < 10) ShowDialog(kGuardPortrait, "TXT_AKINGDOMLOST_2");
  }
  void onBattleDropCollected(Value) { ShowDialog(kGuardPortrait, "TXT_AKINGDOMLOST_2"); }
  void onEngaged(UnitHandle) { ShowDialog(kGuardPortrait, "TXT_WINDINGROAD2_2"); }

  Value Army;  // no value until the battle starts
};

}  // namespace

std::vector<LevelEntry> TestMapLevels() { return {level<TestMap>("TestMap")}; }

}  // namespace bs::levels::prototypes
