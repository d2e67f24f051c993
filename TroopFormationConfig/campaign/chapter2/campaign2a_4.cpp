// Region 2a's titan reveal: the enemy titan is shown, then its troops appear group by group behind
// reinforcement warnings, and eight fireball pick-ups answer them; the eleventh enemy death wins and
// a 330-second clock loses.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::Hud;

// Each deploy step sets the timer for the next, so all later times shift when one delay changes.
// Counted from deployment, titanview comes at 4.5 s, reveal3 at 6.5 s, reveal2 at 8 s, reveal1 at
// 9 s, spells at 13 s and unlock at 16 s. In battle the class just counts enemy deaths against the
// clock.
class Campaign2a_4 final : public Level {
 public:
  Campaign2a_4() {
    define(handler::QueueAssets, &Campaign2a_4::QueueAssets);
    define(handler::onDeployStart, &Campaign2a_4::onDeployStart);
    define(handler::onLevelStart, &Campaign2a_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign2a_4::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign2a_4::createStartingTroops);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void onDeployStart() {
    SpawnUnits("Titan", Titan);
    SpawnUnits("wave4", Army);
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION2A_4_1");
    AddTimer(4, HideDialog);
    campaign::setHud(*this, {Hud::MultipleSelection, Hud::AutoOrders}, false);
    SetFightButtonEnabled(false);
    AddTimer(4.5, &Campaign2a_4::titanview);
    // Named for callbacks the level never defines: these areas keep none.
    for (const char* area : {"waypoint_1a", "waypoint_1b", "start_zone", "end"})
      SetTriggerCallbacks(area, nil, nil);
  }
  // The flag asks for the whole enemy force at once, including the groups that the reveal steps
  // bring in one by one. For false nothing is spawned, since onDeployStart and the reveal chain do
  // that work.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Titan", Titan);
    for (const char* g : {"wave1", "wave2", "wave3", "wave4"}) SpawnUnits(g, Army);
  }
  void titanview() {
    FrameCamera("titanPos");
    EnableCameraControl(false);
    EnableSelectionChange(false);
    ShowDialogEternal("talkingheads/full/oldlady", "TXT_MISSION2A_4_2");
    AddTimer(4, HideDialog);
    AddTimer(2, &Campaign2a_4::reveal3);
  }
  // The groups appear back to front, each one second after its warnings.
  void reveal3() {
    idioms::warn(*this, {"enemy7", "enemy8", "enemy9"});
    AddTimer(1, SpawnUnits, "wave3", Army);
    // Half a second longer than the spawn delay above, so wave3 is on the field before reveal2
    // moves the camera away.
    AddTimer(1.5, &Campaign2a_4::reveal2);
  }
  void reveal2() {
    idioms::warn(*this, {"enemy4", "enemy5", "enemy6"});
    ReturnCamera();
    // The new framing waits a moment so that it comes after the ReturnCamera call instead of in
    // the same step.
    AddTimer(0.05, FrameCamera, "camMiddle");
    AddTimer(1, &Campaign2a_4::reveal1);
  }
  void reveal1() {
    // This is the group announced by the warnings in reveal2, which ran one second earlier; the
    // warnings on the next line belong to wave1.
    SpawnUnits("wave2", Army);
    idioms::warn(*this, {"enemy1", "enemy2", "enemy3"});
    AddTimer(1, SpawnUnits, "wave1", Army);
    AddTimer(3, ReturnCamera);
    AddTimer(4, &Campaign2a_4::spells);
  }
  void spells() {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION9_1_A");
    AddTargetCircle("highlight1");
    AddTargetCircle("highlight2");
    for (const char* at : {"spell_drop1", "spell_drop2", "spell_drop3", "spell_drop4", "spell_drop5",
                           "spell_drop6", "spell_drop7", "spell_drop8"})
      DropSpell("Fireball", 6, at);
    // The fight button returns one second before the line is hidden, so the battle can begin with
    // the dialog still up.
    AddTimer(3, &Campaign2a_4::unlock);
    AddTimer(4, HideDialog);
  }
  void unlock() { campaign::setHud(*this, {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange}, true); }
  void onLevelStart() {
    // The two highlights from spells are not cleared by unlock, so they last until the battle
    // starts.
    ClearTargetCircles();
    SetWinnable(false);
    SetVictoryBarEnabled(true);
    idioms::losingClock(*this, 330);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // The count only rises and is compared for equality, so Win() is called once, at the eleventh
    // death, and not again for later ones.
    if (++destroyed == 11) Win();
  }

  int Army = 1, Titan = 3;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2a_4Levels() { return {level<Campaign2a_4>("campaign2a_4")}; }

}  // namespace bs::levels::ch2
