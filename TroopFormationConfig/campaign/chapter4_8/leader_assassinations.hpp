// The chapter 6-8 assassinations: the clock form of the assassination template, with the target found
// by its unit type, a talking head or two, and a kill counter that sends the leader from point to
// point, holds him there and brings further groups. A member is a row of what it says and what each
// count does.
#pragma once

#include <string_view>
#include <vector>

#include "TroopFormationConfig/campaign/assassination.hpp"

namespace bs::levels::ch48 {

// How the leader is held after a move: one standstill pass, or one with his awareness back 5 s later.
enum class Hold { None, Standstill, Standstill2 };

struct LeaderMove {
  const char* point = nullptr;  // none: he is not sent anywhere
  Hold hold = Hold::None;
};

// What the defender death that brings the count to `at` does, in this order.
struct KillStep {
  int at;
  LeaderMove move = {};
  std::vector<campaign::Spawn> spawns = {};
  std::vector<campaign::Spawn> respawns = {};
  double winAfter = 0;  // YouWin this many seconds later; 0: none
};

struct LeaderAssassinationRow {
  // The target group and its queries default to the leader: group "Leader", found as "Leader" at
  // deploy and in the holds, as "Leader*" at level start.
  campaign::AssassinationRow base;
  const char* deployLine = nullptr;  // a guard line before anything else at deploy
  double deployLineFor = 0;          // stoptalkinghead this many seconds after it
  const char* startLine = nullptr;   // a guard line at level start, before the bar type
  LeaderMove atStart = {};           // after the level-start marking
  std::vector<KillStep> kills = {};
};

// Refuses (TableError) a member `name` with a kill step no count of defender deaths reaches: its `at`
// below 1, so its move, its groups and the win it schedules would never come.
void checkLeaderAssassinationRow(std::string_view name, const LeaderAssassinationRow& row);

}  // namespace bs::levels::ch48
