// campaign8a_4: switched by the first attacker in "NEW_SHAPE"; any unit entering it makes the battle
// winnable, so a defender or a staged unit walking in does so without the switch. A 480 s clock.
#include "TroopFormationConfig/campaign/chapter4_8/staged_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

class Campaign8a_4 final : public NewShapeStagedBattle {
 public:
  Campaign8a_4() : NewShapeStagedBattle({}) {
    define(handler::onDeployStart, &Campaign8a_4::onDeployStart);
    define(handler::createStartingTroops, &Campaign8a_4::createStartingTroops);
    define(handler::onLevelStart, &Campaign8a_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign8a_4::onUnitDestroyed);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    armNewShape();
    ShowDialogDismiss(idioms::kGuardPortrait, "TXT_CAMPAIGN6D_4_1");
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    SpawnUnits("extra", Army1);
  }
  void onLevelStart() {
    SetBattleTimeoutTime(480);
    SetAI1();
    SetAI2();
    HideDialog();
    SetWinnable(false);
  }
  void onTriggerEnter_trigger_NEW_SHAPE(UnitHandle unit) override {
    NewShapeStagedBattle::onTriggerEnter_trigger_NEW_SHAPE(unit);
    SetWinnable(true);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 5) {
      AddTargetCircleWithArrow("highlight1");
      AddTimer(15, ClearTargetCircles);
    }
  }

  int Army = 18;
  int Army1 = 18;
};

}  // namespace

std::vector<LevelEntry> campaign8a_4Levels() { return {level<Campaign8a_4>("campaign8a_4")}; }

}  // namespace bs::levels::ch48
