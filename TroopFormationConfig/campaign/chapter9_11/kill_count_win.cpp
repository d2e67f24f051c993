// The kill-count win: one "Enemy" group takes the field at deploy, a 240 s battle clock bounds the
// attempt, the host's victory rule stays suspended, and the N-th defender death wins the battle
// however many enemies still stand. One member suspends the rule already at deploy and wins 3 s after
// its last kill.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch911 {
namespace {

struct KillCountWinLevel {
  int army = 21;
  int winAt = 8;
  bool delayedVictory = false;  // suspended at deploy; `victory` 3 s after the last kill
};

class KillCountWin final : public Level {
 public:
  explicit KillCountWin(const KillCountWinLevel& row) : row_(row), Army(row.army) {
    define("onDeployStart", &KillCountWin::onDeployStart);
    define("onLevelStart", &KillCountWin::onLevelStart);
    define("onUnitDestroyed", &KillCountWin::onUnitDestroyed);
    define("createStartingTroops", &KillCountWin::createStartingTroops);
    if (row_.delayedVictory) define("victory", &KillCountWin::victory);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SpawnUnits("Enemy", Army);
    if (row_.delayedVictory) SetWinnable(false);
  }

  void onLevelStart() {
    SetBattleTimeoutTime(240, 0);
    if (!row_.delayedVictory) SetWinnable(false);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed != row_.winAt) return;
    if (row_.delayedVictory)
      AddTimer(3, &KillCountWin::victory);
    else
      Win();
  }

  void victory() {
    SetWinnable(true);
    Win();
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (previewing(forPlinthInspector)) SpawnUnits("Enemy", Army);
  }

  const KillCountWinLevel& row_;
  int Army;
  int destroyed = 0;
};

struct Member {
  const char* name;
  KillCountWinLevel row;
};

const std::vector<Member>& members() {
  static const std::vector<Member> table = {
      {"campaign9a_1", {}},
      {"campaign9b_3", {.winAt = 10}},
      {"campaign9d_3", {.army = 22}},
      {"campaign9d_5", {.army = 22, .winAt = 11, .delayedVictory = true}},
      {"campaign10a_1", {.army = 23}},
      {"campaign10c_2", {.army = 24, .winAt = 12}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> killCountWinLevels() {
  std::vector<LevelEntry> out;
  for (const Member& m : members()) out.push_back(level<KillCountWin>(m.name, std::cref(m.row)));
  return out;
}

}  // namespace bs::levels::ch911
