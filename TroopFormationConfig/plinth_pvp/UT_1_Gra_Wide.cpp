// A site map of the shared form with a victory of its own: the host's victory waits until eight
// defenders have fallen, and the battle is won 3 s after the eighth.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/site_map.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {

namespace {

const SiteMap& utMap() {
  static const SiteMap map{
      .globals = {{"Army", 13}, {"Armys", 13}, {"Armyz", 13}, {"SpellLevel", 0}, {"Rank", 0}},
      .battle = {{"start", "Army"}, {"start2", "Army"}, {"start3", "Armys"}, {"start4", "Armyz"}}};
  return map;
}
constexpr int kKillsToWin = 8;

class Ut1GraWide final : public SiteMapLevel {
 public:
  Ut1GraWide();

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onCameraAnimationFinish(std::string cameraName);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void victory();

  int destroyed = 0;
};

}  // namespace

Ut1GraWide::Ut1GraWide() : SiteMapLevel(utMap()) {
  define(handler::onDeployStart, &Ut1GraWide::onDeployStart);
  define(handler::createStartingTroops, &Ut1GraWide::createStartingTroops);
  define(handler::onCameraAnimationFinish, &Ut1GraWide::onCameraAnimationFinish);
  define(handler::onLevelStart, &Ut1GraWide::onLevelStart);
  define(handler::onUnitDestroyed, &Ut1GraWide::onUnitDestroyed);
  define("victory", &Ut1GraWide::victory);
}

void Ut1GraWide::onDeployStart() {
  createStartingTroops(nil);
  SetWinnable(false);
}

void Ut1GraWide::createStartingTroops(Value forPlinthInspector) {
  global("SpellLevel") = Value(11);
  SiteMapLevel::createStartingTroops(forPlinthInspector);
}

void Ut1GraWide::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName == "CAMERA_INTRO*") ShowDialogDismiss(idioms::kGuardPortrait, "TXT_ADF_2");
}

// The two areas' callbacks are named but never written, so entering either only logs the entry.
void Ut1GraWide::onLevelStart() {
  SetTriggerCallbacks("trigger1", nil, nil);
  SetTriggerCallbacks("trigger2", nil, nil);
}

void Ut1GraWide::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  if (destroyed == kKillsToWin) AddTimer(3, &Ut1GraWide::victory);
}

void Ut1GraWide::victory() {
  SetWinnable(true);
  Win();
}

std::vector<LevelEntry> ut1GraWideLevels() { return {level<Ut1GraWide>("UT_1_Gra_Wide")}; }

}  // namespace bs::levels
