// campaign10a_4: the camp rush. The first attacker into "rush" sends both camps charging unless both
// are broken already; each camp's fourth loss drops a Fireball and a Lightning pick-up. The host's
// victory rule stays on, and a 360 s battle clock runs from Fight.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

class Campaign10a_4 final : public Level {
 public:
  Campaign10a_4() {
    define(handler::onDeployStart, &Campaign10a_4::onDeployStart);
    define(handler::onLevelStart, &Campaign10a_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10a_4::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10a_4::createStartingTroops);
    define("rush_onTriggerEnter", &Campaign10a_4::rush_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SetWinnable(true);
    createStartingTroops(false);
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_4A_INTRO");
  }

  void createStartingTroops(bool forPlinthInspector) {
    camps();
    if (forPlinthInspector) camps();
  }
  void camps() {
    SpawnUnits("camp1", Army);
    SpawnUnits("camp2", Army1);
    SpawnUnits("spawn3", Army2);
  }

  void onLevelStart() {
    SetTriggerCallbacks("rush", &Campaign10a_4::rush_onTriggerEnter);
    SetBattleTimeoutTime(360);
  }

  void rush_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker() || !(rushA || rushB)) return;
    DisableTrigger("rush");
    campmove1();
    campmove2();
    SetWinnable(true);
  }
  void campmove1() {
    SpawnUnits("camp1", Army);
    GiveNamedUnitMoveOrder("camp1", "rush1");
  }
  void campmove2() {
    SpawnUnits("camp2", Army1);
    GiveNamedUnitMoveOrder("camp2", "rush2");
  }

  void onUnitDestroyed(UnitHandle unit) {
    const std::string group = unit.spawnId();
    if (group == "camp1" && ++campdes1 == 4) {
      rushA = false;
      DropSpell("Fireball", 8, "drop1");
      DropSpell("Lightning", 8, "drop2");
    } else if (group == "camp2" && ++campdes2 == 4) {
      rushB = false;
      DropSpell("Fireball", 8, "drop3");
      DropSpell("Lightning", 8, "drop4");
    }
  }

  int campdes1 = 0, campdes2 = 0;
  bool rushA = true, rushB = true;
  double Army = 24, Army1 = 24, Army2 = 24;
};

}  // namespace

std::vector<LevelEntry> campaign10a_4Levels() { return {level<Campaign10a_4>("campaign10a_4")}; }

}  // namespace bs::levels::ch911
