// Region 2a's spell lesson: fireball pick-ups lie on the field, the casting movie plays for pick-ups
// collected in the first five seconds after the first one in battle, and the fourth enemy death
// brings more pick-ups and a second group; the eighth wins.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::Hud;

constexpr const char* kMovie = "Media/UI/Tutorial_SpellCommands.swf";

// Deployment runs on a timer chain: onDeployStart locks the HUD, framing1 follows at 4.5 s and
// framing2 at 11 s, and framing2 hands the fight button back. From the start of battle two small
// pieces of state take over. The fields cast and spellonce decide whether a collected pick-up
// plays the movie, and destroyed drives both the second group and the win.
class Campaign2a_2 final : public Level {
 public:
  Campaign2a_2() {
    define(handler::onDeployStart, &Campaign2a_2::onDeployStart);
    define(handler::onLevelStart, &Campaign2a_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign2a_2::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign2a_2::createStartingTroops);
    define(handler::onSpellCollected, &Campaign2a_2::onSpellCollected);
    define(handler::onSpellCast, &Campaign2a_2::onSpellCast);
  }

 private:
  void onDeployStart() {
    for (const char* at : {"SpellDrop", "SpellDrop1", "SpellDrop2"}) DropSpell("Fireball", 5, at);
    createStartingTroops(false);
    campaign::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection}, false);
    SetWinnable(false);
    EnableCameraControl(false);
    AddTimer(4.5, &Campaign2a_2::framing1);
    // Named for callbacks the level never defines: the area keeps none.
    SetTriggerCallbacks("enemy_attack", nil, nil);
  }
  // The flag adds the group that onUnitDestroyed otherwise holds back until the fourth death.
  // Deployment passes false, so Enemy1 is not on the field at the start.
  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("Enemy", Army1);
    if (forPlinthInspector) SpawnUnits("Enemy1", Army1);
  }
  void framing1() {
    FrameCamera("pos1");
    EnableCameraControl(false);
    ShowDialogEternalInPosition(idioms::kGuardPortrait, "TXT_POPDES_HISTORIAN_INTRO", "BOTTOM_LEFT");
    AddTimer(5, HideDialog);
    AddTimer(5, ReturnCamera);
    AddTimer(6.5, &Campaign2a_2::framing2);
  }
  void framing2() {
    EnableCameraControl(false);
    FrameCamera("SpellDrop");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION9_2");
    AddTargetCircle("Highlight3");
    AddTargetCircle("Highlight4");
    AddTargetCircle("Highlight5");
    AddTimer(5, ClearTargetCircles);
    AddTimer(4, ClearTargetCircles);
    AddTimer(4, ClearTargetCircles);
    AddTimer(4, ReturnCamera);
    AddTimer(4, HideDialog);
    // Undoes two of the three locks from onDeployStart; AutoOrders is left as it was set there.
    SetFightButtonEnabled(true);
    SetMultipleUnitSelectionButtonEnabled(true);
  }
  void onLevelStart() {
    // Despite its name this marks that the battle has begun, not that a spell was cast. Pick-ups
    // collected during deployment find it at 0 and play no movie.
    cast = 1;
    HideDialog();
  }
  // The gate stays open until closemoviewindow runs, so one movie is not the limit. With pick-ups
  // at 10 s, 12 s and 16 s, the first two both play it, the timer from the first shuts the gate at
  // 15 s, and the third is ignored.
  void onSpellCollected(std::string, double) {
    if (cast != 1 || spellonce != 0) return;
    PlayTutorialMovie(kMovie);
    AddTimer(5, &Campaign2a_2::closemoviewindow);
  }
  // Shuts the gate without touching the movie, which onSpellCast closes. Any nonzero value would
  // do, and a second timer just writes it again.
  void closemoviewindow() { spellonce = 10; }
  void onSpellCast(std::string, double) { CloseTutorialMovie(kMovie); }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 4) {
      for (const char* at : {"SpellDrop3", "SpellDrop4", "SpellDrop5", "SpellDrop6"})
        DropSpell("Fireball", 5, at);
      SpawnUnits("Enemy1", Army1);
    }
    if (destroyed == 8) Win();
  }

  int Army1 = 1;
  int destroyed = 0;
  int cast = 0;
  int spellonce = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2a_2Levels() { return {level<Campaign2a_2>("campaign2a_2")}; }

}  // namespace bs::levels::ch2
