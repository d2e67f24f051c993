// Region 3e's last run: timed waves and a titan, then the "win" area opens at the twelfth kill, all
// within a three-minute clock that loses the battle when it runs out.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

using campaign::Hud;

// Deployment locks the HUD, shows the "win" area by camera and gives the controls back nine
// seconds in. Battle start then sets off two independent runs, the losing clock and a chain of
// timed waves. Kills neither hasten nor delay the waves; they raise destroyed, and the twelfth
// arms the area, after which an attacker stepping in wins the battle.
class Campaign3e_6 final : public Level {
 public:
  Campaign3e_6() {
    define(handler::QueueAssets, &Campaign3e_6::QueueAssets);
    define(handler::onDeployStart, &Campaign3e_6::onDeployStart);
    define(handler::onLevelStart, &Campaign3e_6::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3e_6::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3e_6::createStartingTroops);
    define("win_onTriggerEnter", &Campaign3e_6::win_onTriggerEnter);
  }

 private:
  void QueueAssets() {
    QueueVFX("PA_SpawnReinforcement");
    QueueVFX("ElderStone_EnergyPropStones");
  }
  void onDeployStart() {
    SpawnUnits("Enemy", Army2);
    SetWinnable(false);
    createStartingTroops(false);
    campaign::setHud(*this, {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight}, false);
    AddTimer(5, &Campaign3e_6::showPortal);
  }
  // With false this spawns nothing, so the call from onDeployStart adds no second "Enemy" to the
  // one just spawned. With true it lays out the groups of the whole battle at once, at the same
  // levels the waves use.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army2);
    SpawnUnits("wave1", Army);
    SpawnUnits("wave2", Army);
    SpawnUnits("wave3", Army2);
    SpawnUnits("wave4", Army);
    SpawnUnits("titan", Titan);
  }
  void showPortal() {
    FrameCamera("win");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3C_6_1");
    AddTargetCircle("win");
    AddTimer(4, &Campaign3e_6::returnCam);
  }
  void returnCam() {
    HideDialog();
    ReturnCamera();
    EnableControls();
    HideDialog();
  }
  void EnableControls() {
    campaign::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange},
                     true);
  }
  void onLevelStart() {
    // Counted from battle start: warning at 5 s, wave1 at 6, wave2 at 14, wave3 warned at 21 and
    // out at 22, wave4 and the titan warned at 30 and out at 31. A changed delay shifts every
    // later step.
    AddTimer(5, &Campaign3e_6::wave1warning);
    idioms::losingClock(*this, 180);
  }

  // ---- the wave chain, each step arming the next ----
  void wave1warning() {
    ShowDialog(idioms::kGuardPortrait, "TXT_MISSION3C_6_2");
    idioms::warn(*this, {"skeleton1", "skeleton2"});
    AddTimer(1, &Campaign3e_6::wave1);
  }
  void wave1() {
    SpawnUnits("wave1", Army);
    AddTimer(8, &Campaign3e_6::wave2);
  }
  void wave2() {
    SpawnUnits("wave2", Army);
    AddTimer(7, &Campaign3e_6::wave3warning);
  }
  void wave3warning() {
    idioms::warn(*this, {"pikemen1", "pikemen2", "archer1", "archer2"});
    AddTimer(1, &Campaign3e_6::wave3);
  }
  void wave3() {
    SpawnUnits("wave3", Army2);
    AddTimer(8, &Campaign3e_6::wave4warning);
  }
  void wave4warning() {
    idioms::warn(*this, {"skeleton3", "skeleton4", "titan"});
    AddTimer(1, &Campaign3e_6::wave4);
  }
  void wave4() {
    SpawnUnits("wave4", Army);
    SpawnUnits("titan", Titan);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // Equality makes the twelfth kill attach the callback once; kill 13 and later ones leave it
    // alone.
    if (++destroyed == 12) SetTriggerCallbacks("win", &Campaign3e_6::win_onTriggerEnter, nil);
  }
  void win_onTriggerEnter(UnitHandle unit) {
    // Defenders crossing the area are ignored.
    if (unit.attacker()) Win();
  }

  int Army = 4, Army2 = 3, Titan = 8;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign3e_6Levels() { return {level<Campaign3e_6>("campaign3e_6")}; }

}  // namespace bs::levels::ch3
