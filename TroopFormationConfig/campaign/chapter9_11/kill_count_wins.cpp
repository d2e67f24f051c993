// The kill-count wins of chapters 9 and 10: rows of the kill-count win template, every one on the
// battle clock.
#include "TroopFormationConfig/campaign/kill_count_win.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch911 {
namespace {

using campaign::KillCountWin;
using campaign::KillCountWinRow;

struct Member {
  const char* name;
  KillCountWinRow row;
};

const std::vector<Member>& members() {
  static const std::vector<Member> table = {
      {"campaign9a_1", {.army = 21, .winAt = 8}},
      {"campaign9b_3", {.army = 21, .winAt = 10}},
      {"campaign9d_3", {.army = 22, .winAt = 8}},
      {"campaign9d_5", {.army = 22, .winAt = 11, .delayedVictory = true}},
      {"campaign10a_1", {.army = 23, .winAt = 8}},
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
