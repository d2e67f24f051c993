// The kill-count wins of chapters 7 and 8: rows of the kill-count win template; chapter 8's run the
// battle clock.
#include "TroopFormationConfig/campaign/kill_count_win.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

using campaign::KillCountWin;
using campaign::KillCountWinRow;

struct Member {
  const char* name;
  KillCountWinRow row;
};

// The table is a function-local static, so its rows live until the program ends;
// killCountWinLevels hands out references to them. Chapter 8's rows leave `clocked` at the
// template's default.
const std::vector<Member>& members() {
  static const std::vector<Member> table = {
      {"campaign7a_1", {.army = 14, .winAt = 7, .clocked = false}},
      {"campaign7a_2", {.army = 15, .winAt = 8, .clocked = false}},
      {"campaign7b_3", {.army = 15, .winAt = 8, .clocked = false}},
      {"campaign7b_1", {.army = 15, .winAt = 6, .clocked = false}},
      {"campaign7b_2", {.army = 16, .winAt = 7, .clocked = false}},
      {"campaign8a_3", {.army = 17, .winAt = 8}},
      {"campaign8b_2", {.army = 19, .winAt = 9}},
      {"campaign8c_1", {.army = 19, .winAt = 8}},
      {"campaign8d_3", {.army = 19, .winAt = 8}},
      {"campaign8e_2", {.army = 20, .winAt = 8}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> killCountWinLevels() {
  std::vector<LevelEntry> out;
  // std::cref passes a reference to the row in members(), not a copy, so rows must stay in storage
  // that outlives the entries. Entries come out in table order, campaign7a_1 first.
  for (const Member& m : members()) out.push_back(level<KillCountWin>(m.name, std::cref(m.row)));
  return out;
}

}  // namespace bs::levels::ch48
