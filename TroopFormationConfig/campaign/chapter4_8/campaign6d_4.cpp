// campaign6d_4: allies and their attackers by group name; a "kill" area that brings and kills dummies whoever
// enters it; Win 3 s after the 15th kill; a 480 s clock.
#include "TroopFormationConfig/campaign/chapter4_8/staged_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

// Pairs a plain kill count with an area that works on every entry. The constructor names the two
// groups for the base class, onDeployStart spawns them and arms the base behaviour and the "kill"
// area, and onLevelStart starts the clock and the AI. Victory is held back from deployment until
// YouWin lifts the block.
class Campaign6d_4 final : public NewShapeStagedBattle {
 public:
  Campaign6d_4() : NewShapeStagedBattle({"allies", "enemy2"}) {
    define(handler::onDeployStart, &Campaign6d_4::onDeployStart);
    define(handler::createStartingTroops, &Campaign6d_4::createStartingTroops);
    define(handler::onLevelStart, &Campaign6d_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign6d_4::onUnitDestroyed);
    define("onTriggerEnter_trigger_kill", &Campaign6d_4::onTriggerEnter_trigger_kill);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("enemy2", Army1);
    SpawnUnits("allies", Army1);
    SetWinnable(false);
    armNewShape();
    SetTriggerCallbacks("kill", &Campaign6d_4::onTriggerEnter_trigger_kill, nil);
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN6D_4_1");
  }
  void createStartingTroops(Value forPlinthInspector) {
    // Battle groups are spawned in onDeployStart, not here, so a new group needs adding to both
    // lists. The preview shows "dummies" but no "allies".
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("enemy2", Army1);
    SpawnUnits("dummies", Army1);
  }
  void onLevelStart() {
    SetBattleTimeoutTime(480);
    SetAI1();
    SetAI2();
    HideDialog();
  }
  void onTriggerEnter_trigger_kill(UnitHandle) {
    // The area is never disabled here, so each entry spawns and kills a fresh set. onUnitDestroyed
    // does not look at group names, so it has no exception for dummies.
    SpawnUnits("dummies", Army1);
    for (UnitHandle dummy : GetUnits("dummies", "*", 1)) KillUnit(dummy);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 15) AddTimer(3, &Campaign6d_4::YouWin);
  }
  void YouWin() {
    // Undoes the SetWinnable(false) of onDeployStart, and so comes before Win.
    SetWinnable(true);
    Win();
  }

  int Army = 8;
  int Army1 = 8;
};

}  // namespace

std::vector<LevelEntry> campaign6d_4Levels() { return {level<Campaign6d_4>("campaign6d_4")}; }

}  // namespace bs::levels::ch48
