// The survival wave machine and its maps: 45 waves, each released by the defender death that finishes
// off everything before it, behind warnings, wall breaks, spell drops and enemy volleys; a map's row is
// its threshold schedule and its wave table.
#include "TroopFormationConfig/survival/survival.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {

namespace {

using Triple = std::array<const char*, 3>;

// The seven spell drops of every survival map: a level and the four triples that a draw of 1 to 4
// chooses between, for "spell1", "spell2", "spell3".
struct SpellDrop {
  // One level serves all three spells of the drop.
  int level;
  std::array<Triple, 4> triples;
};

// These four triples, in this order, make up the whole choice of the third, fifth and sixth drops;
// some of the other drops borrow single ones.
const Triple kMixA = {"Fireball", "Freeze", "Shield"};
const Triple kMixB = {"Terror", "Lightning", "MeteorStrike"};
const Triple kMixC = {"RaiseDead", "Fireball", "Freeze"};
const Triple kMixD = {"Lightning", "Fireball", "Shield"};

// Entry d belongs to the step "dropSpells" + (d + 1), so the order here is the numbering that the
// threshold tables use. A draw of 2 in dropSpells4, for example, drops three Lightnings at level
// 18.
const std::array<SpellDrop, 7> kDrops = {{
    {6, {{{"Fireball", "Fireball", "Shield"}, kMixB, kMixC, {"Terror", "RaiseDead", "Shield"}}}},
    {8,
     {{{"RaiseDead", "MeteorStrike", "Shield"},
       {"Fireball", "Fireball", "Terror"},
       {"Freeze", "Lightning", "Freeze"},
       {"MeteorStrike", "Freeze", "Shield"}}}},
    {12, {{kMixA, kMixB, kMixC, kMixD}}},
    {18,
     {{{"Fireball", "Fireball", "Fireball"},
       {"Lightning", "Lightning", "Lightning"},
       {"MeteorStrike", "MeteorStrike", "MeteorStrike"},
       {"PoisonCloud", "PoisonCloud", "PoisonCloud"}}}},
    {25, {{kMixA, kMixB, kMixC, kMixD}}},
    {25, {{kMixA, kMixB, kMixC, kMixD}}},
    {25,
     {{{"Fireball", "Fireball", "Freeze"},
       {"MeteorStrike", "MeteorStrike", "Terror"},
       {"Freeze", "Shield", "Freeze"},
       kMixD}}},
}};

// The names of the level functions a threshold schedules by number.
std::string waveStep(std::size_t wave) { return "spawnWave" + std::to_string(wave + 2); }
// Drops and walls are named from 1, so index 0 gives "dropSpells1". Waves are named from 2,
// because the first wave is the start group that onDeployStart spawns and has no step of its own.
std::string dropStep(std::size_t drop) { return "dropSpells" + std::to_string(drop + 1); }
std::string wallStep(std::size_t wall) { return "destroyWall" + std::to_string(wall + 1); }

// The level functions of every map, by name.
constexpr std::pair<const char*, void (Survival::*)()> kFixedSteps[] = {
    {"removeText", &Survival::removeText},
    {"EnemySpellDrop", &Survival::EnemySpellDrop},
    {"FireKing", &Survival::FireKing},
    {"EnemySpells", &Survival::EnemySpells}};

}  // namespace

// Checks a row before a level is built from it. The check matters because step() answers an
// unknown name with an empty Function, so a misspelt step in a threshold would not show up there.
// Thresholds and waves must be equal in number, since one index selects both in scheduleThreshold.
void checkSurvivalRow(std::string_view name, const SurvivalLevel& row) {
  checkRowCount(name, "thresholds", row.thresholds.size(), "waves", row.waves.size());
  std::vector<std::string> steps;  // every level function the map defines, as the constructor names them
  // This list has to mirror the constructor. A kind of step registered there but not added here
  // would be refused in a threshold table, and one listed only here would pass the check and still
  // not be found by step(). For Survival_Level2 it holds 4 + 1 + 44 + 7 + 5 = 61 names.
  for (const auto& [step, fn] : kFixedSteps) steps.emplace_back(step);
  for (const auto& [warning, places] : row.warnings) steps.push_back(warning);
  for (std::size_t w = 0; w < row.waves.size(); ++w) steps.push_back(waveStep(w));
  for (std::size_t d = 0; d < kDrops.size(); ++d) steps.push_back(dropStep(d));
  for (std::size_t k = 0; k < row.walls.size(); ++k) steps.push_back(wallStep(k));
  // A name that is not found is reported with its place in the table, for example
  // thresholds[4].extra for the fifth threshold.
  const auto check = [&](std::size_t t, const char* field, const std::string& step) {
    if (std::find(steps.begin(), steps.end(), step) != steps.end()) return;
    refuseRow(name, "thresholds[" + std::to_string(t) + "]." + field + " \"" + step +
                        "\" names none of its " + std::to_string(steps.size()) + " level functions");
  };
  for (std::size_t t = 0; t < row.thresholds.size(); ++t) {
    checkReleaseCount(name, "thresholds", t, "kills", row.thresholds[t].kills);
    // An empty `extra` means the threshold has none and is allowed. A warning is required in every
    // row, because scheduleThreshold sets its timer without a condition.
    if (!row.thresholds[t].extra.empty()) check(t, "extra", row.thresholds[t].extra);
    check(t, "warning", row.thresholds[t].warning);
  }
}

// Registers a function under a name made at run time and also enters it in steps_, where step()
// finds it for the threshold timers. The Function and define() receive a pointer into names_, so
// the stored strings must not move when later names are appended.
template <class F>
Function Survival::levelFunction(std::string name, F&& body) {
  const char* stable = names_.emplace_back(std::move(name)).c_str();
  Function fn(std::forward<F>(body), stable);
  define(stable, fn);
  steps_.emplace(stable, fn);
  return fn;
}

// Resolves a step name from a threshold row. An unknown name yields an empty Function instead of
// an error; checkSurvivalRow has already matched the row's extras and warnings against the list of
// steps.
Function Survival::step(const std::string& name) const {
  const auto it = steps_.find(name);
  return it == steps_.end() ? Function() : it->second;
}

// Keeps a reference to the row, and the lambdas below read it when they run, so the row has to
// outlive the level. The handlers get fixed names; everything a threshold can schedule goes
// through levelFunction so that it can be looked up by name.
Survival::Survival(const SurvivalLevel& row) : row_(row) {
  randomseed(wallclock());
  define(handler::QueueAssets, &Survival::QueueAssets);
  define(handler::onDeployStart, &Survival::onDeployStart);
  define(handler::onLevelStart, &Survival::onLevelStart);
  define(handler::onUnitDestroyed, &Survival::onUnitDestroyed);
  define(handler::createStartingTroops, &Survival::createStartingTroops);
  // `fn = fn` copies the member pointer into the lambda, since the loop's binding is gone by the
  // time the step runs.
  for (const auto& [name, fn] : kFixedSteps) levelFunction(name, [this, fn = fn] { (this->*fn)(); });
  // `places` is captured by reference to the list inside the row itself, not to a loop copy, so it
  // stays valid as long as the row does.
  for (const auto& [name, places] : row_.warnings)
    levelFunction(name, [this, &places = places] { idioms::warn(*this, places); });
  for (std::size_t w = 0; w < row_.waves.size(); ++w) levelFunction(waveStep(w), [this, w] { spawnWave(w); });
  // dropSpells takes the drop's number counted from 1, hence the + 1 on the index.
  for (std::size_t d = 0; d < kDrops.size(); ++d)
    levelFunction(dropStep(d), [this, d] { dropSpells(static_cast<int>(d) + 1); });
  // A wall break is a Fireball cast at each place in that wall's list. The list is read from the
  // row when the step runs.
  for (std::size_t k = 0; k < row_.walls.size(); ++k)
    levelFunction(wallStep(k), [this, k] {
      for (const std::string& place : row_.walls[k]) CastSpell("Fireball", 1, place, 0);
    });
}

void Survival::QueueAssets() { QueueVFX(idioms::kWarningEffect); }

// Puts the first wave on the field. Deaths among these units already count towards the thresholds,
// so on Survival_Level2 the second defender death releases wave 2.
void Survival::onDeployStart() {
  SpawnUnits(row_.start, 3);
  SetBattleTimeoutTime(600, 0);
}

void Survival::onLevelStart() {
  // Step 1 belongs to the start group; spawnWave moves on to step 2 with its first wave. Rows with
  // contestIndex off, such as Survival_Level4, use no contest multiplier at all.
  if (row_.contestIndex) UseContestWaveMultiplier(1);
  if (row_.fadeDeadUnits) FadeDeadUnits();
  // Holding out for 600 s wins, whatever the number of kills. The same figure is set as the time
  // limit in onDeployStart, and the two belong together.
  AddTimer(600, Win);
  SetWinnable(false);
  SetVictoryBarEnabled(false);
  WinIfLose(true);
}

// The preview shows nothing of a survival battle: its waves only exist once the fight is on.
void Survival::createStartingTroops(bool) {}

// Drives the whole wave machine. `destroyed` is a running total over the battle and is not reset
// between waves, so the kills in the tables are cumulative. Deaths of units that are not defenders
// leave it alone.
void Survival::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  // The total rises by one at a time, so the equality test meets each threshold exactly once and
  // no flag for "already released" is needed.
  for (std::size_t t = 0; t < row_.thresholds.size(); ++t)
    if (destroyed == row_.thresholds[t].kills) scheduleThreshold(t);
  if (destroyed == row_.finalThreshold) Win();
}

// Turns one threshold into timers that all count from the death that reached it. For the row with
// 7 kills on Survival_Level2, the spell drop comes after 2 s, the text is cleared after 3 s, the
// warning follows after 5 s and wave 4 after 6 s. A negative clearAt or volleyAt means that step
// is left out.
void Survival::scheduleThreshold(std::size_t index) {
  const SurvivalThreshold& t = row_.thresholds[index];
  if (!t.extra.empty()) AddTimer(t.extraAt, step(t.extra));
  if (t.clearAt >= 0) AddTimer(t.clearAt, step("removeText"));
  AddTimer(t.warnAt, step(t.warning));
  // The threshold's own index picks the wave, so entry 0 of both tables stands for wave 2.
  // Inserting a row in one table without the other would shift every later wave.
  AddTimer(t.waveAt, step(waveStep(index)));
  if (t.volleyAt >= 0) AddTimer(t.volleyAt, step("EnemySpellDrop"));
}

// A group flagged `first` enters by SpawnUnits and one that has been there before by RespawnUnits.
// The flag is set by hand in the wave tables; nothing here tracks what has already been spawned.
void Survival::spawn(const SurvivalSpawn& s, int level) {
  if (s.first)
    SpawnUnits(s.group, level);
  else
    RespawnUnits(s.group, level);
}

// Index 0 is wave 2, so the contest step is index + 2 and stays equal to the wave's number. The
// step is set before the units are spawned. An empty titan group means the wave has no titan;
// otherwise the titan comes at its own level, apart from the wave's.
void Survival::spawnWave(std::size_t index) {
  const SurvivalWave& w = row_.waves[index];
  if (row_.contestIndex) UseContestWaveMultiplier(static_cast<int>(index) + 2);
  for (const std::string& spoil : w.spoils) GiveDefenderSpoil(spoil);
  for (const SurvivalSpawn& s : w.spawns) spawn(s, w.level);
  if (!w.titan.group.empty()) spawn(w.titan, w.titanLevel);
}

// One draw selects a whole triple, so the three points drop a set that was put together in the
// table and not three separate picks. For drop 3 and a draw of 2 that is kMixB at level 12:
// Terror, Lightning and MeteorStrike.
void Survival::dropSpells(int drop) {
  const int d = static_cast<int>(random(1, 4));
  randSpawn_[drop - 1] = d;
  const SpellDrop& spells = kDrops[drop - 1];
  // Draws of 1 to 3 map to entries 0 to 2 and everything else to entry 3, which keeps the index
  // inside the array.
  const Triple& triple = spells.triples[d == 1 || d == 2 || d == 3 ? d - 1 : 3];
  DropSpell(triple[0], spells.level, "spell1");
  DropSpell(triple[1], spells.level, "spell2");
  DropSpell(triple[2], spells.level, "spell3");
}

void Survival::removeText() { HideDialog(); }

void Survival::EnemySpellDrop() {
  for (const std::string& place : row_.volley) CastSpell("Fireball", 25, place, 1);
}

// Scheduled by name as a threshold's extra. In the shared schedule it runs 2 s after the 102nd
// death, and the removeText of the same row hides the text at 5 s.
void Survival::FireKing() {
  ShowDialogInPosition(idioms::kGuardPortrait, "TXT_SURVIVAL_WAVE_FIRE_KING", "BOTTOM_LEFT");
}

void Survival::EnemySpells() {
  ShowDialogInPosition(idioms::kGuardPortrait, "TXT_SURVIVAL_ENEMY_SPELLS", "BOTTOM_LEFT");
}

// ---- the maps ----

namespace {

// Both ends are included: numbered("vfx", 1, 4) gives vfx1 to vfx4. A `from` above `to` gives an
// empty list.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n));
  return out;
}

std::vector<std::string> spoils(int from, int to) { return numbered("D_", from, to); }
// Leaves out D_14, as the next list leaves out D_19, so neither can be replaced by a spoils()
// range. level3Waves does use the full ranges.
const std::vector<std::string> kSpoils11 = {"D_11", "D_12", "D_13", "D_15"};
const std::vector<std::string> kSpoils16 = {"D_16", "D_17", "D_18", "D_20"};

// Groups that come again (every spawn point of the maps with one-unit spawn points).
std::vector<SurvivalSpawn> again(const std::vector<std::string>& groups) {
  std::vector<SurvivalSpawn> out;
  // Only the group is named here, which leaves `first` at its default.
  for (const std::string& g : groups) out.push_back({g});
  return out;
}

// Builds a wave in which every group is one that comes again. Without a titan argument the group
// name stays empty, and spawnWave then skips the titan and never reads its level.
SurvivalWave wave(int level, const std::vector<std::string>& groups, std::string titan = {},
                  int titanLevel = 0, std::vector<std::string> given = {}) {
  return {.level = level,
          .spawns = again(groups),
          .titan = {std::move(titan)},
          .titanLevel = titanLevel,
          .spoils = std::move(given)};
}

// The threshold schedule that the survival maps with 45 waves and a 379th final death share.
std::vector<SurvivalThreshold> level2Thresholds() {
  const double none = -1;
  // Row i releases wave i + 2. Each total is the one before plus the units of the wave in between,
  // with the titan counted: wave 4 has four units, so 7 is followed by 11, and wave 5 has two
  // units and a titan, so 14 comes next. Adding or removing a unit in a wave means moving every
  // later total and the final threshold.
  std::vector<SurvivalThreshold> t = {
      {.kills = 2, .clearAt = 2, .warnAt = 2, .waveAt = 3},
      {.kills = 4, .clearAt = 2, .warnAt = 2, .waveAt = 3},
      {.kills = 7, .extra = "dropSpells1", .extraAt = 2, .clearAt = 3, .warnAt = 5, .waveAt = 6},
      {.kills = 11, .clearAt = 2, .warnAt = 2, .waveAt = 3},
      {.kills = 14, .extra = "destroyWall1", .extraAt = 2, .clearAt = 3, .warnAt = 6, .waveAt = 7},
      {.kills = 19, .clearAt = 2, .warnAt = 2, .waveAt = 3},
      {.kills = 24, .clearAt = 2, .warnAt = 2, .waveAt = 3},
      {.kills = 29, .extra = "dropSpells2", .extraAt = 2, .clearAt = 3, .warnAt = 6, .waveAt = 7},
      {.kills = 33, .clearAt = 2, .warnAt = 2, .waveAt = 3},
      {.kills = 39, .clearAt = 2, .warnAt = 2, .waveAt = 3},
      {.kills = 46, .extra = "destroyWall2", .extraAt = 1, .clearAt = 3, .warnAt = 6, .waveAt = 7},
      {.kills = 53, .clearAt = 2, .warnAt = 2, .waveAt = 3},
      {.kills = 60, .extra = "dropSpells3", .extraAt = 2, .clearAt = 2, .warnAt = 7, .waveAt = 8},
      {.kills = 68, .clearAt = 2, .warnAt = 2, .waveAt = 3},
      {.kills = 75, .clearAt = 3, .warnAt = 1.5, .waveAt = 2.5},
      {.kills = 85, .clearAt = 3, .warnAt = 1.5, .waveAt = 2.5},
      {.kills = 89, .extra = "destroyWall3", .extraAt = 1, .clearAt = 3, .warnAt = 6, .waveAt = 7},
      {.kills = 95, .extra = "dropSpells4", .extraAt = 1, .clearAt = 3, .warnAt = 5, .waveAt = 6},
      {.kills = 102, .extra = "FireKing", .extraAt = 2, .clearAt = 5, .warnAt = 1, .waveAt = 2},
      {.kills = 108, .clearAt = 3, .warnAt = 1, .waveAt = 2},
      {.kills = 117, .clearAt = 3, .warnAt = 1, .waveAt = 2},
      {.kills = 126, .extra = "destroyWall4", .extraAt = 1, .clearAt = 3, .warnAt = 5, .waveAt = 6},
      {.kills = 137, .extra = "dropSpells5", .extraAt = 1, .clearAt = 3, .warnAt = 5, .waveAt = 6},
      {.kills = 148,
       .extra = "EnemySpells",
       .extraAt = 0.3,
       .clearAt = 3,
       .warnAt = 0.5,
       .waveAt = 1.5,
       .volleyAt = 0.5},
  };
  // Waves 26 to 45: eleven kills apart, each led by a volley; five carry a wall break or spell drop.
  const std::vector<std::pair<int, std::string>> extras = {
      {27, "destroyWall5"}, {29, "dropSpells6"}, {34, "dropSpells7"}};
  // These waves have ten groups and a titan, hence the step of eleven: wave 26 is released at 148
  // + 11 = 159 deaths and wave 45 at 148 + 220 = 368. Adding the last eleven gives the final
  // threshold of 379.
  for (int w = 26; w <= 45; ++w) {
    SurvivalThreshold row = {.kills = 148 + 11 * (w - 25),
                             .clearAt = w <= 40 ? 3 : none,
                             .warnAt = 0.5,
                             .waveAt = 1.5,
                             .volleyAt = 0.3};
    // Where an extra is due, warning and wave are pushed back to 5 and 6 s so that the wall break
    // or drop at 1 s comes well before them. The volley stays at 0.3 s.
    for (const auto& [at, extra] : extras)
      if (at == w) {
        row.extra = extra;
        row.extraAt = 1;
        row.warnAt = 5;
        row.waveAt = 6;
      }
    t.push_back(row);
  }
  return t;
}

// Serves waves 32 and 35 and the odd waves from 37 on. It must keep ten entries, because with the
// titan each such wave has to supply the eleven deaths between two thresholds.
const std::vector<std::string> kWave32 = {
    "MossmanePortalLeft1", "MossmanePortalLeft2", "MossmanePortalRight1", "MossmanePortalRight2",
    "MossmaneCaveLeft1",   "RagnarCaveLeft2",     "RagnarCaveRight1",     "RagnarCaveFarLeft1",
    "RagnarPortalLeft3",   "RagnarPortalRight3"};
// The counterpart for wave 34 and the even waves from 36 on, with the same need for ten entries.
const std::vector<std::string> kWave34 = {"UnakPortalLeft1",    "UnakPortalLeft2",      "UnakPortalRight1",
                                          "UnakPortalRight2",   "UnakCaveFarLeft1",     "ElithenCaveLeft2",
                                          "ElithenCaveRight1",  "ElithenCaveFarRight1", "ElithenPortalLeft3",
                                          "ElithenPortalRight3"};

// "<type>PortalLeft1", "<type>PortalLeft2", ... the ten points of a one-type wave from wave 25 on.
std::vector<std::string> tenOf(const std::string& type) {
  // With the titan these ten make the eleven deaths of a late wave. The Pikemen wave is written
  // out in level2Waves instead, because an Elithen and a Ragnar group take the places of
  // PikemenCaveRight1 and PikemenPortalLeft3.
  return {type + "PortalLeft1", type + "PortalLeft2", type + "PortalRight1", type + "PortalRight2",
          type + "CaveLeft1",   type + "CaveLeft2",   type + "CaveRight1",   type + "CaveRight2",
          type + "PortalLeft3", type + "PortalRight3"};
}

// Entry 0 is wave 2, so wave n sits at index n - 2, which level2_1Waves and level4Waves both rely
// on. The list has to run to wave 45, 44 entries, to match the thresholds. The number of groups in
// a wave is tied to the kill totals of level2Thresholds.
std::vector<SurvivalWave> level2Waves() {
  std::vector<SurvivalWave> w = {
      wave(4, {"MilitiaPortalLeft2", "ArcherPortalRight2"}),
      wave(4, {"MilitiaPortalLeft2", "ArcherPortalRight2", "PikemenPortalRight2"}),
      wave(5, {"MilitiaPortalLeft1", "MilitiaPortalRight1", "ArcherPortalLeft2", "PikemenPortalRight2"}),
      wave(6, {"MilitiaPortalLeft2", "MilitiaPortalRight2"}, "Titan1", 10),
      wave(6, {"MilitiaPortalLeft1", "MilitiaPortalLeft2", "MilitiaCaveLeft1", "MilitiaPortalRight1",
               "MilitiaPortalRight2"}),
      wave(7, {"MilitiaPortalLeft1", "ArcherPortalLeft2", "MilitiaPortalRight1", "ArcherPortalRight2",
               "ElithenCaveLeft1"}),
      wave(7, {"ArcherPortalLeft2", "ArcherPortalRight2", "ElithenPortalRight2", "ElithenPortalLeft2",
               "ElithenCaveLeft1"}),
      wave(8, {"PikemenPortalLeft2", "ElithenPortalRight2", "UnakCaveLeft1", "UnakCaveLeft2"}),
      wave(8,
           {"MilitiaPortalLeft2", "MilitiaPortalRight2", "UnakCaveLeft1", "UnakPortalLeft1",
            "UnakPortalLeft2"},
           "Titan2", 20),
      wave(9, {"ArcherPortalLeft1", "ArcherPortalLeft2", "ArcherPortalRight1", "ArcherPortalRight2",
               "ArcherPortalRight3", "ArcherCaveLeft1", "ArcherCaveLeft2"}),
      wave(9, {"ArcherPortalRight1", "ArcherPortalRight2", "MossmanePortalLeft1", "MossmanePortalLeft2",
               "MossmaneCaveLeft1", "MossmaneCaveMid1", "MossmanePortalRight2"}),
      wave(10, {"UnakCaveLeft1", "UnakCaveLeft2", "UnakCaveMid1", "UnakCaveMid2", "UnakPortalLeft1",
                "UnakPortalLeft2", "UnakPortalRight2"}),
      wave(11, {"MilitiaPortalLeft2", "MilitiaPortalRight2", "ArcherPortalLeft2", "ArcherPortalRight2",
                "ElithenCaveLeft1", "ElithenCaveLeft2", "UnakCaveMid1", "UnakCaveMid2"}),
      wave(12,
           {"ElithenPortalLeft1", "ElithenPortalLeft2", "ElithenPortalLeft3", "ElithenPortalRight1",
            "ElithenPortalRight2", "ElithenPortalRight3"},
           "Titan3", 30),
      wave(13, {"MilitiaPortalLeft1", "MilitiaPortalLeft2", "MilitiaPortalLeft3", "MilitiaPortalRight1",
                "MilitiaPortalRight2", "MilitiaPortalRight2", "MilitiaCaveLeft1", "MilitiaCaveLeft2",
                "MilitiaCaveMid1", "MilitiaCaveMid2"}),
      wave(14, {"RagnarPortalLeft2", "RagnarPortalRight2", "RagnarCaveLeft1", "RagnarCaveMid1"}),
      wave(16, {"RagnarPortalLeft2", "RagnarPortalRight2", "RagnarCaveLeft1", "MossmaneCaveMid1",
                "MossmaneCaveRight1", "MossmanePortalLeft2"}),
      wave(18, {"MilitiaPortalLeft2", "ArcherPortalRight2", "PikemenCaveLeft1", "UnakCaveMid1",
                "ElithenCaveRight1", "MossmaneCaveRight1", "RagnarPortalRight2"}),
      wave(20,
           {"RagnarCaveLeft1", "RagnarCaveMid2", "RagnarCaveRight1", "RagnarPortalLeft1",
            "RagnarPortalRight1"},
           "Titan4", 40),
      wave(22, {"MilitiaPortalLeft2", "ArcherPortalRight2", "PikemenCaveMid1", "PikemenCaveRight1",
                "ElithenCaveLeft1", "ElithenCaveRight1", "MossmaneCaveRight1", "RagnarCaveMid1",
                "RagnarCaveLeft1"}),
      wave(24, {"MilitiaPortalLeft2", "ArcherPortalRight2", "PikemenCaveMid1", "PikemenCaveRight1",
                "ElithenCaveLeft1", "RagnarCaveRight1", "MossmaneCaveRight1", "RagnarCaveMid1",
                "RagnarCaveLeft1"}),
      wave(25, {"MilitiaCaveLeft1", "ArcherCaveLeft1", "PikemenCaveMid1", "PikemenCaveMid2",
                "ElithenPortalRight1", "ElithenPortalLeft1", "UnakPortalRight1", "UnakCaveFarLeft1",
                "MossmaneCaveMid2", "RagnarCaveRight1", "RagnarCaveLeft1"}),
      wave(25, {"MilitiaCaveLeft1", "ArcherCaveLeft1", "PikemenCaveMid1", "PikemenCaveMid2",
                "ElithenPortalRight1", "ElithenPortalLeft1", "UnakPortalRight1", "UnakPortalLeft2",
                "MossmaneCaveMid2", "RagnarCaveRight1", "RagnarCaveFarLeft1"}),
      wave(25, tenOf("Militia"), "Titan4", 50),
      wave(25, tenOf("Archer"), "Titan4", 50, spoils(1, 5)),
      wave(25,
           {"PikemenPortalLeft1", "PikemenPortalLeft2", "PikemenPortalRight1", "PikemenPortalRight2",
            "PikemenCaveLeft1", "PikemenCaveLeft2", "ElithenCaveFarRight1", "PikemenCaveRight2",
            "RagnarCaveFarLeft1", "PikemenPortalRight3"},
           "Titan4", 55, spoils(1, 5)),
      wave(25, tenOf("Unak"), "Titan4", 55, spoils(1, 5)),
      wave(25, tenOf("Elithen"), "Titan4", 60, spoils(1, 5)),
      wave(25, tenOf("Mossmane"), "Titan4", 60, spoils(1, 5)),
      wave(25, tenOf("Ragnar"), "Titan4", 60, spoils(6, 10)),
      wave(25, kWave32, "Titan4", 60, spoils(6, 10)),
      wave(25,
           {"MossmanePortalLeft1", "MossmanePortalLeft2", "MossmanePortalRight1", "MossmanePortalRight2",
            "MossmaneCaveLeft1", "ElithenCaveLeft2", "ElithenCaveFarRight1", "ElithenCaveRight2",
            "ElithenPortalLeft3", "ElithenPortalRight3"},
           "Titan4", 60, kSpoils11),
      wave(25, kWave34, "Titan4", 60, kSpoils11),
      wave(25, kWave32, "Titan4", 60, kSpoils11),
  };
  // Waves 36 to 45 alternate between the points of waves 34 and 32.
  for (int n = 36; n <= 45; ++n)
    w.push_back(wave(25, n % 2 == 0 ? kWave34 : kWave32, "Titan4", 60, kSpoils16));
  return w;
}

// The key becomes the name of a level function, and a threshold's `warning` has to spell it the
// same way. A map with a single set uses the same eight places from the first wave to the last.
std::vector<std::pair<std::string, std::vector<std::string>>> oneWarning() {
  return {{"vfxWave", numbered("vfx", 1, 8)}};
}

// Entry k is cast by "destroyWall" + (k + 1), so the order matters. The places of the volley below
// appear in none of these lists.
const std::vector<std::vector<std::string>> kLevel2Walls = {{"fireball1", "fireball2"},
                                                            {"fireball5", "fireball6"},
                                                            {"fireball10", "fireball11"},
                                                            {"fireball14", "fireball15", "fireball16"},
                                                            {"fireball17", "fireball18", "fireball19"}};
const std::vector<std::string> kLevel2Volley = {"fireball3", "fireball4", "fireball8", "fireball13",
                                                "fireball20"};

// Survival_Level2's waves with other unit mixes in eighteen waves and no spoils in three.
std::vector<SurvivalWave> level2_1Waves() {
  // Starts from a full copy and overwrites only what differs, so the levels, titans and remaining
  // spoils follow any change made to level2Waves.
  std::vector<SurvivalWave> w = level2Waves();
  // The keys are wave numbers, not indices. Each mix has as many groups as the wave it replaces,
  // which is what lets this map share Survival_Level2's thresholds: wave 16, for instance, keeps
  // ten, the step from 75 to 85.
  const std::vector<std::pair<int, std::vector<std::string>>> mixes = {
      {2, {"MilitiaPortalLeft2", "MilitiaPortalRight2"}},
      {3, {"PikemenPortalLeft1", "PikemenPortalRight1", "PikemenPortalRight2"}},
      {4, {"PikemenPortalRight1", "ArcherPortalRight1", "ArcherPortalLeft1", "PikemenPortalLeft1"}},
      {5, {"ArcherPortalLeft1", "ArcherPortalRight1"}},
      {6,
       {"ArcherPortalLeft1", "ArcherPortalLeft2", "ArcherCaveLeft1", "ArcherPortalRight1",
        "ArcherPortalRight2"}},
      {7,
       {"PikemenPortalLeft1", "ArcherPortalLeft2", "PikemenPortalRight1", "ArcherPortalRight2",
        "ElithenCaveLeft1"}},
      {8,
       {"MilitiaPortalLeft2", "MilitiaPortalRight2", "ElithenPortalRight2", "ElithenPortalLeft2",
        "ElithenCaveLeft1"}},
      {9, {"MilitiaPortalLeft2", "ElithenPortalRight2", "ElithenCaveLeft1", "UnakCaveLeft2"}},
      {11,
       {"MilitiaPortalLeft1", "MilitiaPortalLeft2", "MilitiaPortalRight1", "MilitiaPortalRight2",
        "MilitiaPortalRight3", "MilitiaCaveLeft1", "MilitiaCaveLeft2"}},
      {12,
       {"UnakPortalRight1", "UnakPortalRight2", "MossmanePortalLeft1", "MossmanePortalLeft2",
        "MossmaneCaveLeft1", "MossmaneCaveMid1", "MossmanePortalRight2"}},
      {13,
       {"ElithenCaveLeft1", "ElithenCaveLeft2", "ElithenCaveMid1", "ElithenCaveMid2", "ElithenPortalLeft1",
        "ElithenPortalLeft2", "ElithenPortalRight2"}},
      {14,
       {"MilitiaPortalLeft2", "MilitiaPortalRight2", "UnakPortalLeft2", "UnakPortalRight2",
        "ElithenCaveLeft1", "ElithenCaveLeft2", "UnakCaveMid1", "UnakCaveMid2"}},
      {15,
       {"UnakPortalLeft1", "UnakPortalLeft2", "UnakPortalLeft3", "UnakPortalRight1", "UnakPortalRight2",
        "UnakPortalRight3"}},
      {16,
       {"PikemenPortalLeft1", "PikemenPortalLeft2", "PikemenPortalLeft3", "PikemenPortalRight1",
        "PikemenPortalRight2", "PikemenPortalRight2", "PikemenCaveLeft1", "PikemenCaveLeft2", "UnakCaveMid1",
        "UnakCaveMid2"}},
      {19,
       {"ArcherPortalLeft2", "ArcherPortalRight2", "UnakCaveLeft1", "UnakCaveMid1", "RagnarCaveRight1",
        "MossmaneCaveRight1", "RagnarPortalRight2"}},
      {21,
       {"MilitiaPortalLeft2", "MilitiaPortalRight2", "UnakCaveMid1", "UnakCaveRight1", "ElithenCaveLeft1",
        "ElithenCaveRight1", "MossmaneCaveRight1", "RagnarCaveMid1", "RagnarCaveLeft1"}},
      {22,
       {"ArcherPortalLeft2", "ArcherPortalRight2", "PikemenCaveMid1", "PikemenCaveRight1", "ElithenCaveLeft1",
        "RagnarCaveRight1", "ElithenCaveRight1", "RagnarCaveMid1", "RagnarCaveLeft1"}},
      {24,
       {"RagnarCaveLeft1", "RagnarCaveLeft2", "PikemenCaveMid1", "PikemenCaveMid2", "ElithenPortalRight1",
        "ElithenPortalLeft1", "UnakPortalRight1", "UnakPortalLeft2", "MossmaneCaveMid2", "RagnarCaveRight1",
        "RagnarCaveFarLeft1"}},
  };
  // Only the spawns are replaced; a titan stays, so wave 5 still fields two groups and Titan1.
  // Subtracting 2 turns the wave number into its index.
  for (const auto& [n, groups] : mixes) w[n - 2].spawns = again(groups);
  for (int n : {27, 29, 32}) w[n - 2].spoils.clear();
  return w;
}

// Survival_Level4's whole spawn groups: the groups of the wave's own number first come by SpawnUnits;
// later waves bring earlier groups again. The unit levels are Survival_Level2's.
std::vector<SurvivalWave> level4Waves() {
  // Only the unit levels are taken from this list; groups, titans and spoils are set below. The
  // thresholds count dead units and not groups, so the sizes of the groups on this map have to fit
  // the shared schedule.
  const std::vector<SurvivalWave> levels = level2Waves();
  std::vector<SurvivalWave> w;
  auto add = [&](std::vector<SurvivalSpawn> spawns, SurvivalSpawn titan = {}, int titanLevel = 0,
                 std::vector<std::string> given = {}) {
    // w.size() is read before the new entry goes in, so it is the index of the wave being added.
    // The calls to add() therefore have to follow wave order without gaps, or every later wave
    // takes the wrong level.
    w.push_back({.level = levels[w.size()].level,
                 .spawns = std::move(spawns),
                 .titan = std::move(titan),
                 .titanLevel = titanLevel,
                 .spoils = std::move(given)});
  };
  // Four shorthands for what a spawn can be: a numbered wave group or titan, each entering for the
  // first time or coming again. Inside this function `again` takes a number and hides the helper
  // of the same name that takes a list.
  auto first = [](int n) { return SurvivalSpawn{"wave" + std::to_string(n), true}; };
  auto again = [](int n) { return SurvivalSpawn{"wave" + std::to_string(n)}; };
  auto newTitan = [](int n) { return SurvivalSpawn{"Titan" + std::to_string(n), true}; };
  auto titan = [](int n) { return SurvivalSpawn{"Titan" + std::to_string(n)}; };
  for (int n = 2; n <= 21; ++n) {
    // Every fifth wave has a titan, and both its number and its level come from t: wave 15 gives t
    // = 3, so Titan3 at level 30. For the other waves t is 0 and no titan is passed.
    const int t = n % 5 == 0 ? n / 5 : 0;  // Titan1 .. Titan4 with waves 5, 10, 15, 20
    if (t)
      add({first(n)}, newTitan(t), 10 * t);
    else
      add({first(n)});
  }
  add({first(22), {"wave22a", true}});
  // From here on waves reuse earlier groups: wave 23 brings back wave 22's main group beside its
  // own, and wave 24 consists of two returning groups.
  add({again(22), first(23)});
  add({again(22), again(23)});
  // The same group is listed twice, first as new and then as returning, so one wave sends it in
  // two times. spawnWave goes through the list in order, which keeps SpawnUnits ahead of
  // RespawnUnits.
  add({first(25), again(25)}, newTitan(5), 50);
  add({first(26), again(26)}, newTitan(6), 40, spoils(1, 5));
  add({first(27), again(27)}, newTitan(7), 40, spoils(1, 5));
  add({first(28), again(28)}, newTitan(8), 40, spoils(1, 5));
  // Titans 5 to 8 have each been introduced in waves 25 to 28, so from this wave on they come back
  // by RespawnUnits.
  add({first(29), again(29)}, titan(7), 40, spoils(1, 5));
  add({first(30), again(30)}, titan(5), 40, spoils(1, 5));
  add({first(31), again(31)}, titan(7), 40, spoils(6, 10));
  add({again(30), again(31)}, titan(6), 40, spoils(6, 10));
  add({again(29), again(30)}, titan(7), 40, kSpoils11);
  add({again(28), again(37)}, titan(8), 40, kSpoils11);
  add({again(30), again(31)}, titan(6), 40, kSpoils11);
  for (int n = 36; n <= 45; ++n) {
    if (n % 2 == 0)
      add({again(28), again(37)}, titan(8), 40, kSpoils16);
    else
      add({again(30), again(31)}, titan(6), 40, kSpoils16);
  }
  return w;
}

// Survival_Level3: its own map, with warning sets that widen at each wall break.
std::vector<SurvivalThreshold> level3Thresholds() {
  const double none = -1;
  // Both helpers place the wave one second after its warning, so a row gives only the warning
  // time. plain(2, "vfx1", 2, 2) warns at 2 s and releases the wave at 3 s.
  auto plain = [](int kills, const char* set, double clear, double warn) {
    return SurvivalThreshold{
        .kills = kills, .clearAt = clear, .warning = set, .warnAt = warn, .waveAt = warn + 1};
  };
  // As `plain`, with an extra step and its time put in after the kills. The row for 12 deaths
  // breaks the first wall at 2 s, clears the text at 3 s, warns with vfx2 at 6 s and sends the
  // wave at 7 s.
  auto with = [](int kills, const char* extra, double at, double clear, const char* set, double warn) {
    return SurvivalThreshold{.kills = kills,
                             .extra = extra,
                             .extraAt = at,
                             .clearAt = clear,
                             .warning = set,
                             .warnAt = warn,
                             .waveAt = warn + 1};
  };
  // As in the other schedule, each total adds the units of the wave just released. The warning set
  // changes in the same row as a wall break, so the wider set is already in use for the wave that
  // follows the break.
  std::vector<SurvivalThreshold> t = {
      plain(2, "vfx1", 2, 2),
      plain(4, "vfx1", 2, 2),
      with(6, "dropSpells1", 2, 3, "vfx1", 5),
      plain(9, "vfx1", 2, 2),
      with(12, "destroyWall1", 2, 3, "vfx2", 6),
      plain(15, "vfx2", 2, 2),
      with(19, "dropSpells2", 2, 2, "vfx2", 2),
      plain(23, "vfx2", 2, 2),
      plain(27, "vfx2", 2, 2),
      with(33, "dropSpells3", 2, 2, "vfx2", 2),
      with(38, "destroyWall2", 1, 3, "vfx3", 6),
      plain(44, "vfx3", 2, 2),
      plain(50, "vfx3", 2, 7),
      with(58, "dropSpells4", 2, 2, "vfx3", 2),
      plain(65, "vfx3", 3, 1.5),
      plain(71, "vfx3", 3, 1.5),
      with(75, "destroyWall3", 1, 3, "vfx4", 6),
      with(81, "dropSpells5", 2, 3, "vfx4", 5),
      with(88, "FireKing", 2, 5, "vfx4", 1),
      plain(94, "vfx4", 3, 1),
      plain(101, "vfx4", 3, 1),
      with(110, "dropSpells6", 2, 3, "vfx4", 5),
      with(121, "destroyWall4", 1, 3, "vfx5", 5),
      with(132, "EnemySpells", 0.3, 3, "vfx5", 0.5),
  };
  // The last row so far, for wave 25 at 132 deaths, also gets a volley. Its EnemySpells text
  // appears at 0.3 s, just ahead of the fireballs at 0.5 s.
  t.back().volleyAt = 0.5;
  // Waves 26 to 45, eleven kills apart, each led by a volley; three runs of the seventh spell drop.
  for (int w = 26; w <= 45; ++w) {
    // Wave 25 has seven groups and a titan, so the run starts at 132 + 8 = 140. After that eleven
    // deaths separate the waves, up to 349 for wave 45, and its own eleven lead to the final
    // threshold of 360.
    const int kills = 140 + 11 * (w - 26);
    // The choices are keyed by kill totals, not wave numbers: 151, 195 and 239 are waves 27, 31
    // and 35. If the formula above changes, these figures and those of `late` have to move with
    // it, or the comparisons no longer match.
    const bool drop = kills == 151 || kills == 195 || kills == 239;
    const bool late = kills == 151 || kills == 173 || kills == 228;  // the wave 6 s after the death
    // A late row warns at 5 s and sends its wave at 6 s, the others at 0.5 and 1.5 s. `late` and
    // `drop` are separate: at 151 deaths both hold and the spells at 2 s precede the wave, while
    // at 195 the wave comes first.
    SurvivalThreshold row = plain(kills, "vfx5", w <= 40 ? 3 : none, late ? 5 : 0.5);
    if (drop) {
      row.extra = "dropSpells7";
      row.extraAt = 2;
    }
    row.volleyAt = 0.3;
    t.push_back(row);
  }
  return t;
}

std::vector<SurvivalWave> level3Waves() {
  // The even and odd lists hold ten entries each, which with the titan gives the eleven deaths
  // that level3Thresholds expects of a late wave.
  const std::vector<std::string> even = {"UnakBottomRight1",    "UnakTopRight1",      "UnakTopLeft1",
                                         "UnakBottomRight2",    "UnakTopRight2",      "ElithenCentreLeft1",
                                         "ElithenCentreRight1", "ElithenBottomLeft1", "ElithenBottomLeft2",
                                         "ElithenTopRight1"};
  const std::vector<std::string> odd = {"RagnarCentreLeft1",   "RagnarCentreRight1", "RagnarBottomLeft1",
                                        "RagnarBottomRight1",  "RagnarTopLeft1",     "MossmaneTopRight1",
                                        "MossmaneTopRight2",   "MossmaneTopLeft1",   "MossmaneTopRight1",
                                        "MossmaneBottomRight1"};
  // Entry 0 is again wave 2. This map has its own wave sizes, so these lists are tied to
  // level3Thresholds and not to the shared schedule: wave 4 has three groups here, the step from 6
  // to 9 deaths.
  std::vector<SurvivalWave> w = {
      wave(4, {"MilitiaCentreLeft1", "PikemenCentreRight1"}),
      wave(4, {"PikemenCentreLeft1", "ArcherCentreRight1"}),
      wave(5, {"MilitiaCentreLeft1", "PikemenCentreRight1", "ArcherCentreRight1"}),
      wave(6, {"MilitiaCentreLeft1", "MilitiaCentreRight1"}, "Titan1", 10),
      wave(6, {"ArcherTopLeft1", "MilitiaCentreLeft1", "MilitiaCentreRight1"}),
      wave(7, {"MilitiaCentreRight1", "MilitiaCentreLeft1", "ArcherCentreLeft1", "ArcherTopLeft1"}),
      wave(7, {"ElithenCentreRight1", "ElithenTopLeft1", "ElithenTopLeft2", "MilitiaCentreLeft1"}),
      wave(8, {"ArcherCentreRight1", "PikemenCentreLeft1", "ElithenCentreRight1", "ElithenTopLeft1"}),
      wave(8,
           {"UnakTopLeft1", "UnakTopLeft2", "ArcherCentreRight1", "MilitiaCentreLeft1", "MilitiaCentreLeft2"},
           "Titan2", 20),
      wave(9, {"ArcherCentreLeft1", "ArcherCentreLeft2", "ArcherCentreRight1", "ArcherCentreRight2",
               "ArcherTopLeft1"}),
      wave(9, {"ArcherCentreLeft1", "ElithenCentreRight1", "MossmaneTopLeft1", "MossmaneTopLeft2",
               "MossmaneTopRight1", "MossmaneTopRight2"}),
      wave(10, {"UnakTopLeft1", "UnakTopLeft2", "UnakTopRight1", "UnakTopRight2", "ElithenCentreRight1",
                "PikemenCentreLeft1"}),
      wave(11, {"MilitiaCentreLeft1", "MilitiaCentreLeft2", "ArcherCentreRight1", "ArcherCentreRight2",
                "UnakTopLeft1", "ElithenTopLeft1", "UnakTopRight1", "ElithenTopRight1"}),
      wave(12,
           {"UnakTopLeft1", "UnakTopRight1", "ElithenCentreRight1", "PikemenCentreLeft1", "ElithenTopLeft1",
            "ElithenTopRight1"},
           "Titan3", 30),
      wave(13, {"PikemenCentreLeft1", "PikemenCentreLeft2", "PikemenCentreRight1", "PikemenCentreRight2",
                "MilitiaTopLeft1", "ElithenTopRight1"}),
      wave(14, {"UnakTopLeft1", "RagnarCentreLeft1", "RagnarCentreRight1", "RagnarTopRight1"}),
      wave(16, {"RagnarCentreLeft1", "RagnarCentreRight1", "RagnarTopLeft1", "MossmaneTopRight1",
                "MossmaneBottomLeft1", "MossmaneTopLeft2"}),
      wave(18, {"PikemenCentreLeft1", "UnakTopLeft1", "UnakTopLeft2", "ElithenTopRight1", "ElithenTopRight2",
                "RagnarCentreRight1", "MossmaneBottomLeft1"}),
      wave(20,
           {"RagnarCentreRight1", "RagnarTopLeft1", "RagnarTopRight1", "RagnarBottomLeft1",
            "RagnarCentreLeft1"},
           "Titan4", 40),
      wave(22, {"MilitiaCentreLeft1", "MilitiaCentreLeft2", "MilitiaCentreRight1", "MilitiaCentreRight2",
                "MilitiaTopLeft1", "UnakTopRight1", "MilitiaBottomLeft1"}),
      wave(24, {"MilitiaCentreLeft1", "ArcherCentreRight1", "ArcherCentreRight2", "PikemenCentreLeft1",
                "MossmaneTopRight1", "MossmaneTopLeft1", "RagnarBottomLeft1", "RagnarBottomLeft2",
                "RagnarTopLeft1"}),
      wave(25, {"MilitiaCentreLeft1", "ArcherCentreRight1", "PikemenCentreRight1", "PikemenCentreLeft1",
                "UnakTopLeft1", "UnakTopRight1", "ElithenTopRight1", "ElithenCentreRight1",
                "MossmaneBottomLeft1", "RagnarCentreRight1", "RagnarTopRight1"}),
      wave(25, {"RagnarCentreLeft1", "RagnarCentreRight1", "MossmaneBottomLeft1", "UnakBottomRight1",
                "UnakBottomRight2", "ElithenCentreRight1", "ElithenTopRight1", "PikemenCentreLeft1",
                "PikemenCentreLeft2", "ArcherTopLeft1", "MilitiaTopLeft1"}),
      wave(25,
           {"MilitiaCentreLeft1", "MilitiaCentreLeft2", "MilitiaCentreRight1", "MilitiaCentreRight2",
            "MilitiaTopLeft1", "ArcherBottomLeft1", "ArcherTopRight1"},
           "Titan4", 50),
      wave(25,
           {"ArcherCentreLeft1", "ArcherBottomLeft1", "ArcherCentreRight1", "ArcherTopRight1",
            "ArcherTopLeft1", "PikemenBottomRight1", "PikemenCentreLeft1", "PikemenCentreLeft2",
            "PikemenCentreRight1", "PikemenCentreRight2"},
           "Titan4", 50, spoils(1, 5)),
      wave(25,
           {"PikemenCentreRight1", "PikemenCentreLeft1", "PikemenCentreLeft2", "PikemenCentreRight2",
            "UnakTopRight1", "UnakTopLeft1", "UnakBottomRight1", "UnakBottomRight2", "RagnarBottomLeft1",
            "ElithenBottomLeft1"},
           "Titan4", 55),
      wave(25,
           {"UnakTopLeft1", "UnakTopRight1", "UnakBottomRight1", "UnakTopLeft2", "UnakTopRight2",
            "ElithenCentreLeft1", "ElithenCentreRight1", "ElithenBottomLeft1", "ElithenBottomLeft2",
            "ElithenTopLeft1"},
           "Titan4", 55, spoils(1, 5)),
      wave(25,
           {"ElithenCentreLeft1", "ElithenCentreRight1", "ElithenBottomLeft1", "ElithenBottomLeft2",
            "ElithenTopLeft1", "MossmaneTopRight1", "MossmaneBottomRight1", "MossmaneTopRight2",
            "MossmaneTopLeft1", "MossmaneTopLeft2"},
           "Titan4", 60),
      wave(25,
           {"RagnarCentreLeft1", "RagnarCentreRight1", "RagnarTopRight1", "RagnarTopRight2",
            "RagnarBottomRight1", "MossmaneTopLeft1", "MossmaneTopRight1", "MossmaneBottomLeft1",
            "MossmaneBottomRight1", "MossmaneTopRight2"},
           "Titan4", 60, spoils(6, 10)),
      wave(25,
           {"UnakTopLeft1", "UnakTopRight1", "UnakBottomRight1", "UnakBottomRight2", "UnakTopLeft2",
            "RagnarCentreLeft1", "RagnarCentreRight1", "RagnarBottomLeft1", "RagnarBottomLeft2",
            "RagnarTopRight1"},
           "Titan4", 60),
  };
  // From wave 32 the waves alternate between two fixed lists; the spoils come in runs of five.
  for (int n = 32; n <= 45; ++n) {
    std::vector<std::string> given;
    // The three conditions exclude one another, so a wave gets at most one set of spoils: wave 32
    // the second five, waves 34 and 36 the third, and the odd waves from 37 to 45 the fourth. The
    // rest, such as 33 and 38, give none.
    if (n == 32) given = spoils(6, 10);
    if (n == 34 || n == 36) given = spoils(11, 15);
    if (n >= 37 && n % 2 == 1) given = spoils(16, 20);
    w.push_back(wave(25, n % 2 == 0 ? even : odd, "Titan4", 60, given));
  }
  return w;
}

const std::vector<std::pair<const char*, SurvivalLevel>>& maps() {
  // Built once, at the first call, and kept until the program ends, because each level refers to
  // its row here. The rows copy lists such as kLevel2Walls that are themselves set up at program
  // start, so the first call must come after this file's static initialisation.
  static const std::vector<std::pair<const char*, SurvivalLevel>> table = {
      {"Survival_Level2",
       {.warnings = oneWarning(),
        .walls = kLevel2Walls,
        .volley = kLevel2Volley,
        .thresholds = level2Thresholds(),
        .finalThreshold = 379,
        .waves = level2Waves()}},
      {"Survival_Level2_1",
       {.warnings = oneWarning(),
        .walls = kLevel2Walls,
        .volley = kLevel2Volley,
        .thresholds = level2Thresholds(),
        .finalThreshold = 379,
        .waves = level2_1Waves()}},
      {"Survival_Level3",
       {.warnings = {{"vfx1", numbered("vfx", 1, 4)},
                     {"vfx2", numbered("vfx", 1, 6)},
                     {"vfx3", numbered("vfx", 1, 8)},
                     {"vfx4", numbered("vfx", 1, 10)},
                     {"vfx5", numbered("vfx", 1, 12)}},
        .walls = {numbered("fireball", 1, 3), numbered("fireball", 4, 6), numbered("fireball", 7, 9),
                  numbered("fireball", 10, 12)},
        .volley = {"fireball7", "fireball3", "fireball6", "fireball11"},
        .thresholds = level3Thresholds(),
        .finalThreshold = 360,
        .waves = level3Waves()}},
      {"Survival_Level4",
       {.start = "wave1",
        .contestIndex = false,
        .fadeDeadUnits = false,
        .warnings = oneWarning(),
        .walls = kLevel2Walls,
        .volley = kLevel2Volley,
        .thresholds = level2Thresholds(),
        .finalThreshold = 379,
        .waves = level4Waves()}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> survivalMapLevels() {
  std::vector<LevelEntry> out;
  // The bindings refer to the entries of the static table, so the references taken below stay
  // valid after the loop.
  for (const auto& [name, row] : maps()) {
    // The check comes before the entry is made, so a faulty table comes to light when the level
    // list is put together and not in the middle of a battle.
    checkSurvivalRow(name, row);
    // std::cref passes the row on by reference instead of by copy, in line with the reference that
    // Survival keeps.
    out.push_back(level<Survival>(name, std::cref(row)));
  }
  return out;
}

}  // namespace bs::levels
