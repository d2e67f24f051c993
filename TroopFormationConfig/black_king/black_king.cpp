/*
 * Plays battles described by a row: the starting groups are fielded at deployment, and the row
 * decides whether the host's victory rule is switched on at Fight, held back until a number of
 * defender deaths, or left alone. The constructor registers only the handlers a row needs, so
 * behaviour depends on its flags as well as its groups. Deployment and preview both go through
 * createStartingTroops(), which refreshes the castle rank and tiers before it spawns. The
 * functions at the end turn the rows into level entries.
 */
#include "TroopFormationConfig/black_king/black_king.hpp"

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {

// The level owns its row, so rows may be built as locals. Suspend needs the death handler even
// when `countKills` is off, since only a death can lift the suspension.
BlackKingBattle::BlackKingBattle(BlackKingLevel row) : row_(std::move(row)) {
  if (!row_.queued.empty()) define(handler::QueueAssets, &BlackKingBattle::QueueAssets);
  define(handler::onDeployStart, &BlackKingBattle::onDeployStart);
  if (row_.levelStart) define(handler::onLevelStart, &BlackKingBattle::onLevelStart);
  if (row_.countKills || row_.atFight == AtFight::Suspend)
    define(handler::onUnitDestroyed, &BlackKingBattle::onUnitDestroyed);
  define(handler::createStartingTroops, &BlackKingBattle::createStartingTroops);
}

void BlackKingBattle::QueueAssets() {
  for (const char* effect : row_.queued) QueueVFX(effect);
}

// Passing false stops createStartingTroops() after the starting groups; `deployAgain` then adds
// its groups on top of them.
void BlackKingBattle::onDeployStart() {
  createStartingTroops(false);
  for (const Group& g : row_.deployAgain) spawn(g);
}

void BlackKingBattle::onLevelStart() {
  if (row_.atFight == AtFight::Winnable) SetWinnable(true);
  if (row_.atFight == AtFight::Suspend) SetWinnable(false);
}

// The count goes up before onKill(), so onKill() already sees this death in `destroyed`. With
// `winnableAt` 8, the 8th defender death switches the victory rule on, once, as the test is for
// equality.
void BlackKingBattle::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  onKill();
  if (row_.atFight == AtFight::Suspend && destroyed == row_.winnableAt) SetWinnable(true);
}

void BlackKingBattle::createStartingTroops(Value forPlinthInspector) {
  Rank = GetPlayerCastleLevel();
  tiers_ = castleTiers(Rank, row_.table);
  for (const Group& g : row_.start) spawn(g);
  if (!forPlinthInspector.truthy()) return;
  for (const Group& g : row_.start) spawn(g);
  for (const Group& g : row_.preview) spawn(g);
}

using enum LevelGlobal;

// The template's rows. The game lists them among the subclass levels of their chapters, so each run of
// rows between two subclass levels is a table of its own.

std::vector<LevelEntry> grind1ExampleLevels() {
  return {level<BlackKingBattle>(
      "BlackKing_Grind1_Example",
      BlackKingLevel{.table = kTemplateTable,
                     .start = {{"start", Army}, {"start1", Army1}, {"start2"}, {"titan"}},
                     .preview = {{"spawn", Army}, {"spawn1", Army1}}})};
}

std::vector<LevelEntry> campaign1_2To1_3Levels() {
  const BlackKingLevel c1_2 = chapter1({.start = {{"start", Army1}, {"start1", Army1}, {"start2"}, {"titan"}},
                                        .atFight = AtFight::Suspend,
                                        .winnableAt = 8});
  // A copy that differs only in its kill count, so an edit to `c1_2` changes both levels.
  BlackKingLevel c1_3 = c1_2;
  c1_3.winnableAt = 7;
  return {level<BlackKingBattle>("blackking_campaign1_2", c1_2),
          level<BlackKingBattle>("blackking_campaign1_3", c1_3)};
}

std::vector<LevelEntry> campaign1_5Levels() {
  const BlackKingLevel row = chapter1(
      {.start = {{"start1"}, {"start3", Army1}, {"start2"}, {"titan"}}, .atFight = AtFight::Winnable});
  return {level<BlackKingBattle>("blackking_campaign1_5", row)};
}

std::vector<LevelEntry> campaign2_1To2_2Levels() {
  const BlackKingLevel c2_1 = chapter2(
      {.start = {{"start"}, {"start1", Army1}, {"titan"}}, .atFight = AtFight::Suspend, .winnableAt = 9});
  BlackKingLevel c2_2 = c2_1;
  c2_2.winnableAt = 8;
  return {level<BlackKingBattle>("blackking_campaign2_1", c2_1),
          level<BlackKingBattle>("blackking_campaign2_2", c2_2)};
}

std::vector<LevelEntry> campaign2_6Levels() {
  // With `levelStart` false no Fight handler is registered, so this level never calls
  // SetWinnable() there, whatever `atFight` holds.
  const BlackKingLevel row = chapter2({.start = {{"start"}, {"start1"}, {"titan"}},
                                       .deployAgain = {{"titan"}, {"start"}, {"start1"}},
                                       .levelStart = false});
  return {level<BlackKingBattle>("blackking_campaign2_6", row)};
}

std::vector<LevelEntry> campaign2_8Levels() {
  return {level<BlackKingBattle>(
      "blackking_campaign2_8",
      chapter2({.start = {{"start", Army1}, {"start1", Army1}, {"start2"}, {"titan"}}}))};
}

}  // namespace bs::levels::black_king
