// campaign4b_2: an escape. Two guard groups hold their ground until the player passes a line; victory
// 2 s after reaching the exit, defeat when the 240 s clock runs out.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

class Campaign4b_2 final : public OneOffBattle {
 public:
  Campaign4b_2() {
    define(handler::QueueAssets, &Campaign4b_2::QueueAssets);
    define(handler::onDeployStart, &Campaign4b_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign4b_2::createStartingTroops);
    define(handler::onLevelStart, &Campaign4b_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign4b_2::onUnitDestroyed);
  }

 private:
  void QueueAssets() {
    QueueVFX("ElderStone_EnergyProp");
    QueueVFX("ElderStone_EnergyPropStones");
  }

  void onDeployStart() {
    SetWinnable(false);
    line("TXT_CAMPAIGN4B_2_INTRO");
    createStartingTroops(false);
    PlayVFX("ElderStone_EnergyPropStones", "stone");
    PlayVFX("ElderStone_EnergyPropStones", "stone2");
    PlayVFX("ElderStone_EnergyProp", "stone3");
  }

  void createStartingTroops(bool) {
    SpawnUnits("spawn1", Army);
    SpawnUnits("defend1", Army);
    SpawnUnits("defend", Army);
    SpawnUnits("defend2", Army1);
  }

  void onLevelStart() {
    SetVictoryBarEnabled(false);
    for (UnitHandle u : GetUnits("defend1", "*", 1)) SetUnitStandGuard(u, true);
    for (UnitHandle u : GetUnits("defend", "*", 1)) SetUnitStandGuard(u, true);
    SetTriggerCallbacks("trigger1", &Campaign4b_2::trigger1_onTriggerEnter);
    SetTriggerCallbacks("trigger2", &Campaign4b_2::trigger2_onTriggerEnter);
    AddTargetCircle("trigger2");
    idioms::losingClock(*this, 240);
  }

  // The line the guards wait for: "defend1" runs at it, "defend" is merely let go.
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    for (UnitHandle u : GetUnits("defend1", "*", 1)) {
      SetUnitStandGuard(u, false);
      GiveUnitMoveOrder(u, "trigger1");
    }
    for (UnitHandle u : GetUnits("defend", "*", 1)) SetUnitStandGuard(u, false);
    DisableTrigger("trigger1");
  }

  // The exit.
  void trigger2_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    line("TXT_CAMPAIGN4B_2_ESCAPE");
    AddTimer(2, Win);
    DisableTrigger("trigger2");
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == 7) AddTargetCircleWithArrow("trigger2");
  }

  int Army = 5;
  int Army1 = 6;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign4b_2Levels() { return {level<Campaign4b_2>("campaign4b_2")}; }

}  // namespace bs::levels::ch48
