// campaign6d_3: four waves released by kills, each behind its warning, then the leader; victory 3 s
// after the 14th kill, whoever it is. The 240 s clock's end is the host's rule.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

class Campaign6d_3 final : public OneOffBattle {
 public:
  Campaign6d_3() {
    define(handler::QueueAssets, &Campaign6d_3::QueueAssets);
    define(handler::onDeployStart, &Campaign6d_3::onDeployStart);
    define(handler::createStartingTroops, &Campaign6d_3::createStartingTroops);
    define(handler::onLevelStart, &Campaign6d_3::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign6d_3::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SpawnUnits("start", Army);
    createStartingTroops(false);
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    for (const char* wave : {"wave1", "wave2", "wave3", "wave4"}) SpawnUnits(wave, Army);
    SpawnUnits("Leader", Leader);
    SpawnUnits("start", Army);
  }

  void onLevelStart() {
    SetBattleTimeoutTime(240, 0);
    SetWinnable(false);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // Each wave's warning and its group, some seconds after the kill that releases it.
    struct Row {
      int count;
      double warnAfter;
      const char* warnAt;
      double spawnAfter;
      const char* group;
      int level;
    };
    const Row rows[] = {{3, 1, "point1", 2, "wave1", Army},
                        {4, 1, "point2", 2, "wave2", Army1},
                        {7, 1, "point3", 2, "wave3", Army1},
                        {10, 1, "point4", 2, "wave4", Army},
                        {13, 0.5, "TitanSpawn", 1.5, "Leader", Leader}};
    for (const Row& row : rows) {
      if (destroyed != row.count) continue;
      AddTimer(row.warnAfter, PlayVFX, idioms::kWarningEffect, row.warnAt);
      AddTimer(row.spawnAfter, SpawnUnits, row.group, row.level);
    }
    if (destroyed == 14) AddTimer(3, &Campaign6d_3::YouWin);
  }

  void YouWin() { Win(); }

  int Army = 7;
  int Army1 = 7;
  int Leader = 18;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign6d_3Levels() { return {level<Campaign6d_3>("campaign6d_3")}; }

}  // namespace bs::levels::ch48
