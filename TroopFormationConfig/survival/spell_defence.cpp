// The spell-defence template and its five contests: enemies march on the loss zone for 180 s while
// free spells, pick-ups and allied titans hold them; a row says what its map and contest steps change.
#include "TroopFormationConfig/survival/spell_defence.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {

namespace {

bool has(const std::vector<std::string>& groups, const std::string& group) {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace

// The names are built at run time, so their text is kept in names_, a deque whose elements stay in
// place when more are appended. The pointer given to the Function and to define() therefore stays
// valid as long as this object lives; a growing vector would move the strings and leave it
// dangling.
template <class F>
Function SpellDefence::levelFunction(std::string name, F&& body) {
  const char* stable = names_.emplace_back(std::move(name)).c_str();
  Function fn(std::forward<F>(body), stable);
  define(stable, fn);
  return fn;
}

// Only a reference to the row is kept, and the step lambdas read row_ when they run, so the row
// must outlive the level. The static table in maps() provides that.
SpellDefence::SpellDefence(const SpellDefenceLevel& row) : row_(row) {
  randomseed(wallclock());
  define(handler::onDeployStart, &SpellDefence::onDeployStart);
  define(handler::onCameraAnimationFinish, &SpellDefence::onCameraAnimationFinish);
  define(handler::onLevelStart, &SpellDefence::onLevelStart);
  define(handler::onUnitDestroyed, &SpellDefence::onUnitDestroyed);
  define(handler::createStartingTroops, &SpellDefence::createStartingTroops);
  define("onTriggerEnter_lose", &SpellDefence::onTriggerEnter_lose);
  define("getReady", &SpellDefence::getReady);
  define("removeText", &SpellDefence::removeText);
  define("enableControls", &SpellDefence::enableControls);
  define("commandUnits", &SpellDefence::commandUnits);
  define("triggercheck", &SpellDefence::triggercheck);
  define("freespells", &SpellDefence::freespells);
  define("timerValueChange2", &SpellDefence::timerValueChange2);
  define("timerValueChange3", &SpellDefence::timerValueChange3);
  // Turns k = 0 to 5 into six consecutive contest steps: a contestBase of 12 gives steps 13 to 18.
  // k is captured by value because the functions run after the loop has ended.
  for (int k = 0; k < 6; ++k)
    setWaveMultiplier_[k] = levelFunction("setWaveMultiplier" + std::to_string(k + 1),
                                          [this, k] { UseContestWaveMultiplier(row_.contestBase + k + 1); });
  for (std::size_t k = 0; k < 5; ++k)
    spawn_[k] = levelFunction("spawn" + std::to_string(k + 1), [this, k] {
      for (const std::string& g : row_.sets[k]) RespawnUnits(g, ArmyLevel);
    });
  for (int k = 0; k < 3; ++k)
    spellDrop_[k] = levelFunction("spellDrop" + std::to_string(k + 1), [this, k] { spellDrop(k); });
}

// Two independent draws choose one titan from column A and one from column B: draws of 2 and 4
// spawn AllyTitanA2 and AllyTitanB4. A draw outside 1 to 3 counts as 4.
void SpellDefence::onDeployStart() {
  const auto first = random(1, 4);
  const auto second = random(1, 4);
  const auto pick = [](const char* column, std::int64_t d) {
    return std::string(column) + std::to_string(d >= 1 && d <= 3 ? d : 4);
  };
  SpawnUnits(pick("AllyTitanA", first), AllyTitanLevel, 0, false);
  SpawnUnits(pick("AllyTitanB", second), AllyTitanLevel, 0, false);
  // The controls stay locked until enableControls, which the chain begun by the intro camera
  // reaches 5 + 3 = 8 s after that camera finishes. Nothing else in this class unlocks them.
  controls(false);
  if (row_.fixedAllyTitans) {
    SpawnUnits("AllyTitan1", AllyTitanLevel);
    SpawnUnits("AllyTitan2", AllyTitanLevel);
  }
  for (const std::string& g : row_.start) SpawnUnits(g, ArmyLevel);
  AddTargetCircleWithArrow("lose");
  SetTriggerCallbacks("lose", &SpellDefence::onTriggerEnter_lose, nil);
}

void SpellDefence::controls(bool enabled) {
  EnableSelectionChange(enabled);
  SetMultipleUnitSelectionButtonEnabled(enabled);
  SetAutoOrdersButtonEnabled(enabled);
  SetFightButtonEnabled(enabled);
}

void SpellDefence::onCameraAnimationFinish(const std::string& cameraName) {
  // This is plain string equality, so the asterisk is an ordinary character and not a wildcard.
  // The finish of another camera starts nothing.
  if (cameraName != "CAMERA_INTRO*") return;
  ShowDialogEternalInPosition(idioms::kGuardPortrait, "TXT_SPELLDEFENCE_LEVEL_1", "BOTTOM_LEFT");
  FrameCamera("camera");
  // The first text is taken down at 3 s, as the camera returns, so that the screen is clear when
  // getReady puts up the second text at 5 s.
  AddTimer(3, ReturnCamera);
  AddTimer(5, &SpellDefence::getReady);
  AddTimer(3, &SpellDefence::removeText);
}

void SpellDefence::getReady() {
  ShowDialogEternalInPosition(idioms::kGuardPortrait, "TXT_SPELLDEFENCE_LEVEL_2", "BOTTOM_LEFT");
  AddTimer(4, &SpellDefence::removeText);
  AddTimer(3, &SpellDefence::enableControls);
}

void SpellDefence::removeText() { HideDialog(); }

void SpellDefence::enableControls() { controls(true); }

void SpellDefence::onLevelStart() {
  SetWinnable(false);
  // The time limit and the Win timer below both stand at 180 s and have to be changed together.
  SetBattleTimeoutTime(180, 0);
  AddTimer(180, Win);
  SetVictoryBarEnabled(false);
  WinIfLose(true);
  FadeDeadUnits();
  // Called directly rather than by timer: this first pass also starts the 25 s chain that
  // commandUnits keeps going.
  commandUnits();
  timer = 1;
  const double contestAt[6] = {1, 30, 60, 90, 120, 150};
  for (int k = 0; k < 6; ++k) AddTimer(contestAt[k], setWaveMultiplier_[k]);
  for (std::size_t k = 0; k < 5; ++k) AddTimer(row_.spawnAt[k], spawn_[k]);
  AddTimer(1, &SpellDefence::freespells);
  // `timer` is the respawn phase that onUnitDestroyed reads: 1 up to 60 s, 2 up to 90 s, then 3.
  AddTimer(60, &SpellDefence::timerValueChange2);
  AddTimer(90, &SpellDefence::timerValueChange3);
  // Each drop re-arms itself every 30 s, so the staggered starts interleave the points: the first
  // drops at 20, 50, 80 s, the second at 40, 70, 100 s, the third at 60, 90, 120 s.
  AddTimer(20, spellDrop_[0]);
  AddTimer(40, spellDrop_[1]);
  AddTimer(60, spellDrop_[2]);
}

// Orders everything the query finds and then re-arms itself. A unit that appears between two
// passes gets its order from here at the next pass, up to 25 s later.
void SpellDefence::commandUnits() {
  for (const UnitHandle& unit : GetUnits("*", "*", 1)) GiveUnitMoveOrder(unit, "lose");
  AddTimer(25, &SpellDefence::commandUnits);
}

void SpellDefence::onTriggerEnter_lose(UnitHandle) { triggercheck(); }

// The battle is won at a check that finds exactly one enemy in the loss zone; with more it looks again.
void SpellDefence::triggercheck() {
  // The count is taken afresh at each check, so the unit that entered does not matter. With three
  // inside, the next look comes 3 s later; a count of zero ends the chain, and the next entry into
  // the zone starts a new one.
  const int inside = CountDefendersInTrigger("lose");
  if (inside == 1) {
    ShowDialogInPosition(idioms::kGuardPortrait, "TXT_SPELLDEFENCE_LEVEL_3", "BOTTOM_LEFT");
    Win();
  } else if (inside >= 2) {
    AddTimer(3, &SpellDefence::triggercheck);
  }
}

// The exclusion list is tested first and wins over the others. On SpellDefence_2, AR1 arrives with
// the first set, yet its death is not answered by a respawn.
bool SpellDefence::inRoster(const std::string& spawnId) const {
  if (has(row_.notRespawned, spawnId)) return false;
  if (has(row_.start, spawnId)) return true;
  return std::any_of(row_.sets.begin(), row_.sets.end(),
                     [&](const std::vector<std::string>& set) { return has(set, spawnId); });
}

// The delay is the one of the phase in force at the death.
void SpellDefence::onUnitDestroyed(UnitHandle unit) {
  const std::string id = unit.spawnId();
  if (!inRoster(id)) return;
  // The delay is fixed at the death, and a later phase change does not shorten it: a unit killed
  // at 59 s returns at 84 s. quickInPhase3 counts only in the last phase, where it gives 3 s
  // instead of 6 s.
  const double delay = timer >= 3 ? (has(row_.quickInPhase3, id) ? 3 : 6) : timer == 2 ? 15 : 25;
  AddTimer(delay, RespawnUnits, id, ArmyLevel);
}

void SpellDefence::createStartingTroops(bool) {}

void SpellDefence::freespells() {
  // Five copies of five spells make 25 gifts, handed out once. The list elements are spelled as
  // std::string so that they share one type with the row's own fifth spell.
  for (const std::string& spell : {std::string("Fireball"), std::string("Freeze"), std::string("Lightning"),
                                   std::string("PoisonCloud"), row_.fifthFreeSpell})
    for (int k = 0; k < 5; ++k) GiveSpellImmediate(spell, SpellLevel);
}

void SpellDefence::timerValueChange2() { timer = 2; }
void SpellDefence::timerValueChange3() { timer = 3; }

// `point` counts from 0 while the places are named from 1, so point 0 drops at "spell1". The
// stored Function is re-armed, which keeps each chain on its own point.
void SpellDefence::spellDrop(int point) {
  const auto d = random(1, 3);
  DropSpell(d == 1 ? "Fireball" : d == 2 ? "Freeze" : "Lightning", 25, "spell" + std::to_string(point + 1));
  AddTimer(30, spellDrop_[point]);
}

namespace {

// The three maps built here differ only in contest base and spawn times. Fields not named keep the
// struct's defaults: Terror as the fifth free spell, both fixed allied titans, and no exceptions
// to the respawn rules.
SpellDefenceLevel level3To5(int contestBase, std::array<double, 5> spawnAt) {
  return {.contestBase = contestBase,
          .spawnAt = spawnAt,
          .start = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"},
          .sets = {{{"MM1", "MM2", "AM1", "AM2", "PM1", "PM2", "SHM1", "SHM2"},
                    {"UM1", "UM2", "RM1", "RM2", "ML1", "ML2", "MR1", "MR2"},
                    {"SHR1", "SHL1", "EM1", "EM2", "PR1", "PR2", "PL1", "PL2"},
                    {"UL1", "UR1", "MMM1", "MMM2", "SML1", "SMR1", "SHL2", "SHR2", "EL1"},
                    {"ER1", "MML1", "MMR2", "SMM1", "SMM2", "RL1", "RR1", "AR1", "AL1"}}}};
}

// The table is built at the first call and lasts until the program ends, as the levels hold
// references into it. Contest bases lie six apart, the number of steps a map uses, so the ranges 1
// to 6, 7 to 12 and so on do not overlap.
const std::vector<std::pair<const char*, SpellDefenceLevel>>& maps() {
  static const std::vector<std::pair<const char*, SpellDefenceLevel>> table = {
      {"SpellDefence_1",
       {.contestBase = 0,
        .fifthFreeSpell = "Rage",
        .fixedAllyTitans = false,
        .start = {"Skeleton3", "Skeleton4", "MilitiaBottomLeft1", "MilitiaBottomRight2", "MilitiaTopFarLeft1",
                  "MilitiaTopCloseLeft1", "SpearmenTopCloseRight2", "SpearmenTopFarRight2"},
        .sets =
            {{{"ElithenBottomRight1", "ElithenBottomLeft1", "Skeleton1", "Skeleton6", "RagnarTopFarLeft1",
               "RagnarTopCloseLeft1", "ElithenTopFarRight2", "MilitiaTopCloseRight1"},
              {"SpearmenBottomLeft1", "SpearmenBottomRight1", "MossmaneTopFarLeft1", "MossmaneTopFarRight1",
               "ElithenTopCloseRight1", "ElithenTopCloseLeft1", "RagnarTopFarLeft2", "RagnarTopFarRight2"},
              {"ElithenBottomLeft1", "MilitiaBottomLeft1", "RagnarBottomRight1", "RagnarBottomRight2",
               "MossmaneTopFarLeft1", "MossmaneTopCloseLeft2", "MaidenTopCloseRight1", "MilitiaTopFarRight1"},
              {"MaidenTopFarLeft1", "MaidenTopFarLeft2", "MaidenTopFarRight1", "MaidenTopFarRight2",
               "MossmaneBottomLeft1", "MossmaneBottomRight1", "MilitiaBottomLeft2", "MilitiaBottomRight1",
               "RagnarBottomRight1"},
              {"MaidenBottomRight1", "RagnarBottomLeft1", "ElithenTopFarLeft1", "SpearmenFarLeft1",
               "MossmaneBottomLeft2", "MossmaneBottomRight1", "MaidenTopCloseRight1", "RagnarTopCloseRight1",
               "MaidenBottomLeft1"}}},
        .quickInPhase3 = {"MossmaneTopFarLeft1", "MossmaneTopFarRight1", "MossmaneTopCloseLeft2",
                          "MossmaneBottomLeft1", "MossmaneBottomRight1", "MossmaneBottomLeft2"}}},
      {"SpellDefence_2",
       {.contestBase = 6,
        .fifthFreeSpell = "Rage",
        .start = {"S1", "S2", "S5", "MTL1", "MTR1", "SpM1", "RTL1", "RTR1"},
        .sets = {{{"AR1", "AL1", "S3", "S4", "PTL1", "PTR1", "ETL1", "ETR1"},
                  {"STL1", "STR1", "RR1", "RL1", "SpL1", "SpR1", "MM1", "MM2"},
                  {"RTR2", "RTL2", "EM1", "STL2", "STR2", "PM1", "MR1", "ML1"},
                  {"PTL2", "PTR2", "EL1", "ER1", "PM2", "ML2", "MR2", "STL3", "STR3"},
                  {"PL1", "PR1", "EL2", "ER2", "RL2", "RR2", "AM1", "PL2", "PR2"}}},
        .notRespawned = {"AR1", "AL1", "AM1"}}},
      {"SpellDefence_3", level3To5(12, {10, 25, 40, 60, 80})},
      {"SpellDefence_4", level3To5(18, {10, 20, 35, 50, 65})},
      {"SpellDefence_5", level3To5(24, {10, 20, 35, 50, 65})},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> spellDefenceLevels() {
  std::vector<LevelEntry> out;
  // std::cref passes the table's own row on by reference, to match the reference the constructor
  // keeps.
  for (const auto& [name, row] : maps()) out.push_back(level<SpellDefence>(name, std::cref(row)));
  return out;
}

}  // namespace bs::levels
