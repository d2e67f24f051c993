// Region 3d's run: an allied volley, one wave, and victory three seconds after the ninth kill, with
// the HUD locked again for those seconds.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

using campaign::Hud;

// The same list locks the HUD at deployment and again after the ninth kill. SelectionChange is not
// in it; EnableControls switches that on separately.
const std::vector<Hud> kHud = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight};

class Campaign3d_6 final : public Level {
 public:
  Campaign3d_6() {
    define(handler::QueueAssets, &Campaign3d_6::QueueAssets);
    define(handler::onDeployStart, &Campaign3d_6::onDeployStart);
    define(handler::onLevelStart, &Campaign3d_6::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3d_6::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3d_6::createStartingTroops);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  // The story line appears at 4.5 seconds and goes at 8.5. Its removal also enables the fight
  // button, the first of the locked controls to be given back by this class.
  void onDeployStart() {
    campaign::enemyOpening(*this, Army, &Campaign3d_6::createStartingTroops);
    AddTimer(4.5, &Campaign3d_6::story);
    campaign::setHud(*this, kHud, false);
  }
  // Called with false this spawns nothing: "wave1" comes from a timer in onLevelStart.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("wave1", Army1);
    SpawnUnits("Enemy", Army);
  }
  void story() {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3C_3_1");
    AddTimer(4, &Campaign3d_6::removeText);
  }
  // Besides hiding the dialog this always enables the fight button, so calling it just to clear
  // text has a side effect.
  void removeText() {
    HideDialog();
    SetFightButtonEnabled(true);
  }
  // From the start of the battle the controls come on at 0.1 seconds, the volley falls at 3,
  // leftover text goes at 4 and "wave1" appears at 6, so the volley is three seconds ahead of the
  // wave.
  void onLevelStart() {
    AddTimer(0.1, &Campaign3d_6::EnableControls);
    AddTimer(3, &Campaign3d_6::fireballwave);
    AddTimer(4, &Campaign3d_6::removeText);
    AddTimer(6, SpawnUnits, "wave1", Army1);
  }
  void EnableControls() {
    SetFightButtonEnabled(true);
    SetMultipleUnitSelectionButtonEnabled(true);
    EnableSelectionChange(true);
  }
  void fireballwave() { campaign::alliedVolley(*this, {"fire1", "fire2", "fire7", "fire8"}); }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // The count goes up before the test, so the block below runs on the ninth defender's death
    // exactly. A tenth death during the three-second wait returns here and does not start the
    // timers again.
    if (++destroyed != 9) return;
    campaign::setHud(*this, kHud, false);
    AddTimer(1, ShowDialogEternal, idioms::kGuardPortrait, "TXT_MISSION3C_3_7");
    AddTimer(3, &Campaign3d_6::winning);
    AddTimer(4, &Campaign3d_6::removeText);
  }
  // Ends the level directly through Win, not by making it winnable as some other levels of this
  // chapter do.
  void winning() { Win(); }

  int Army = 2, Army1 = 3;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign3d_6Levels() { return {level<Campaign3d_6>("campaign3d_6")}; }

}  // namespace bs::levels::ch3
