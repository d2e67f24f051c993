// A first battle with a locked HUD: only the Fight button opens, when the intro camera ends; the map
// places the enemy.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

using idioms::Hud;

class SP_1A final : public Level {
 public:
  SP_1A() {
    define(handler::onDeployStart, &SP_1A::onDeployStart);
    define(handler::onLevelStart, &SP_1A::onLevelStart);
    define(handler::onCameraAnimationFinish, &SP_1A::onCameraAnimationFinish);
  }

 private:
  void onDeployStart() {
    PlayBattlefieldAnimation("ELDERSTONE2");
    idioms::setHud(*this, {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight}, false);
    DisableNecromancer(true);
    if (HasBattleBeenRestarted()) ShowDialog(kGuardPortrait, "TXT_SP1A_BATTLE_RESTARTED");
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*") SetFightButtonEnabled(true);
  }
  void onLevelStart() {
    idioms::setHud(*this, {Hud::MultipleSelection, Hud::StandGuard}, false);
    SetBattleTimeoutTime(120, 0);
    SetPanningCamera(-9.2, -52.9, 43.2, 0.34, -0.23);
  }
};

}  // namespace

std::vector<LevelEntry> sp1ALevels() { return {level<SP_1A>("SP_1A")}; }

}  // namespace bs::levels::single_player
