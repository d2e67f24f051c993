// The first story battle of chapter 2 told as a lesson: the deploy phase runs the order lesson in its
// SecureTheCityNew lines (select a unit, give it an order, and only then does Fight unlock), and the
// battle that follows is kill-gated: a line at the second enemy death, a group at the third, and the
// level's own victory at the fourth. No clock, no loss count.
#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/secure_your_city.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::Hud;
using tutorials::inPosition;
using tutorials::kKnight;

tutorials::OrderLessonRow lessonRow() {
  tutorials::OrderLessonRow row = tutorials::secureTheCityNewRow();
  row.selectLine = inPosition(idioms::kGuardPortrait, "TXT_FTUE2_BATTLE_1A");
  row.orderLine = inPosition(idioms::kGuardPortrait, "TXT_FTUE_CAMPAIGN_TAP_DRAG");
  row.confirmLine = inPosition(idioms::kGuardPortrait, "TXT_FTUE_CAMPAIGN_MOVEMENT").hiddenAfter(5);
  row.battleClock = 0;
  return row;
}

class Campaign2_1_variant final : public tutorials::SecureYourCity {
 public:
  Campaign2_1_variant() : SecureYourCity(lessonRow()) {
    define(handler::createStartingTroops, &Campaign2_1_variant::createStartingTroops);
    // The line ends are not logged here.
    undefine(handler::onTalkingHeadFinish);
  }

 private:
  void onDeployStart() override {
    createStartingTroops(false);
    campaign::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection, Hud::StandGuard}, false);
    SpawnUnits("Enemy", Army);
    inDeploy = true;
    DisableNecromancer(true);
    restartOrLockSelection();
    // A restarted battle skips the lesson and gives the buttons back at once.
    if (orderGiven) campaign::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection}, true);
  }

  // On every attempt: the intro line stays up until the next line replaces it; the tap movie (none on
  // a restart, which has cleared its flag) follows a second later.
  void onCameraAnimationFinish(const std::string& cameraName) override {
    if (cameraName != "CAMERA_INTRO*") return;
    say(*this, row_.selectLine);
    EnableSelectionChange(true);
    AddTimer(1, &Campaign2_1_variant::playTapUnitMovie);
  }

  void onLevelStart() override {
    SetCamera(2, 10, -60, 0, 60);
    SetStandGuardButtonEnabled(false);
    SetMultipleUnitSelectionButtonEnabled(false);
    inDeploy = false;
    EnableSelectionChange(true);
    HideDialog();
    CloseTutorialMovie();
  }

  // Only the enemy's deaths count; until the fourth the host's own victory rule stays in force.
  void onUnitDestroyed(UnitHandle unit) override {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 2) {
      ShowDialogInPosition(kKnight, "TXT_FTUE2_ARMY_2C", "BOTTOM_RIGHT");
      AddTimer(4, &Campaign2_1_variant::removeText);
    } else if (destroyed == 3) {
      SpawnUnits("spawn", Army);
      ShowDialogInPosition(idioms::kGuardPortrait, "TXT_FTUE2_BATTLE_2A", "BOTTOM_LEFT");
      AddTimer(4, &Campaign2_1_variant::removeText);
    } else if (destroyed == 4) {
      SetWinnable(true);
      Win();
    }
  }

  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("start", Army);
    if (forPlinthInspector) SpawnUnits("spawn", Army);
  }

  int Army = 1;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2_1_variantLevels() {
  return {level<Campaign2_1_variant>("campaign2_1_variant")};
}

}  // namespace bs::levels::ch2
