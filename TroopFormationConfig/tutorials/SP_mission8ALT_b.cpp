// A lesson battle that teaches multiple selection through the host's own lesson, then brings "spawn"
// and "spawn1" at the second and third enemy deaths, the titan at the fourth and victory at the fifth.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/tutorials/kill_gated_fight.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

namespace {

// A level base with nothing of its own, for the fight without a lesson.
class PlainLevel : public Level {};

const KillGatedFightRow kFight = {.waves = {{2, "spawn"}, {3, "spawn1"}}, .titanAt = 4, .winAt = 5};

class SP_mission8ALT_b final : public KillGatedFight<PlainLevel> {
 public:
  SP_mission8ALT_b() : KillGatedFight(kFight) {
    define(handler::onDeployStart, &SP_mission8ALT_b::onDeployStart);
    define(handler::onCameraAnimationFinish, &SP_mission8ALT_b::onCameraAnimationFinish);
    define(handler::onLevelStart, &SP_mission8ALT_b::onLevelStart);
    define(handler::onTalkingHeadFinish, &SP_mission8ALT_b::onTalkingHeadFinish);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SetWinnable(false);
    SetMultipleUnitSelectionButtonEnabled(true);
    SetAutoOrdersButtonEnabled(false);
    SetFightButtonEnabled(false);
    SetStandGuardButtonEnabled(false);
  }

  // The host's multiple-selection lesson runs by itself; Fight unlocks by clock whatever the player does.
  void onCameraAnimationFinish(const std::string& cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    say(*this, inPosition(kGuardPortrait, "TXT_FTUE_CAMPAIGN_SELECT_ALL", "BOTTOM_RIGHT"));
    TriggerLesson("MULTISELECT_START_CONFIRM");
    AddTimer(6, &SP_mission8ALT_b::showFightButton);
    AddTimer(7, &SP_mission8ALT_b::removeText);
  }

  void showFightButton() { SetFightButtonEnabled(true); }

  void onLevelStart() {
    openFight();
    say(*this, inPosition(kKobar, "TXT_FTUE2_BATTLE_4A"));
    AddTimer(4, &SP_mission8ALT_b::removeText);
  }

  // Shown only after Fight was pressed.
  void onTalkingHeadFinish(const std::string& text) {
    if (text == "TXT_FTUE2_BATTLE_4A") SetFightButtonEnabled(true);
  }
};

}  // namespace

std::vector<LevelEntry> spMission8ALTBLevels() {
  return {killGatedFightLevel<SP_mission8ALT_b>("SP_mission8ALT_b", kFight)};
}

}  // namespace bs::levels::tutorials
