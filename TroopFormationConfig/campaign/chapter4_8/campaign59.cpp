// campaign59: a hero to kill, behind blockers that keep coming back while their side's archers all
// live. Unit levels follow the castle level; the hero's death wins at the next timer call.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {

namespace {

// Scales the enemy to the player's castle and makes the hero's death the goal. onDeployStart works
// out the level once and keeps it in Army, which the later respawns use too. After that
// onUnitDestroyed does the work, using the group name of the dead unit to bring blockers, to stop
// them for one side or to win.
class Campaign59 final : public OneOffBattle {
 public:
  Campaign59() {
    define(handler::onDeployStart, &Campaign59::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign59::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign59::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign59::onUnitDestroyed);
  }

 private:
  void onDeployStart() {
    Rank = GetPlayerCastleLevel();
    Army = idioms::usualLevel(Rank);
    for (const char* group : {"blocker1", "skel", "blocker2", "archer1", "archer2", "evilhero"})
      SpawnUnits(group, Army);
    // The hero can be found only after the loop above has spawned it, so this search has to come
    // second.
    for (UnitHandle u : GetUnits("*", "AIHERO*", 1)) {
      IntroCamFrameUnit(u);
      AddAssassinationTarget(u);
    }
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    ShowMessageBox("TXT_WINDINGROAD2_1", "TXT_SP22_1");
  }

  void onLevelStart() {
    SetBattleTimeoutTime(240, 0);
    SetWinnable(false);
    SetVictoryBarType("ASSASSINATION");
    for (UnitHandle u : GetUnits("*", "AIHERO*", 1)) AddAssassinationTarget(u);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) {
      const std::string group = unit.spawnId();
      // Despite its name, the flag is 0 while no archer of the group has died and turns 1 at the
      // first death. With one "archer1" unit dead, a fallen "blocker1" brings no more "blocker3",
      // while "blocker2" still brings "blocker4" until an "archer2" unit dies.
      if (group == "blocker1" && LeftSideArcherAlive == 0) RespawnUnits("blocker3", Army);
      if (group == "blocker2" && RightSideArcherAlive == 0) RespawnUnits("blocker4", Army);
      if (group == "archer1") LeftSideArcherAlive = 1;
      if (group == "archer2") RightSideArcherAlive = 1;
    }
    // Outside the defender test, so the hero's death counts whichever side it is on.
    if (unit.spawnId() == "evilhero") AddTimer(0, &Campaign59::YouWin);
  }

  void YouWin() { Win(); }

  double Army = 0;
  double Rank = 0;
  int LeftSideArcherAlive = 0;
  int RightSideArcherAlive = 0;
};

}  // namespace

std::vector<LevelEntry> campaign59Levels() { return {level<Campaign59>("campaign59")}; }

}  // namespace bs::levels::ch48
