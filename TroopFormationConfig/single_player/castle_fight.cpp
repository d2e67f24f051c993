// The chain missions against one group, its level from the castle level.
#include "TroopFormationConfig/single_player/chain_mission.hpp"

namespace bs::levels::single_player {
namespace {

struct CastleFightRow {
  Opening opening;
  bool restartLine = true;
  double (*battleTable)(double) = nullptr;  // none: the battle keeps the standard table's level
};

// The castle level + 2 up to castle level 4, the castle level from 5 on.
double mission6Table(double rank) { return rank <= 4 ? rank + 2 : rank; }

class CastleFight final : public ChainMission {
 public:
  explicit CastleFight(CastleFightRow row) : ChainMission(row.opening), row_(std::move(row)) {
    define(handler::createStartingTroops, &CastleFight::createStartingTroops);
  }

 private:
  void createStartingTroops(bool forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    Army = idioms::usualLevel(Rank);
    if (forPlinthInspector) SpawnUnits("spawn", Army);
  }
  void onDeployStart() override {
    createStartingTroops(false);
    lock({Hud::Fight, Hud::AutoOrders, Hud::MultipleSelection});
    if (row_.restartLine && HasBattleBeenRestarted()) ShowDialog(kGuardPortrait, "TXT_BATTLE_RESTARTED");
    if (row_.battleTable) {
      Rank = GetPlayerCastleLevel();
      Army = row_.battleTable(Rank);
    }
    SpawnUnits("spawn", Army);
  }
  void onLevelStart() override {
    SetBattleTimeoutTime(120, 0);
    SetMultipleUnitSelectionButtonEnabled(false);
  }

  const CastleFightRow row_;
  double Rank = 0, Army = 0;
};

}  // namespace

std::vector<LevelEntry> castleFightLevels() {
  return {
      level<CastleFight>("SP_Mission5", CastleFightRow{.opening = {.lines = {"TXT_MISSION5_1"}}}),
      level<CastleFight>("SP_Mission6", CastleFightRow{.opening = {.lines = {"TXT_MISSION6_2"}},
                                                       .restartLine = false,
                                                       .battleTable = &mission6Table}),
  };
}

}  // namespace bs::levels::single_player
