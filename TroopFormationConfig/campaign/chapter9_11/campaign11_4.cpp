// campaign11_4: the captive rescue. Captives (side 3) and captors (moved to side 2) fight without
// effect until a player unit reaches "trigger1", which hands the captives to the player and turns the
// captors into the enemy. Losing any captive, or 180 s of battle, loses the battle.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {

namespace {

class Campaign11_4 final : public Level {
 public:
  Campaign11_4() {
    define(handler::QueueAssets, &Campaign11_4::QueueAssets);
    define(handler::onDeployStart, &Campaign11_4::onDeployStart);
    define(handler::onLevelStart, &Campaign11_4::onLevelStart);
    define(handler::createStartingTroops, &Campaign11_4::createStartingTroops);
    define(handler::onUnitDestroyed, &Campaign11_4::onUnitDestroyed);
    define("trigger1_onTriggerEnter", &Campaign11_4::trigger1_onTriggerEnter);
    define("wave1_onTriggerEnter", &Campaign11_4::wave1_onTriggerEnter);
  }

 private:
  void QueueAssets() {
    QueueVFX("PA_SpawnReinforcement");
    QueueVFX("ElderStone_EnergyProp");
  }

  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    PlayVFX("ElderStone_EnergyProp", "fx1");
    AddTimer(4.5, &Campaign11_4::framecamera);
    campaign::setHud(*this, kFourSwitches, false);
  }

  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("attacker", Army);
    SpawnUnits("defender", Army1);
    if (!forPlinthInspector) return;
    SpawnUnits("attacker", Army);
    SpawnUnits("defender", Army1);
    SpawnUnits("wave1", Army);
    SpawnUnits("wave2", Army1);
  }

  void framecamera() {
    FrameCamera("focus");
    AddTimer(5, ReturnCamera);
    AddTimer(5.1, &Campaign11_4::startgame);
  }
  void startgame() { campaign::setHud(*this, kFourSwitches, true); }

  void onLevelStart() {
    SetVictoryBarEnabled(true);
    SetTriggerCallbacks("trigger1", &Campaign11_4::trigger1_onTriggerEnter);
    SetTriggerCallbacks("wave1", &Campaign11_4::wave1_onTriggerEnter);
    SetAI();
    SetBattleTimeoutTime(180, 0);
    AddTimer(180, &Campaign11_4::Fail);
  }

  void SetAI() {
    for (UnitHandle u : GetUnits("defender", "*", 1)) {
      SwitchSide(u, 2);
      DisableAttackDamage(u);
    }
    for (UnitHandle u : GetUnits("attacker", "*", 3)) DisableAttackDamage(u);
  }

  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    SetWinnable(true);
    DisableTrigger("trigger1");
    idioms::releaseSide(*this, "defender", 2, 1, false);
    idioms::releaseSide(*this, "attacker", 3, 0, false);
  }

  void wave1_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "wave1", unit)) return;
    idioms::warn(*this, {"fx2", "fx3", "fx4", "fx5", "fx6"});
    AddTimer(1, &Campaign11_4::wave1_spawn);
    AddTimer(25, &Campaign11_4::wave2_spawn);
  }
  void wave1_spawn() { SpawnUnits("wave1", Army); }
  void wave2_spawn() { SpawnUnits("wave2", Army1); }

  void onUnitDestroyed(UnitHandle unit) {
    if (unit.spawnId() == "attacker") Fail();
  }

  // Each captive killed here is itself a captive's death and fails once more; a captive that such a
  // nested failure has already killed is not killed a second time.
  void Fail() {
    FrameCamera("focus");
    for (UnitHandle u : GetUnits("attacker", "*", 3))
      if (u.alive()) KillUnit(u);
    AddTimer(3, &Campaign11_4::end_battle);
  }
  void end_battle() { Lose(); }

  double Army = 24, Army1 = 24;
};

}  // namespace

std::vector<LevelEntry> campaign11_4Levels() { return {level<Campaign11_4>("campaign11_4")}; }

}  // namespace bs::levels::ch911
