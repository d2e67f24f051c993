// A staged rescue: sides 2 and 3 fight harmlessly as scenery until the first attacker reaches
// "NEW_SHAPE"; then side 2 joins the player, side 3 the enemy, and both deal damage again.
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

namespace {

class PveRescue final : public Level {
 public:
  PveRescue();

 private:
  void onDeployStart();
  void onLevelStart();
  void SetAI1();
  void SetAI2();
  void onTriggerEnter_trigger_NEW_SHAPE(UnitHandle unit);
};

}  // namespace

PveRescue::PveRescue() {
  define(handler::onDeployStart, &PveRescue::onDeployStart);
  define(handler::onLevelStart, &PveRescue::onLevelStart);
  define("SetAI1", &PveRescue::SetAI1);
  define("SetAI2", &PveRescue::SetAI2);
  define("onTriggerEnter_trigger_NEW_SHAPE", &PveRescue::onTriggerEnter_trigger_NEW_SHAPE);
}

// The leave callback named with the area is never written, so the area answers entries only.
void PveRescue::onDeployStart() {
  SetTriggerCallbacks("NEW_SHAPE", &PveRescue::onTriggerEnter_trigger_NEW_SHAPE, nil);
  ShowDialogDismiss(idioms::kGuardPortrait, "TXT_CAMPAIGN6D_4_1");
}

void PveRescue::onLevelStart() {
  SetBattleTimeoutTime(480);
  SetAI1();
  SetAI2();
  HideDialog();
}

void PveRescue::SetAI1() {
  for (UnitHandle unit : GetUnits("*", "*", 2)) DisableAttackDamage(unit);
}

void PveRescue::SetAI2() {
  for (UnitHandle unit : GetUnits("*", "*", 3)) DisableAttackDamage(unit);
}

void PveRescue::onTriggerEnter_trigger_NEW_SHAPE(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "NEW_SHAPE", unit)) return;
  idioms::releaseSide(*this, "*", 2, 0, false);
  idioms::releaseSide(*this, "*", 3, 1, false);
}

std::vector<LevelEntry> pveRescueLevels() { return {level<PveRescue>("pve_rescue")}; }

}  // namespace bs::levels
