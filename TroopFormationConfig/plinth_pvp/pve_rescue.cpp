#include "TroopFormationConfig/plinth_pvp/pve_rescue.hpp"

#include "scripting/idioms.hpp"

namespace bs::levels {

pve_rescue::pve_rescue() {
  define("onDeployStart", &pve_rescue::onDeployStart);
  define("onLevelStart", &pve_rescue::onLevelStart);
  define("SetAI1", &pve_rescue::SetAI1);
  define("SetAI2", &pve_rescue::SetAI2);
  define("onTriggerEnter_trigger_NEW_SHAPE", &pve_rescue::onTriggerEnter_trigger_NEW_SHAPE);
}

// The leave callback named with the area is never written, so the area answers entries only.
void pve_rescue::onDeployStart() {
  SetTriggerCallbacks("NEW_SHAPE", &pve_rescue::onTriggerEnter_trigger_NEW_SHAPE, nil);
  ShowDialogDismiss("talkingheads/full/guard", "TXT_CAMPAIGN6D_4_1");
}

void pve_rescue::onLevelStart() {
  SetBattleTimeoutTime(480);
  SetAI1();
  SetAI2();
  HideDialog();
}

void pve_rescue::SetAI1() {
  for (UnitHandle unit : GetUnits("*", "*", 2)) DisableAttackDamage(unit);
}

void pve_rescue::SetAI2() {
  for (UnitHandle unit : GetUnits("*", "*", 3)) DisableAttackDamage(unit);
}

void pve_rescue::onTriggerEnter_trigger_NEW_SHAPE(UnitHandle unit) {
  if (!idioms::firstAttackerIn(*this, "NEW_SHAPE", unit)) return;
  idioms::releaseSide(*this, "*", 2, 0, false);
  idioms::releaseSide(*this, "*", 3, 1, false);
}

}  // namespace bs::levels
