// The chapter 6-8 assassinations: their handlers and their members' rows.
#include "TroopFormationConfig/campaign/chapter4_8/leader_assassinations.hpp"

#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels::ch48 {

// The member pointer lets the shared check read `at` out of each step. leaderLevel runs this ahead
// of building the entry, so a refused row yields no level.
void checkLeaderAssassinationRow(std::string_view name, const LeaderAssassinationRow& row) {
  checkReleaseCounts(name, "kills", row.kills, "at", &KillStep::at);
}

namespace {

using campaign::AssassinationRow;
using campaign::AssassinationTemplate;
using campaign::Spawn;
using idioms::LevelGlobal;

// Works on its own copy of the base row and fills in just what the row left unset: campaign6g_6
// keeps "startTitan" and its "HeroVerE*" queries, while campaign8c_4 gets the three leader
// defaults. The fields below the queries are overwritten in any case, so setting them in a row has
// no effect.
AssassinationRow fleeingLeaderForm(AssassinationRow base, bool countsKills) {
  if (!base.targetGroup) base.targetGroup = "Leader";
  // A query without a spawnPattern is replaced whole, its type included, so a row that wants its
  // own type must give the pattern as well, as {"*", "HeroVerE*"} does.
  if (!base.deployQuery.spawnPattern) base.deployQuery = {"*", "Leader"};
  if (!base.startQuery.spawnPattern) base.startQuery = {"*", "Leader*"};
  base.clockForm = true;
  base.standstillRepeats = false;
  base.countsKills = countsKills;
  return base;
}

class LeaderAssassination final : public AssassinationTemplate {
 public:
  // The base class is built first, while `row` is still intact; only then does leader_ take it
  // over by move. The completed form goes to the template, so leader_.base keeps the gaps: read
  // the target group and levels from row_, not from leader_.base.
  explicit LeaderAssassination(LeaderAssassinationRow row)
      : AssassinationTemplate(fleeingLeaderForm(row.base, !row.kills.empty())), leader_(std::move(row)) {}

 private:
  void deployFirst() override {
    // Without a line there is no timer either. campaign8b_3 shows its line and has it hidden 7
    // seconds later; a row that sets a line must also set deployLineFor, which is 0 otherwise.
    if (!leader_.deployLine) return;
    ShowDialog(idioms::kGuardPortrait, leader_.deployLine);
    AddTimer(leader_.deployLineFor, &LeaderAssassination::stoptalkinghead);
  }
  void beforeBarType() override {
    if (leader_.startLine) ShowDialog(idioms::kGuardPortrait, leader_.startLine);
  }
  // Of the rows below, campaign8b_3 alone sets atStart; for the others move() gets no point and no
  // hold, and does nothing.
  void afterMarking() override { move(leader_.atStart); }

  void onKill(int count) override {
    // The scan goes through the whole list, so two steps with the same `at` would both run, in row
    // order. In campaign8c_4 a count of 2 sends the leader to "point2" and holds him, and a count
    // of 3 spawns "start1" at Army1's level, 19.
    for (const KillStep& step : leader_.kills) {
      if (step.at != count) continue;
      move(step.move);
      for (const Spawn& s : step.spawns) SpawnUnits(s.group, row_.levels.of(s.tier));
      for (const Spawn& s : step.respawns) RespawnUnits(s.group, row_.levels.of(s.tier));
      if (step.winAfter > 0) AddTimer(step.winAfter, &LeaderAssassination::YouWin);
    }
  }

  // A move or hold after the leader's death finds an empty group and changes nothing.
  void move(const LeaderMove& m) {
    // Point and hold are independent, so a step may hold the leader where he is. The order to move
    // is given ahead of the hold.
    if (m.point) GiveNamedUnitMoveOrder(row_.targetGroup, m.point);
    if (m.hold == Hold::Standstill) Standstill();
    if (m.hold == Hold::Standstill2) Standstill2();
  }

  void stoptalkinghead() { HideDialog(); }

  const LeaderAssassinationRow leader_;
};

// The registration of a member: its row checked, then its level.
LevelEntry leaderLevel(LevelName name, const LeaderAssassinationRow& row) {
  // The check reads name.name, so it has to stay above the line that moves `name` away. The row is
  // passed on plainly, not through std::cref: the rows below are temporaries that end with the
  // return statement.
  checkLeaderAssassinationRow(name.name, row);
  return level<LeaderAssassination>(std::move(name), row);
}

}  // namespace

std::vector<LevelEntry> leaderAssassinationLevels() {
  // Designated initialisers must follow the declaration order of the row's fields, and a field
  // left out keeps its default.
  return {
      leaderLevel(
          "campaign8c_4",
          LeaderAssassinationRow{
              .base = {.levels = {.Army1 = 19, .Leader = 28},
                       .startingTroops = {{"Leader", LevelGlobal::Leader}, {"start", LevelGlobal::Army1}},
                       .flagged = {{"Leader", LevelGlobal::Leader}, {"start", LevelGlobal::Army1}}},
              .kills = {{.at = 2, .move = {"point2", Hold::Standstill}},
                        {.at = 3, .spawns = {{"start1", LevelGlobal::Army1}}},
                        {.at = 9, .move = {"point3", Hold::Standstill2}}}}),
      // The marked target is the hero's type; the death that wins is one in "startTitan".
      leaderLevel("campaign6g_6",
                  LeaderAssassinationRow{.base = {.levels = {.Army = 9, .Army1 = 9, .Titan = 19},
                                                  .targetGroup = "startTitan",
                                                  .deployQuery = {"*", "HeroVerE*"},
                                                  .startQuery = {"*", "HeroVerE*"},
                                                  .startingTroops = {{"startTitan", LevelGlobal::Titan},
                                                                     {"start", LevelGlobal::Army}},
                                                  .flagged = {{"start2", LevelGlobal::Army1}}},
                                         .kills = {{.at = 5, .respawns = {{"start2", LevelGlobal::Army1}}}}}),
      leaderLevel("campaign7b_6",
                  LeaderAssassinationRow{.base = {.levels = {.Army = 16, .Leader = 21},
                                                  .deploySpawns = {{"Enemy", LevelGlobal::Army}},
                                                  .startingTroops = {{"Leader", LevelGlobal::Leader}},
                                                  .flagged = {{"Enemy", LevelGlobal::Army}}}}),
      leaderLevel(
          "campaign8a_2",
          LeaderAssassinationRow{
              .base = {.levels = {.Army2 = 18, .Army3 = 18, .Leader = 26},
                       .startingTroops = {{"Leader", LevelGlobal::Leader}},
                       .afterStarting = {{"Enemy", LevelGlobal::Army2}, {"Enemy1", LevelGlobal::Army3}},
                       .flagged = {{"Enemy", LevelGlobal::Army2}, {"Enemy1", LevelGlobal::Army3}}},
              .startLine = "TXT_POPDES_CAMPAIGN8A_2"}),
      // The leader flees from the start, is held standing his ground, and the ninth kill wins too.
      leaderLevel(
          "campaign8b_3",
          LeaderAssassinationRow{
              .base = {.levels = {.Army1 = 18, .Army2 = 18, .Leader = 28},
                       .deploySpawns = {{"Enemy", LevelGlobal::Army1}, {"Enemy1", LevelGlobal::Army2}},
                       .startingTroops = {{"Leader", LevelGlobal::Leader}},
                       .flagged = {{"Enemy", LevelGlobal::Army1}, {"Enemy1", LevelGlobal::Army2}},
                       .standGround = true},
              .deployLine = "TXT_CAMPAIGN8B_3_1",
              .deployLineFor = 7,
              .atStart = {"point1", Hold::Standstill},
              .kills = {{.at = 2, .move = {"point2", Hold::Standstill}},
                        {.at = 3, .move = {"point3", Hold::Standstill2}},
                        {.at = 9, .winAfter = 3}}}),
  };
}

}  // namespace bs::levels::ch48
