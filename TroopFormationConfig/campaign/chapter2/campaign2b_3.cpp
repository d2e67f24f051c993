// Region 2b's compass-point waves: two skeleton groups are shown arriving in the deploy phase, then
// three timed waves arrive behind warnings at the compass points; the tenth enemy death wins and a
// 330-second clock loses.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::Hud;

// Two timer chains run here, one per phase. The deploy chain goes from skeletonview at 4.5 s
// through the left and right arrivals to unlock at about 16 s. The battle chain alternates
// warnings and waves, and never waits for kills, so a slow player faces several waves together.
// The death counter is shared by the groups of both phases.
class Campaign2b_3 final : public Level {
 public:
  Campaign2b_3() {
    define(handler::QueueAssets, &Campaign2b_3::QueueAssets);
    define(handler::onDeployStart, &Campaign2b_3::onDeployStart);
    define(handler::onLevelStart, &Campaign2b_3::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign2b_3::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign2b_3::createStartingTroops);
    define("onTriggerEnter_unitPosition", &Campaign2b_3::onTriggerEnter_unitPosition);
  }

 private:
  // The name must match the one that warnwest and warneast pass to PlayVFX.
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void onDeployStart() {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION2B_2_1");
    EnableCameraControl(false);
    EnableSelectionChange(false);
    SpawnUnits("Enemy", Army);
    SetTriggerCallbacks("unitPosition", &Campaign2b_3::onTriggerEnter_unitPosition);
    campaign::setHud(*this, {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight}, false);
    AddTimer(4, HideDialog);
    AddTimer(4.5, &Campaign2b_3::skeletonview);
  }
  // For true this lists the starting group, the two deploy arrivals and the groups of all three
  // waves. A group added to a wave has to be added here as well to appear in that full set.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    for (const char* g : {"Enemy", "leftSkeleton", "rightSkeleton", "Skeleton2", "Skeleton4", "Skeleton3",
                          "Skeleton6", "Skeleton7", "Skeleton1", "Skeleton5"})
      SpawnUnits(g, Army);
  }
  void onTriggerEnter_unitPosition(UnitHandle) { ClearTargetCircles(); }

  // ---- deploy: the two skeleton groups shown as they arrive ----
  void skeletonview() {
    ShowDialogEternal("talkingheads/full/soldier_corrupt", "TXT_MISSION2B_2_2");
    FrameCamera("skeletonLeft");
    EnableCameraControl(false);
    EnableSelectionChange(false);
    AddTimer(4, HideDialog);
    AddTimer(1, &Campaign2b_3::warnwest);
    // Leaves time for the arrival on the left: the effect plays at 1 s, the group appears at 2 s,
    // and the camera stays until 3.5 s.
    AddTimer(3.5, &Campaign2b_3::rightview);
  }
  void warnwest() {
    PlayVFX("PA_SpawnReinforcement", "spawnFX_west1");
    AddTimer(1, SpawnUnits, "leftSkeleton", Army);
  }
  void rightview() {
    ReturnCamera();
    // Splits the camera's return and the next framing into separate steps, with a short gap
    // between them.
    AddTimer(0.05, &Campaign2b_3::frameright);
  }
  void frameright() {
    FrameCamera("skeletonRight");
    AddTimer(1, &Campaign2b_3::warneast);
  }
  void warneast() {
    PlayVFX("PA_SpawnReinforcement", "spawnFX_east2");
    AddTimer(1, SpawnUnits, "rightSkeleton", Army);
    AddTimer(3, &Campaign2b_3::lastline);
  }
  void lastline() {
    ReturnCamera();
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION2B_2_3");
    AddTimer(4, &Campaign2b_3::unlock);
  }
  // Ends the deploy chain and also hides the last line, which lastline put up without a hiding
  // timer of its own.
  void unlock() {
    campaign::setHud(*this, {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange}, true);
    HideDialog();
  }

  // ---- battle: three waves, each step scheduling the next ----
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(true);
    idioms::losingClock(*this, 330);
    DropSpell("Fireball", 5, "SpellDrop");
    DropSpell("Fireball", 5, "SpellDrop2");
    // Starts the wave chain. Counted from the start of battle, the warnings come at 6, 14 and 24 s
    // and their waves at 7, 15 and 25 s, well inside the clock.
    AddTimer(6, &Campaign2b_3::warn1);
  }
  void warn1() {
    idioms::warn(*this, {"spawnFX_north1"});
    AddTimer(1, &Campaign2b_3::wave1);
  }
  // Wave numbers do not follow group numbers: the first wave is Skeleton2 and Skeleton4, while
  // Skeleton1 and Skeleton5 come last.
  void wave1() {
    SpawnUnits("Skeleton2", Army);
    SpawnUnits("Skeleton4", Army);
    AddTimer(7, &Campaign2b_3::warn2);
  }
  void warn2() {
    idioms::warn(*this, {"spawnFX_north2", "spawnFX_south1", "spawnFX_south2"});
    AddTimer(1, &Campaign2b_3::wave2);
  }
  void wave2() {
    for (const char* g : {"Skeleton3", "Skeleton6", "Skeleton7"}) SpawnUnits(g, Army);
    AddTimer(9, &Campaign2b_3::warn3);
  }
  void warn3() {
    idioms::warn(*this, {"spawnFX_west2", "spawnFX_east1"});
    AddTimer(1, &Campaign2b_3::wave3);
  }
  // Sets no further timer, so the chain ends here and no enemies arrive after this step.
  void wave3() {
    SpawnUnits("Skeleton1", Army);
    SpawnUnits("Skeleton5", Army);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // Any ten enemy deaths will do, whichever groups they come from, so the win does not require
    // every unit of the last wave to fall.
    if (++destroyed == 10) Win();
  }

  int Army = 1;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2b_3Levels() { return {level<Campaign2b_3>("campaign2b_3")}; }

}  // namespace bs::levels::ch2
