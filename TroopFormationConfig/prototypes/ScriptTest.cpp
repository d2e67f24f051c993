// The runtime's own walk-through: message boxes and a chain of them, timers with arguments and one
// cancelled by its record, area enter and leave callbacks, unit queries by pattern and side, the HUD
// clock, spawning by pattern, and a victory that waits until no group is left to bring on.
#include <string>

#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class ScriptTest final : public Level {
 public:
  ScriptTest() {
    define(handler::onDeployStart, &ScriptTest::onDeployStart);
    define(handler::onLevelStart, &ScriptTest::onLevelStart);
    define(handler::onUnitDestroyed, &ScriptTest::onUnitDestroyed);
    define(handler::onDefenderDestroyed, &ScriptTest::onDefenderDestroyed);
    define("onTrigger1", &ScriptTest::onTrigger1);
    define("onTrigger2", &ScriptTest::onTrigger2);
    define("onTrigger2Leave", &ScriptTest::onTrigger2Leave);
    define("ambushTimer", &ScriptTest::ambushTimer);
    define("afterAmbushDialog", &ScriptTest::afterAmbushDialog);
    define("endswith", &ScriptTest::endswith);
  }

 private:
  // The level's own copy of the text test: an empty suffix ends every text.
  bool endswith(std::string text, std::string suffix) {
    return suffix.empty() || (text.size() >= suffix.size() &&
                              text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0);
  }
  static const char* sideWord(UnitHandle unit) { return unit.side() == 0 ? "Attacker" : "Defender"; }

  void onDeployStart() {
    ShowMessageBox("Welcome",
                   "Look at that lone, puny enemy soldier. Even you should be able to handle this one.");
  }

  // The chain of three opens while the welcome box may still be open: the runtime keeps one pending
  // box callback, so closing the welcome box then opens the chain's second box early.
  void onLevelStart() {
    int position = 1;
    for (UnitHandle unit : GetUnits("*", "*")) {
      print("UNIT AT START", position++, ":", unit);
      if (unit.side() == 1 && unit.id() == "Militia") {
        print("STAND GROUND:", unit);
        SetUnitStandGuard(unit, true);
      }
    }
    SetDisplayTimer(0, 0);
    SetWinnable(false);
    ShowMessageBoxes("Testing 1 2 3", "This is a test dialog", "Testing some more",
                     "Patronising tutorial message goes here?", "And finally...", "Some more text...");
    AddTimer(15.0, &ScriptTest::ambushTimer);
    SetDisplayTimer(15, 0);
    testTimer = AddTimer(3.0, ShowDialog, "timer3", "This is a popup at the 3 second mark");
    CancelTimer(testTimer);
    SetTriggerCallbacks("trigger1", &ScriptTest::onTrigger1);
    SetTriggerCallbacks("trigger2", &ScriptTest::onTrigger2, &ScriptTest::onTrigger2Leave);
  }

  void onTrigger1(UnitHandle unit) {
    const std::string id = unit.id();
    print("trigger 1 entered by " + id + " " + sideWord(unit));
    if (unit.defender()) ShowDialog("Defender", "defender entered trigger1");
  }
  void onTrigger2(UnitHandle unit) {
    const std::string id = unit.id();
    print("trigger 2 entered by " + id + " " + sideWord(unit));
  }
  void onTrigger2Leave(UnitHandle unit) {
    const std::string id = unit.id();
    print("trigger 2 left by " + id + " " + sideWord(unit));
    if (!unit.attacker()) return;
    ShowDialog("bye bye", "attacker leaving trigger2");
    DisableTrigger("trigger2");
  }

  // Every death in a "_respawn" group, of whatever side, brings the whole group once more.
  void onUnitDestroyed(UnitHandle unit) {
    const std::string group = unit.spawnId();
    const std::string id = unit.id();
    print("unit destroyed: " + id + " " + sideWord(unit) + " SpawnID:" + group);
    if (endswith(group, "_respawn")) RespawnUnits(group);
  }

  void ambushTimer() {
    SetDisplayTimer(0, 0);
    const int spawned = SpawnUnits("archer*");
    if (spawned > 0) ShowDialog("Surprise!", "Some archers suddenly appear!", &ScriptTest::afterAmbushDialog);
    for (UnitHandle unit : GetUnits("archer*", "*", 1)) {
      print("STAND GROUND:", unit);
      SetUnitStandGuard(unit, true);
    }
  }
  void afterAmbushDialog() { ShowDialog("Good luck", "blah blah"); }

  // Victory only once the defenders are gone and nothing is left to spawn.
  void onDefenderDestroyed() {
    SetDisplayTimer(0, 0);
    if (CountSpawnUnits("*") > 0) {
      AddTimer(2.0, [this] {
        ambushTimer();
        SpawnUnits("*");
      });
      return;
    }
    Win();
  }

  TimerRecord testTimer;
};

}  // namespace

std::vector<LevelEntry> ScriptTestLevels() { return {level<ScriptTest>("ScriptTest")}; }

}  // namespace bs::levels::prototypes
