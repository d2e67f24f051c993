/*
 * Decides a battle by counting defender deaths, with the numbers taken from a row of the table at
 * the end. The row's clocked flag chooses where the victory rule is suspended: in onDeployStart,
 * or in onLevelStart together with the clock. onUnitDestroyed then counts and calls Win.
 */
#include "TroopFormationConfig/campaign/chapter4_8/kill_count_win.hpp"

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {

KillCountWin::KillCountWin(const KillCountWinLevel& row) : row_(row), Army(row.army) {
  define("onDeployStart", &KillCountWin::onDeployStart);
  define("createStartingTroops", &KillCountWin::createStartingTroops);
  if (row_.clocked) define("onLevelStart", &KillCountWin::onLevelStart);
  define("onUnitDestroyed", &KillCountWin::onUnitDestroyed);
}

void KillCountWin::onDeployStart() {
  if (row_.clocked) {
    // With false this adds no group, so "Enemy" is spawned once in either branch; only the preview
    // gets it from createStartingTroops.
    createStartingTroops(false);
    SpawnUnits("Enemy", Army);
    return;
  }
  SpawnUnits("Enemy", Army);
  createStartingTroops(false);
  SetWinnable(false);
}

void KillCountWin::createStartingTroops(Value forPlinthInspector) {
  if (previewing(forPlinthInspector)) SpawnUnits("Enemy", Army);
}

void KillCountWin::onLevelStart() {
  SetBattleTimeoutTime(240, 0);
  SetWinnable(false);
}

void KillCountWin::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  // Equality lets Win be called once: with winAt 8, a ninth death does nothing more.
  if (destroyed == row_.winAt) Win();
}

namespace {
struct Member {
  const char* name;
  KillCountWinLevel row;
};

const std::vector<Member>& members() {
  static const std::vector<Member> table = {
      {"campaign7a_1", {}},
      {"campaign7a_2", {.army = 15, .winAt = 8}},
      {"campaign7b_3", {.army = 15, .winAt = 8}},
      {"campaign7b_1", {.army = 15, .winAt = 6}},
      {"campaign7b_2", {.army = 16, .winAt = 7}},
      {"campaign8a_3", {.army = 17, .winAt = 8, .clocked = true}},
      {"campaign8b_2", {.army = 19, .winAt = 9, .clocked = true}},
      {"campaign8c_1", {.army = 19, .winAt = 8, .clocked = true}},
      {"campaign8d_3", {.army = 19, .winAt = 8, .clocked = true}},
      {"campaign8e_2", {.army = 20, .winAt = 8, .clocked = true}},
  };
  return table;
}
}  // namespace

std::vector<LevelEntry> killCountWinLevels() {
  std::vector<LevelEntry> out;
  // std::cref keeps row_ bound to the static table, not to a temporary copy.
  for (const Member& m : members()) out.push_back(level<KillCountWin>(m.name, std::cref(m.row)));
  return out;
}

}  // namespace bs::levels::ch48
