// campaign4f_3: an archer group to kill under a random lightning storm. The assassination template's
// clock form, but with neither the clock nor the suspended victory: the archers are marked by type, the
// HUD stays locked until the intro framing has run, a trap sends the guards to defend, and the third
// archer's death wins.
#include "TroopFormationConfig/campaign/assassination.hpp"
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {
namespace {

using bs::campaign::AssassinationRow;
using bs::campaign::AssassinationTemplate;
using bs::campaign::Hud;
using bs::idioms::LevelGlobal;

// The storm: Lightning at one of seven locators, for side 3 so that it hurts every side, then again
// after 1 to 5 whole seconds, for the rest of the battle.
constexpr idioms::SpellRain kStorm = {
    .spell = "Lightning", .prefix = "storm", .locators = 7, .side = 3, .longestDelay = 5};

AssassinationRow archerRow() {
  const std::vector<Hud> buttons = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection};
  return {.levels = {.Army1 = 6, .Army2 = 6},
          .targetGroup = "CampArcher",
          .deployQuery = {"*", "CampArcher*"},
          .startQuery = {"*", "CampArcher*"},
          .startingTroops = {{"CampArcher", LevelGlobal::Army2},
                             {"skeletonright", LevelGlobal::Army1},
                             {"left", LevelGlobal::Army1}},
          // Asked again without a level: nothing more comes.
          .flagged = {{"CampArcher", LevelGlobal::None},
                      {"skeletonright", LevelGlobal::None},
                      {"left", LevelGlobal::None}},
          .clockForm = true,
          .hostVictory = true,
          .lock = buttons,
          .unlock = buttons,
          .standstillRepeats = false};
}

class Campaign4f_3 final : public AssassinationTemplate {
 public:
  Campaign4f_3() : AssassinationTemplate(archerRow()) {
    define(handler::onCameraAnimationFinish, &Campaign4f_3::onCameraAnimationFinish);
    define("enter_onTriggerEnter", &Campaign4f_3::enter_onTriggerEnter);
  }

 private:
  void createStartingTroops(bool forPlinthInspector) override {
    SpellLevel = 7;
    AssassinationTemplate::createStartingTroops(forPlinthInspector);
  }

  // The storm already rages in the deploy phase.
  void afterDeployMarking() override { raininghell(); }

  void raininghell() { idioms::rainOnce(*this, kStorm, SpellLevel, &Campaign4f_3::raininghell); }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &Campaign4f_3::framecamera);
  }
  // The camera control stays off and the circles stay for the battle.
  void framecamera() {
    FrameCamera("camera");
    AddTimer(5, ReturnCamera);
    EnableCameraControl(false);
    for (const char* circle : {"circle", "circle2", "circle1"}) AddTargetCircleWithArrow(circle);
    AddTimer(6, &Campaign4f_3::intro);
  }
  void intro() { AddTimer(6, &Campaign4f_3::buttonunlock); }
  void buttonunlock() { EnableControls(); }

  void afterMarking() override {
    ShowDialog(bs::idioms::kGuardPortrait, "TXT_CAMPAIGN_4F_3_3");
    SetTriggerCallbacks("enter", &Campaign4f_3::enter_onTriggerEnter);
  }

  void enter_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "enter", unit)) return;
    GiveNamedUnitMoveOrder("left", "defendl");
    GiveNamedUnitMoveOrder("skeletonright", "defendr");
  }

  // Only the archers count; the host's default victory may still end the battle first.
  void onUnitDestroyed(UnitHandle unit) override {
    if (unit.spawnId() != "CampArcher") return;
    if (++deadarcher == 3) AddTimer(0.5, &Campaign4f_3::YouWin);
  }

  double SpellLevel = 0;
  int deadarcher = 0;
};

}  // namespace

std::vector<LevelEntry> campaign4f_3Levels() { return {level<Campaign4f_3>("campaign4f_3")}; }

}  // namespace bs::levels::ch48
