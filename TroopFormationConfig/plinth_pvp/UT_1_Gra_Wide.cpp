#include "TroopFormationConfig/plinth_pvp/UT_1_Gra_Wide.hpp"

namespace bs::levels {

namespace {
const SiteMap& utMap() {
  static const SiteMap map{
      .globals = {{"Army", 13}, {"Armys", 13}, {"Armyz", 13}, {"SpellLevel", 0}, {"Rank", 0}},
      .battle = {{"start", "Army"}, {"start2", "Army"}, {"start3", "Armys"}, {"start4", "Armyz"}}};
  return map;
}
constexpr int kKillsToWin = 8;
}  // namespace

UT_1_Gra_Wide::UT_1_Gra_Wide() : SiteMapLevel(utMap()) {
  define("onDeployStart", &UT_1_Gra_Wide::onDeployStart);
  define("createStartingTroops", &UT_1_Gra_Wide::createStartingTroops);
  define("onCameraAnimationFinish", &UT_1_Gra_Wide::onCameraAnimationFinish);
  define("onLevelStart", &UT_1_Gra_Wide::onLevelStart);
  define("onUnitDestroyed", &UT_1_Gra_Wide::onUnitDestroyed);
  define("victory", &UT_1_Gra_Wide::victory);
}

void UT_1_Gra_Wide::onDeployStart() {
  createStartingTroops(nil);
  SetWinnable(false);
}

void UT_1_Gra_Wide::createStartingTroops(Value forPlinthInspector) {
  global("SpellLevel") = Value(11);
  SiteMapLevel::createStartingTroops(forPlinthInspector);
}

void UT_1_Gra_Wide::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName == "CAMERA_INTRO*") ShowDialogDismiss("talkingheads/full/guard", "TXT_ADF_2");
}

// The two areas' callbacks are named but never written, so entering either only logs the entry.
void UT_1_Gra_Wide::onLevelStart() {
  SetTriggerCallbacks("trigger1", nil, nil);
  SetTriggerCallbacks("trigger2", nil, nil);
}

void UT_1_Gra_Wide::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  if (destroyed == kKillsToWin) AddTimer(3, &UT_1_Gra_Wide::victory);
}

void UT_1_Gra_Wide::victory() {
  SetWinnable(true);
  Win();
}

}  // namespace bs::levels
