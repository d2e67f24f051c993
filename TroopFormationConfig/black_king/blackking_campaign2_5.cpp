// The rescue: captives ("attacker", side 3) and their guards ("defender", side 2) stand apart until
// the player reaches "trigger1"; a guard's death brings the counter-attack and, 13 s later, the
// victory; no guard dead by 60 s loses the battle.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {
namespace {

using enum LevelGlobal;

class Campaign2_5 final : public BlackKingBattle {
 public:
  explicit Campaign2_5(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define(handler::onDeployStart, &Campaign2_5::onDeployStart);
    define(handler::onLevelStart, &Campaign2_5::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign2_5::onUnitDestroyed);
    define("framecamera1", &Campaign2_5::framecamera1);
    define("SetAI", &Campaign2_5::SetAI);
    define("trigger1_onTriggerEnter", &Campaign2_5::trigger1_onTriggerEnter);
    define("RescueCheck", &Campaign2_5::RescueCheck);
    define("Fail", &Campaign2_5::Fail);
    define("SpawnFX", &Campaign2_5::SpawnFX);
    define("Attack", &Campaign2_5::Attack);
    define("AllowVictory", &Campaign2_5::AllowVictory);
  }

 private:
  void onDeployStart() {
    AddTimer(2.0, &Campaign2_5::framecamera1);
    createStartingTroops(false);
  }
  void framecamera1() {
    guard("TXT_BLACKKING_CAMPAIGN2_5_INTRO");
    FrameCamera("trigger1");
    AddTimer(4.0, ReturnCamera);
  }
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    // Park the captives and guards before "trigger1" is armed: a unit already standing inside is
    // replayed at registration, and a rescue run before the parking would free nobody, disable the
    // area and leave the captives parked until the 60 s check kills them.
    SetAI();
    SetTriggerCallbacks("trigger1", &Campaign2_5::trigger1_onTriggerEnter, nil);
    // The effect locators are registered with callbacks the level never defines: nothing is stored.
    for (const char* area :
         {"fx1", "fx2", "fx3", "fx4", "fx5", "fx6", "elder1", "elder2", "elder3", "elder4"})
      SetTriggerCallbacks(area, nil, nil);
    AddTimer(60.0, &Campaign2_5::RescueCheck);
  }
  void SetAI() {
    for (UnitHandle u : living("defender", 1)) {
      DisableAttackDamage(u);
      SwitchSide(u, 2);
    }
    for (UnitHandle u : living("attacker", 0)) {
      DisableAttackDamage(u);
      SwitchSide(u, 3);
    }
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialogEternal(kSoldier, "TXT_BLACKKING_CAMPAIGN2_5_RESCUE");
    AddTimer(6, HideDialog);
    DisableTrigger("trigger1");
    for (UnitHandle u : living("defender", 2)) {
      SwitchSide(u, 1);
      EnableAttackDamage(u);
    }
    for (UnitHandle u : living("attacker", 3)) {
      SwitchSide(u, 0);
      EnableAttackDamage(u);
    }
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.spawnId() != "defender") return;
    rescue = true;
    AddTimer(10.0, &Campaign2_5::SpawnFX);
    guard("TXT_BLACKKING_CAMPAIGN2_5_PREP");
    for (const char* at : {"elder1", "elder2", "elder3", "elder4"}) PlayVFX(kGlow, at);
  }
  void SpawnFX() {
    idioms::warn(*this, {"fx1", "fx2", "fx3", "fx4", "fx5", "fx6"});
    AddTimer(1.0, &Campaign2_5::Attack);
  }
  void Attack() {
    ShowDialogEternal(kRediruzu, "TXT_BLACKKING_CAMPAIGN2_5_ATTACK");
    AddTimer(6, HideDialog);
    spawn({"titan", Army2});
    spawn({"spawn", Army});
    spawn({"spawn1", Army1});
    spawn({"spawn2", Army2});
    AddTimer(2.0, &Campaign2_5::AllowVictory);
    for (const char* at : {"elder1", "elder2", "elder3", "elder4"}) StopVFX(kGlow, at);
  }
  void AllowVictory() {
    SetVictoryBarEnabled(true);
    SetWinnable(true);
  }
  void RescueCheck() {
    if (rescue) return;
    guard("TXT_BLACKKING_CAMPAIGN2_5_LOSE");
    for (UnitHandle u : living("attacker", 3)) KillUnit(u);
    AddTimer(3.0, &Campaign2_5::Fail);
  }
  void Fail() { Lose(); }

  bool rescue = false;
};

}  // namespace

std::vector<LevelEntry> blackking_campaign2_5Levels() {
  const BlackKingLevel row = chapter2({.start = {{"attacker"}, {"defender"}, {"start"}},
                                       .preview = {{"titan"}, {"spawn"}, {"spawn1", Army1}, {"spawn2"}},
                                       .queued = kPortalEffects});
  return {level<Campaign2_5>("blackking_campaign2_5", row)};
}

}  // namespace bs::levels::black_king
