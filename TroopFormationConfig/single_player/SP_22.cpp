// Kill the leader: the hero stands behind two flanks of pikemen, each with its own archers. While no
// archer of a flank has fallen, every pikeman of that flank who dies brings a fresh group; the battle is
// won 2 s after the hero dies, and only then. The Fight button opens when the briefing closes.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

using idioms::Hud;

class SP_22 final : public Level {
 public:
  SP_22() {
    define(handler::onDeployStart, &SP_22::onDeployStart);
    define(handler::createStartingTroops, &SP_22::createStartingTroops);
    define(handler::onCameraAnimationFinish, &SP_22::onCameraAnimationFinish);
    define(handler::onTalkingHeadFinish, &SP_22::onTalkingHeadFinish);
    define(handler::onLevelStart, &SP_22::onLevelStart);
    define(handler::onUnitDestroyed, &SP_22::onUnitDestroyed);
    define("YouWin", &SP_22::YouWin);
  }

 private:
  static constexpr std::initializer_list<Hud> kHud = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection,
                                                      Hud::StandGuard};

  void onDeployStart() {
    createStartingTroops(false);
    idioms::setHud(*this, kHud, false);
    for (UnitHandle hero : GetUnits("*", "AIHERO*", 1)) {
      IntroCamFrameUnit(hero);
      AddAssassinationTarget(hero);
    }
  }
  void createStartingTroops(bool forPlinthInspector) {
    Army = 5;
    Titan = 12;
    spawnDefenders();
    if (forPlinthInspector) {
      spawnDefenders();
      SpawnUnits("blocker3", Army);
      SpawnUnits("blocker4", Army);
    }
  }
  void spawnDefenders() {
    for (const char* g : {"blocker1", "skel", "blocker2", "archer1", "archer2"}) SpawnUnits(g, Army);
    SpawnUnits("evilhero", Titan);
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*") ShowDialogInPosition(kGuardPortrait, "TXT_SP22_1", "TOP_LEFT");
  }
  void onTalkingHeadFinish(std::string text) {
    if (text == "TXT_SP22_1") idioms::setHud(*this, kHud, true);
  }
  // The deploy units are recreated at Fight, so the hero is marked again on its new handle.
  void onLevelStart() {
    SetBattleTimeoutTime(240, 0);
    SetWinnable(false);
    SetVictoryBarType("ASSASSINATION");
    for (UnitHandle hero : GetUnits("*", "AIHERO*", 1)) AddAssassinationTarget(hero);
  }
  void onUnitDestroyed(UnitHandle unit) {
    const std::string group = unit.spawnId();
    if (unit.defender()) {
      if (group == "blocker1" && LeftSideArcherAlive == 0)
        RespawnUnits("blocker3", Army);
      else if (group == "blocker2" && RightSideArcherAlive == 0)
        RespawnUnits("blocker4", Army);
      else if (group == "archer1")
        LeftSideArcherAlive = 1;
      else if (group == "archer2")
        RightSideArcherAlive = 1;
    }
    if (group == "evilhero") AddTimer(2.0, &SP_22::YouWin);
  }
  void YouWin() { Win(); }

  double Army = 0, Titan = 0;
  int LeftSideArcherAlive = 0, RightSideArcherAlive = 0;
};

}  // namespace

std::vector<LevelEntry> sp22Levels() { return {level<SP_22>("SP_22")}; }

}  // namespace bs::levels::single_player
