// The survive variant: the zone is marked, never polled; "spawn2" comes every 20 s from 10 s and the
// battle is won at 63 s, a second before its clock runs out.
#include "TroopFormationConfig/campaign/chapter4_8/capture.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

class Campaign8b_1 final : public Level {
 public:
  Campaign8b_1() {
    define(handler::onDeployStart, &Campaign8b_1::onDeployStart);
    define(handler::createStartingTroops, &Campaign8b_1::createStartingTroops);
    define(handler::onLevelStart, &Campaign8b_1::onLevelStart);
  }

 private:
  void onDeployStart() {
    AddTargetCircle("Capture1");
    createStartingTroops(false);
    ShowDialog(idioms::kGuardPortrait, "TXT_KOH_1");
    AddTimer(5, &Campaign8b_1::removeText);
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn1", Army);
    SpawnUnits("spawn2", Army);
    for (int i = 0; i < 2; ++i) {
      RespawnUnits("spawn1", Army);
      RespawnUnits("spawn2", Army);
    }
  }
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    AddTimer(10, &Campaign8b_1::Spawnloop);
    ShowDialog(idioms::kGuardPortrait, "TXT_KOH_2");
    AddTimer(5, &Campaign8b_1::removeText);
    SpawnUnits("spawn1", Army);
    AddTimer(60, &Campaign8b_1::Victory);
    SetBattleTimeoutTime(64.0, 0);
  }
  void Spawnloop() {
    RespawnUnits("spawn2", Army);
    AddTimer(20, &Campaign8b_1::Spawnloop);
  }
  void Victory() { AddTimer(3, &Campaign8b_1::timeoutWin); }
  void timeoutWin() { Win(); }
  void removeText() { HideDialog(); }

  int Army = 18;
};

}  // namespace

std::vector<LevelEntry> campaign8b_1Levels() { return {level<Campaign8b_1>("campaign8b_1")}; }

}  // namespace bs::levels::ch48
