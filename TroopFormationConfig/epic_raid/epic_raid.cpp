// The epic raid template and its members, event levels 1 to 11 in their variants. Variants of one
// level share their level data (contest index, spoils, thresholds, winnable count) and differ in how
// their waves arrive, their warning locators and a few groups; the shared parts are written once.
#include "TroopFormationConfig/epic_raid/epic_raid.hpp"

#include <functional>
#include <iterator>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::epic_raid {

namespace {
// Group functions of a slot's sub-groups are lettered on from the slot's first letter.
constexpr char kSlotLetter[] = {'a', 'a', 'd', 'f'};
}  // namespace

// Checks a row before it is registered, covering what the constructor and drawWave index without a
// bounds test of their own. Slots and picks are counted from 1 and slot 0 means a part with no
// slot, so the checks compare against sizes and not against last indexes.
void checkEpicRaidRow(std::string_view name, const EpicRaidRow& row) {
  if (row.form != WaveStart::ClockDriven)  // a clock-driven member's waves come by the clock, not by kills
    checkReleaseCounts(name, "waves", row.waves, "threshold", &Wave::threshold);
  // The other forms read a wave's own groups through spawnWave, so parts in their rows would have
  // no effect and are not checked here.
  if (row.form != WaveStart::SubGroupDraw) return;  // the only form that reads its parts
  for (std::size_t w = 0; w < row.waves.size(); ++w)
    for (std::size_t p = 0; p < row.waves[w].parts.size(); ++p) {
      const WavePart& part = row.waves[w].parts[p];
      // A part with slot 0 brings its own locators and function name and reads neither kSlotLetter
      // nor subGroups, so it has nothing to check.
      if (part.slot == 0) continue;
      const std::string at = "waves[" + std::to_string(w) + "].parts[" + std::to_string(p) + "].";
      // kSlotLetter has four entries, but entry 0 is just a filler that lets a slot index it
      // directly. The highest slot is therefore 3, which is the array's size less one.
      checkRowRef(name, at + "slot", part.slot, "kSlotLetter's slots", std::size(kSlotLetter) - 1);
      // This has to come before the pick check, which indexes subGroups with slot - 1. A slot 3
      // needs a row with three sub-group lists, as level7aV3 has; level6aV2 has two and can use
      // slots 1 and 2.
      checkRowRef(name, at + "slot", part.slot, "subGroups", row.subGroups.size());
      if (part.silent) continue;  // plays none of its sub-groups' effects
      // The pick chooses one locator list inside its slot's entry. In level6aV2 slot 1 has three
      // lists and slot 2 has two, so pick 3 fits slot 1 but not slot 2. The text in front, such as
      // waves[1].parts[0].pick, gives the place in the row, with indexes from 0.
      checkRowRef(name, at + "pick", part.pick, "subGroups[" + std::to_string(part.slot - 1) + "]",
                  row.subGroups[static_cast<std::size_t>(part.slot - 1)].size());
    }
}

// Gives every pick of the list the same army level. The order is kept, and it is the order in
// which spawn later brings the groups in. A drawn pick stays a reference to its list here; the
// draw itself happens when the group is spawned.
Groups at(int level, std::initializer_list<Pick> picks) {
  Groups out;
  for (const Pick& p : picks) out.push_back({p, level});
  return out;
}

// Puts group lists of different levels into one wave, in the order given. Rows that write
// at(Titan3, ...) first therefore spawn the titan ahead of the army groups of the same wave.
Groups join(std::initializer_list<Groups> parts) {
  Groups out;
  for (const Groups& g : parts) out.insert(out.end(), g.begin(), g.end());
  return out;
}

// Both ends are included: range("vfx", 4, 6) gives vfx4, vfx5 and vfx6. An empty prefix gives bare
// numbers, for maps whose locators are named "1", "2" and so on. If last is below first the result
// is empty.
std::vector<std::string> range(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// The same joining for locator names. Duplicates are kept, so a locator named in two parts would
// stand in the result twice.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Turns a row into a running level. It fills the random lists, registers the fixed handlers, then
// builds each wave's functions in the shape its form needs. The lambdas made below keep references
// to waves and parts inside row_, so those vectors must not be resized or replaced once the
// constructor has run.
EpicRaid::EpicRaid(const EpicRaidRow& row) : row_(row) {
  // The seed is set before the lists are created and before introText or drawWave ask for a
  // number, so whatever they draw from this generator follows from the clock at construction.
  randomseed(wallclock());
  for (const RandomList& list : row_.lists) {
    // The library call takes one flat argument list: the list's name first, then its groups. The
    // name is what a drawn pick later passes to GetRandomisedRandomThing, so the names in lists
    // and in draw(...) must match exactly.
    std::vector<Value> args{Value(list.name)};
    for (const std::string& item : list.items) args.emplace_back(item);
    library().CreateRandomisedListOfThings(Args(args));
  }

  define(handler::QueueAssets, &EpicRaid::QueueAssets);
  define(handler::onDeployStart, &EpicRaid::onDeployStart);
  define(handler::onLevelStart, &EpicRaid::onLevelStart);
  define(handler::onUnitDestroyed, &EpicRaid::onUnitDestroyed);
  define("introText", &EpicRaid::introText);
  define("turnOnHUD", &EpicRaid::turnOnHUD);
  define("waveMultiplier", &EpicRaid::waveMultiplier);

  // The level's wave functions, each under the name it has in its member.
  const std::size_t n = row_.waves.size();
  // All three vectors get one entry for each wave at once, so a wave index is valid in each of
  // them whatever the form. Entries that a form does not fill stay empty Functions: Unwarned, for
  // example, fills no warnings_, and release does not look there for it.
  warnings_.resize(n);
  spawns_.resize(n);
  groupFunctions_.resize(n);
  Function shared;
  // With sharedWarning there is a single function, without a number, that plays the first wave's
  // locators for every wave. A row that sets the flag must therefore give all its waves the same
  // warnAt, as level7 does; a different list on a later wave would be ignored.
  if (row_.form == WaveStart::Warned && row_.sharedWarning && n > 0)
    shared = function("vfxWave", [this] { idioms::warn(*this, row_.waves.front().warnAt); });
  for (std::size_t i = 0; i < n; ++i) {
    const Wave& wave = row_.waves[i];
    // The number in a function's name is the wave's index plus the row's first number. With
    // firstFunctionNumber 1, as in level8a, index 0 becomes spawnWave1 and index 5 becomes
    // spawnWave6. Only the names depend on it; thresholds and timers go by the index.
    const std::string number = std::to_string(static_cast<int>(i) + row_.firstFunctionNumber);
    switch (row_.form) {
      case WaveStart::Warned:
        // When the shared function exists it is stored for each wave and no numbered vfxWave is
        // registered. Otherwise each wave gets its own, which reads that wave's warnAt when it
        // runs.
        warnings_[i] =
            shared ? shared
                   : function("vfxWave" + number, [this, &wave] { idioms::warn(*this, wave.warnAt); });
        spawns_[i] = function("spawnWave" + number, [this, i] { spawnWave(i); });
        break;
      case WaveStart::Unwarned:
        spawns_[i] = function("spawnWave" + number, [this, i] { spawnWave(i); });
        break;
      case WaveStart::ClockDriven: {
        // Clock-driven steps are numbered from 1 whatever firstFunctionNumber says, so the first
        // step's functions are spawn1 and vfx1.
        const std::string step = std::to_string(i + 1);
        spawns_[i] = function("spawn" + step, [this, i] { spawnWave(i); });
        // The warning starts the spawn itself, so onLevelStart needs one timer per step. A step
        // with at = 7 warns 7 s after the level starts and brings its groups at 8 s. Capturing
        // wave by reference is sound after the loop turn ends, because it refers to the element in
        // row_.waves and not to the local name.
        warnings_[i] = function("vfx" + step, [this, i, &wave] {
          idioms::warn(*this, wave.warnAt);
          AddTimer(1.0, spawns_[i]);
        });
        break;
      }
      case WaveStart::SubGroupDraw:
        // In this form spawnWave does not bring groups itself. It runs drawWave, which plays the
        // effects and sets a timer for each part's own function, stored in groupFunctions_ below.
        spawns_[i] = function("spawnWave" + number, [this, i] { drawWave(i); });
        for (const WavePart& part : wave.parts) {
          std::string name = part.function;
          // The letter comes from the slot's first letter moved on by the pick: slot 1 picks 1 to
          // 3 give a, b, c, slot 2 picks 1 and 2 give d and e, and slot 3 starts at f. A third
          // sub-group in slot 2 would also get f and clash with slot 3's name in the same wave.
          if (part.slot > 0) name = "spawngroup" + number + char(kSlotLetter[part.slot] + part.pick - 1);
          // One entry is added for each part, even for one without a name, which gets an empty
          // Function. drawWave uses the same index for parts and functions, so leaving an entry
          // out would pair later parts with the wrong groups.
          groupFunctions_[i].push_back(name.empty() ? Function()
                                                    : function(name, [this, &part] { spawn(part.groups); }));
        }
        break;
    }
  }
}

// Registers a body under a name made at run time and hands the same Function back, so that timers
// can hold it directly while the level also knows it by name. Each call adds an entry to names_,
// and nothing here looks for a name that is already taken.
Function EpicRaid::function(std::string name, std::function<void()> body) {
  // The string is stored in names_ before its characters are handed out, since both Function and
  // define get a bare pointer. names_ must keep its strings in place when it grows: a short string
  // holds its characters inside itself, so moving it would leave the earlier pointers behind.
  const char* stable = names_.emplace_back(std::move(name)).c_str();
  Function fn([body = std::move(body)] { body(); }, stable);
  define(stable, fn);
  return fn;
}

// Queued for every form, including rows whose waves play no warning at all.
void EpicRaid::QueueAssets() { QueueVFX(idioms::kWarningEffect); }

// Sets up the battlefield before the fight: the optional clock, the start groups in row order, and
// the controls locked while the guard speaks. The lock, the intro at 1 s and the unlock at 3 s
// belong together; without the last timer the player would have no fight button.
void EpicRaid::onDeployStart() {
  // A row has at most one clock: 300 s set here, 300 s set in onLevelStart, or none. The choice
  // does not touch the winAt timer, which is separate.
  if (row_.clock == BattleClock::AtDeploy) SetBattleTimeoutTime(300, 0);
  for (const Entry& e : row_.start) {
    // A fixed pick is wrapped in a Value so that both kinds pass through the same text test below.
    // A draw that gives no text is skipped, and the remaining start groups still come.
    const Value id = e.pick.drawn ? GetRandomisedRandomThing(e.pick.id) : Value(e.pick.id);
    if (!id.isText()) continue;
    // The start is the only place where a row can choose between the two calls. Groups of later
    // waves go through spawn, which uses RespawnUnits for every row.
    if (row_.respawnStart)
      RespawnUnits(id.asText(), e.level);
    else
      SpawnUnits(id.asText(), e.level);
  }
  setHud(false);
  AddTimer(1.0, &EpicRaid::introText);
  AddTimer(3.0, &EpicRaid::turnOnHUD);
}

// Switches the five battle controls together, so locking and unlocking cannot drift apart. A
// control added here is covered both at deploy and three seconds later.
void EpicRaid::setHud(bool on) {
  SetStandGuardButtonEnabled(on);
  EnableSelectionChange(on);
  SetMultipleUnitSelectionButtonEnabled(on);
  SetAutoOrdersButtonEnabled(on);
  SetFightButtonEnabled(on);
}

// Picks one of the level's lines, numbered from 1 to introLines, and shows it beside the guard's
// portrait. The number is kept in a member of the level.
void EpicRaid::introText() {
  randomIntroText1 = random(1, row_.introLines);
  const std::string key = "TXT_EPIC_RAID_LEVEL_" + std::to_string(row_.contestIndex) + "_TALKING_HEAD_V" +
                          std::to_string(randomIntroText1);
  ShowDialogInPosition(idioms::kGuardPortrait, key, "BOTTOM_LEFT");
}

void EpicRaid::turnOnHUD() { setHud(true); }

// Runs from a timer 0.3 s into the battle and passes on the row's contest index, the same number
// that selects the intro text.
void EpicRaid::waveMultiplier() { UseContestWaveMultiplier(row_.contestIndex); }

// Starts the fight's bookkeeping: the spoils given from the outset, the timers that run from this
// moment, and the suspended victory. In the kill-driven forms no wave is scheduled here;
// onUnitDestroyed releases them.
void EpicRaid::onLevelStart() {
  if (row_.clock == BattleClock::AtLevelStart) SetBattleTimeoutTime(300, 0);
  for (const std::string& spoil : row_.spoils) GiveDefenderSpoil(spoil);
  // The timer is due at 0.3 s in either case. contestIndexLast changes just its place among the
  // calls of this method: here, ahead of the wave and win timers, or at the very end, as for level
  // 11a.
  if (!row_.contestIndexLast) AddTimer(0.3, &EpicRaid::waveMultiplier);
  // All steps are put on the clock at once, so they arrive on time whether or not the groups
  // before them have been beaten. The timers run the warnings, and each warning then schedules its
  // own spawn.
  if (row_.form == WaveStart::ClockDriven)
    for (std::size_t i = 0; i < row_.waves.size(); ++i) AddTimer(row_.waves[i].at, warnings_[i]);
  FadeDeadUnits();
  // The battle is won outright after winAt seconds, however many defenders have fallen. This runs
  // beside the kill count, which can open the ordinary victory earlier.
  AddTimer(row_.winAt, Win);
  // Victory is held back until onUnitDestroyed has counted winnableCount defenders. Without this,
  // beating the groups on the field before the next wave arrives could end the raid early.
  SetWinnable(false);
  SetVictoryBarEnabled(false);
  WinIfLose(true);
  if (row_.contestIndexLast) AddTimer(0.3, &EpicRaid::waveMultiplier);
}

// Counts fallen defenders and compares the running total with the row's numbers. Deaths on the
// player's side return at once and do not move the count.
void EpicRaid::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  // The total runs from the start of the battle and is not reset between waves, so thresholds are
  // totals too. In level 1a the thresholds 4, 11, 18 and 25 mean seven more deaths between one
  // release and the next.
  ++destroyed;
  // The count rises by one for each call, so it meets every value from 1 upwards exactly once and
  // a wave cannot be released twice. A threshold of 0 would not be met, and two waves with the
  // same threshold would both be released by the same death.
  if (row_.form != WaveStart::ClockDriven)
    for (std::size_t i = 0; i < row_.waves.size(); ++i)
      if (destroyed == row_.waves[i].threshold) release(i);
  // This applies to all forms, the clock-driven one included. In level 1a death 25 releases the
  // last wave and death 32 allows victory. A winnableCount at or below the last threshold would
  // allow it before that wave had been fought.
  if (destroyed == row_.winnableCount) SetWinnable(true);
}

// Schedules a wave whose threshold was just met. Clock-driven rows do not come through here, since
// onUnitDestroyed skips their thresholds.
void EpicRaid::release(std::size_t wave) {
  if (row_.form == WaveStart::Warned) {
    // Both timers start from the same death: effects after 0.5 s, groups after 1.5 s, which leaves
    // one second of warning. The spawn does not depend on the warning, so a wave without locators
    // still arrives at the same moment.
    AddTimer(0.5, warnings_[wave]);
    AddTimer(1.5, spawns_[wave]);
  } else {
    // For Unwarned rows the groups come straight after waveDelay, 0.5 s in level 10b. For
    // SubGroupDraw this runs drawWave, which adds another second before its groups, so level 6aV2
    // takes 0.5 + 1.0 = 1.5 s and level 7aV3 takes 1.0 + 1.0 = 2.0 s.
    AddTimer(row_.waveDelay, spawns_[wave]);
  }
}

// Brings in one list of groups, for a whole wave or for a single part of one. Groups come in list
// order.
void EpicRaid::spawn(const Groups& groups) {
  for (const Entry& e : groups) {
    // The draw is made again for every entry, at the moment of spawning. A list that stands three
    // times in a wave, like tl in level 11a's first wave, is asked three times and is not drawn
    // once and repeated.
    const Value id = e.pick.drawn ? GetRandomisedRandomThing(e.pick.id) : Value(e.pick.id);
    // A list that gives nothing leaves its place in the wave empty.
    if (id.isText()) RespawnUnits(id.asText(), e.level);
  }
}

// Used by every form but SubGroupDraw, whose functions call drawWave instead. The wave's spoils
// are given just before its groups, so they come at the release and not at the start of the
// battle.
void EpicRaid::spawnWave(std::size_t wave) {
  for (const std::string& spoil : row_.waves[wave].spoils) GiveDefenderSpoil(spoil);
  spawn(row_.waves[wave].groups);
}

// Runs one wave of the SubGroupDraw form in two passes over its parts: first the random values,
// then the effects and group timers. It reads the wave's parts alone, so spoils or groups set on
// the wave itself have no effect in this form.
void EpicRaid::drawWave(std::size_t wave) {
  const Wave& w = row_.waves[wave];
  // Every slot draws first, slot 1 first; the draw value of a slot is named after the wave before it.
  const std::string base = "randomSpawn" + std::to_string(wave + 1);
  // One value for each part, in step with the parts. Parts without a slot keep 0, which the second
  // pass does not use because it takes the slot 0 branch first.
  std::vector<std::int64_t> picked(w.parts.size(), 0);
  for (std::size_t p = 0; p < w.parts.size(); ++p) {
    const WavePart& part = w.parts[p];
    if (part.slot == 0) continue;
    // For the first wave the names are randomSpawn1 for slot 1, randomSpawn1a for slot 2 and
    // randomSpawn1b for slot 3.
    const std::string name = base + (part.slot == 1 ? "" : part.slot == 2 ? "a" : "b");
    // Both bounds are the part's pick, so the draw gives that pick every time. The constructor has
    // already tied the part's groups to the same pick, so effects and groups agree; with wider
    // bounds the effects could play at one sub-group's locators while another's groups arrive.
    picked[p] = draws_[name] = random(part.pick, part.pick);
  }
  // Effects play at once, in part order, and the group timers are added in the same order. The
  // order of parts in a row therefore matters, above all for where the titan's part stands among
  // the slots.
  for (std::size_t p = 0; p < w.parts.size(); ++p) {
    const WavePart& part = w.parts[p];
    if (part.slot == 0) {
      idioms::warn(*this, part.warnAt);
    } else if (!part.silent) {
      // Slots count from 1 and the vector from 0. The slot itself is not tested here;
      // checkEpicRaidRow looks at it before the row is registered.
      const auto& subGroups = row_.subGroups[static_cast<std::size_t>(part.slot - 1)];
      const auto sub = static_cast<std::size_t>(picked[p] - 1);
      // The draw also counts from 1, so pick 2 reads index 1. The test covers a sub-group the row
      // does not have: a drawn 0 would turn into a huge unsigned index and fail it too. The part
      // then plays no effect, but its groups still come.
      if (sub < subGroups.size()) idioms::warn(*this, subGroups[sub]);
    }
    // The timer stands outside the branches, so silent parts bring their groups as well. A part
    // with no slot and no function name has an empty Function and adds no timer; it serves for
    // effects alone, like the one that plays vfx6 to vfx10 in level 6aV2's last wave.
    if (groupFunctions_[wave][p]) AddTimer(1.0, groupFunctions_[wave][p]);
  }
}

namespace {

using Locators = std::vector<std::string>;

// The same five ids are used in two ways: added to a row's opening spoils through withDrops, or
// given again on single waves, as in levels 9, 10b and 11a.
std::vector<std::string> fiveDrops() { return {"D_1", "D_2", "D_3", "D_4", "D_5"}; }
// Takes its own copy of the ids and adds the five drops behind them, so the level's own spoils are
// given first. The strings can be moved out because fiveDrops returns a fresh vector on every
// call.
std::vector<std::string> withDrops(std::vector<std::string> ids) {
  for (std::string& d : fiveDrops()) ids.push_back(std::move(d));
  return ids;
}

// ---- level 1 ----

EpicRaidRow level1(EpicRaidRow row) {
  // These four fields are written after the variant has filled its row, so a value a variant sets
  // for one of them is overwritten. Anything that should differ between 1a, 1b and 1c has to be
  // one of the other fields.
  row.contestIndex = 1;
  row.introLines = 3;
  row.spoils = withDrops({"H_288_5", "H_62_5", "H_300_5", "H_65_5", "H_289_10", "H_301_10"});
  row.winnableCount = 32;
  return row;
}

// The kill-driven variant. The fourth defender death releases the first entry, the eleventh the
// second. The last entry names no locators, so its groups arrive without effects.
EpicRaidRow level1a() {
  return level1({
      .lists = {{"List_Units", {"Group1"}}},
      .start =
          at(Army18, {"MilitiaTop1", "MilitiaTop2", "SkeletonTopLeft3", "ArcherTop3", "SkeletonTopRight2"}),
      .waves =
          {
              {.threshold = 4,
               .warnAt = {"vfxTop1", "vfxTop2", "vfxBottomLeft1", "vfxBottomLeft2", "vfxBottomRight1",
                          "vfxBottomRight2"},
               .groups = at(Army18, {"ArcherTop1", "ArcherTop2", "ArcherTop3", "MilitiaRight1",
                                     "MilitiaRight2", "MilitiaLeft1", "MilitiaLeft2"})},
              {.threshold = 11,
               .warnAt = {"vfxTop1", "vfxTop2", "vfxTopLeft1", "vfxTopLeft2", "vfxTopRight1", "vfxTopRight2"},
               .groups = at(Army18,
                            {"MilitiaRaidTop", draw("List_Units"), "SkeletonTopLeft1", "SkeletonTopRight3"})},
              {.threshold = 18,
               .warnAt = {"vfxTop1", "vfxTop2"},
               .groups = at(Army19, {"MilitiaRaidTop", "MilitiaTop1", "MilitiaTop2", "SkeletonTopRight4",
                                     "SkeletonTopLeft1", "ArcherTop1", "ArcherTop2"})},
              {.threshold = 25,
               .groups = at(Army20, {"SkeletonRaidRight", "SkeletonRaidLeft", "SkeletonTopLeft3",
                                     "SkeletonTopRight2", "SkeletonTopLeft4", "SkeletonTopRight1"})},
          },
  });
}

// 1b and 1c: seven clock-driven steps; they differ in the locators of steps 4 to 6.
EpicRaidRow level1Clock(Locators step4, Locators step5, Locators step6) {
  // The first three steps play all six locators, steps 4 to 6 take the lists passed in, and step 7
  // has none. Step times count from the start of the level and each step's groups follow a second
  // later, so the groups arrive at 8, 15, 21, 27, 33, 39 and 45 s.
  const Locators all = range("vfx", 1, 6);
  return level1({
      .start = at(Army18, {"Militia1", "Militia2", "Skeleton1", "Skeleton2", "Archer2"}),
      .waves =
          {
              {.at = 7, .warnAt = all, .groups = at(Army18, {"Archer1", "Archer2", "Archer3"})},
              {.at = 14,
               .warnAt = all,
               .groups = at(Army18, {"Militia1", "Militia2", "Militia3", "Militia4"})},
              {.at = 20, .warnAt = all, .groups = at(Army18, {"Archer1", "Archer2", "Archer3", "Archer4"})},
              {.at = 26, .warnAt = step4, .groups = at(Army18, {"MilitiaRaid1", "Skeleton1", "Skeleton2"})},
              {.at = 32,
               .warnAt = step5,
               .groups = at(Army18, {"MilitiaRaid1", "Militia1", "Militia2", "Skeleton3"})},
              {.at = 38,
               .warnAt = step6,
               .groups = at(Army18, {"Skeleton4", "Archer1", "Archer3", "SkeletonRaid2"})},
              {.at = 44,
               .groups = at(Army18, {"SkeletonRaid1", "Skeleton1", "Skeleton2", "Skeleton3", "Skeleton4"})},
          },
      .form = WaveStart::ClockDriven,
  });
}

// ---- level 2 ----

EpicRaidRow level2(std::vector<int> thresholds, WaveStart form) {
  // The three later waves share these locators, and the first has none. With the Unwarned form the
  // constructor builds no warning functions, so the lists stay in the row without being played.
  const Locators top = range("vfxTop", 1, 4);
  EpicRaidRow row{
      .contestIndex = 2,
      .introLines = 3,
      .spoils = withDrops({"H_300_5", "H_65_5", "H_308_5", "H_71_5", "H_301_10", "H_309_10"}),
      .lists = {{"List_Units", {"MilitiaCave1"}}, {"List_Units2", {"SpearmanCave2"}}},
      .start =
          at(Army18, {"MilitiaRaidTop", "MilitiaTop1", "MilitiaTop2", "Archer1", "Archer2", "Spearman1"}),
      .waves =
          {
              {.groups = at(Army19, {draw("List_Units"), draw("List_Units2"), "Skeleton2", "Skeleton3",
                                     "Skeleton4", "Skeleton5", "Skeleton6"})},
              {.warnAt = top,
               .groups = at(Army19, {"SpearmanRaidTop", "MilitiaTop1", "MilitiaTop2", "MilitiaTop3",
                                     "MilitiaTop4", "ArcherTop1", "ArcherTop2", "Skeleton3"})},
              {.warnAt = top,
               .groups =
                   at(Army20, {"ArcherRaidTop", "MilitiaTopLeft1", draw("List_Units"), draw("List_Units2"),
                               "Skeleton4", "MilitiaTop3", "MilitiaTop4", "SpearmanTop"})},
              {.warnAt = top,
               .groups =
                   at(Army21, {"ArcherRaidTop", "SpearmanRaidTop", draw("List_Units"), draw("List_Units2"),
                               "ArcherTop2", "ArcherTop1", "MilitiaTop4", "MilitiaTop3"})},
          },
      .winnableCount = 37,
      .form = form,
  };
  // Thresholds are matched to waves by position, so the vector must have an entry for each of the
  // four waves; a shorter one would be read past its end. The winnable count stays at 37 for both
  // variants, and the last threshold must remain below it.
  for (std::size_t i = 0; i < row.waves.size(); ++i) row.waves[i].threshold = thresholds[i];
  return row;
}

// ---- level 3 ----

EpicRaidRow level3(WaveStart form) {
  // Six locators, the three on the left before the three on the right. The waves alternate between
  // these and the four at the top, and the last wave names none.
  const Locators sides = join({range("vfxTopLeft", 1, 3), range("vfxTopRight", 1, 3)});
  const Locators top = range("vfxTop", 1, 4);
  return {
      .contestIndex = 3,
      .introLines = 3,
      .spoils = withDrops({"H_5_5", "H_77_5", "H_6_10", "H_289_10", "H_63_10", "H_401_10"}),
      .lists = {{"List_Units", {"Group1"}},
                {"List_Units2", {"Group2"}},
                {"List_Units3", {"SkeletonRaid1", "SkeletonRaid2"}}},
      .start = at(Army19, {"SkeletonRaid1", "SkeletonRaid2", "Group2", "Group4"}),
      .waves =
          {
              {.threshold = 6,
               .warnAt = sides,
               .groups = at(Army19, {draw("List_Units"), draw("List_Units2"), "ArcherTopRight1",
                                     "ArcherTopLeft1", "SkeletonRight1"})},
              {.threshold = 13,
               .warnAt = top,
               .groups = at(Army20, {draw("List_Units"), draw("List_Units2"), "UnakTopRaid1", "UnakTopRaid2",
                                     "SkeletonRight1", "SkeletonLeft1"})},
              {.threshold = 21,
               .warnAt = sides,
               .groups = at(Army20, {draw("List_Units"), draw("List_Units2"), draw("List_Units3"),
                                     "ArcherTopLeftRaid1", "ArcherTopRightRaid1", "SkeletonRight1"})},
              {.threshold = 29,
               .warnAt = top,
               .groups = at(Army21, {"UnakTopRaid1", "UnakTopRaid2", draw("List_Units"), draw("List_Units2"),
                                     "SkeletonLeft1"})},
              {.threshold = 36,
               .groups =
                   join({at(Titan3, {"Titan"}), at(Army22, {draw("List_Units"), draw("List_Units2")})})},
          },
      .winnableCount = 41,
      .form = form,
  };
}

// ---- level 4 ----

// 4b warns at six locators (three before wave 4); 4a and 4c nowhere; 4a has three groups one level lower.
EpicRaidRow level4(bool warned, int lowered) {
  // Variants without warnings keep the same wave list and get empty locator lists, so their timing
  // is the same as in 4b and only the effects are missing.
  const Locators six = warned ? range("vfx", 1, 6) : Locators{};
  const Locators three = warned ? range("vfx", 4, 6) : Locators{};
  // These picks name the two lists and hold no drawn group. Using right in three waves means a new
  // draw each time one of them spawns.
  const Pick right = draw("List_Units"), bottom = draw("List_Units2");
  return {
      .contestIndex = 4,
      .spoils = withDrops({"H_280_5", "H_105_5", "H_367_10", "H_281_10", "H_106_10", "EV_155_10"}),
      .lists = {{"List_Units", {"TopRightGroup"}}, {"List_Units2", {"BottomRightGroup"}}},
      .start = at(Army20, {"start"}),
      .waves =
          {
              {.threshold = 7,
               .warnAt = six,
               .groups = at(Army20, {"ElithenRaidTop1", "ElithenLeft1", "ElithenRight1", "MilitiaTopRight1",
                                     "MilitiaTopLeft1", "Skeleton1", "Skeleton2"})},
              {.threshold = 14,
               .warnAt = six,
               .groups = at(Army21, {right, bottom, "UnakTop1", "SpearmanTop1", "MilitiaTopRight1"})},
              {.threshold = 21,
               .warnAt = three,
               .groups = at(Army21, {"ElithenRaidTop1", "ElithenRaidTop2", "ElithenLeft1", "ElithenRight1",
                                     "Skeleton4", "Skeleton3", "UnakTop1"})},
              {.threshold = 28,
               .warnAt = six,
               .groups =
                   join({at(Army22, {right, bottom, "ElithenRaidTop2", "ElithenRight1", "ElithenLeft1"}),
                         at(lowered, {"Skeleton1", "Skeleton2"})})},
              {.threshold = 37,
               .warnAt = six,
               .groups =
                   join({at(Titan3, {"Titan"}), at(Army22, {right, bottom}), at(lowered, {"UnakTop1"})})},
          },
      .winnableCount = 43,
  };
}

// ---- level 5 ----

// 5a and 5b differ in their list's one group and in their clocks.
EpicRaidRow level5(const char* listGroup, BattleClock clock, double winAt) {
  // The one list, filled with the group passed in, is drawn in the second, third and fifth
  // entries, so listGroup changes three waves. The clock and winAt are chosen together by the
  // caller: 5a has a 300 s clock and wins at 300 s, while 5b sets no clock and wins at 360 s.
  const Pick mossmane = draw("List_Units");
  return {
      .contestIndex = 5,
      .spoils = withDrops({"H_47_5", "H_99_5", "H_48_10", "H_100_10", "H_365_10", "EV_316_10"}),
      .lists = {{"List_Units", {listGroup}}},
      .start = at(Army21, {"start"}),
      .waves =
          {
              {.threshold = 7,
               .groups = at(Army21, {"MossmaneCloseLeft1", "MossmaneCloseRight1", "MossmaneRaidMiddle1",
                                     "MilitiaRaidLeft1", "MilitiaCloseLeft1", "MilitiaCloseRight1",
                                     "MossmaneMiddle1"})},
              {.threshold = 14,
               .groups = at(Army21, {mossmane, "MilitiaRaidLeft1", "SkeletonRaidMiddle1",
                                     "MossmaneRaidMiddle1", "UnakCloseRight1", "UnakCloseLeft1"})},
              {.threshold = 21,
               .groups = at(Army22, {mossmane, "UnakRaidTop1", "MossmaneCloseLeft1", "MossmaneCloseRight1",
                                     "MossmaneRaidMiddle1", "MilitiaFarRight1"})},
              {.threshold = 28,
               .groups = at(Army23, {"MossmaneGroupLeft1", "MossmaneGroupRight1", "MossmaneRaidMiddle1",
                                     "MilitiaFarRight1", "MilitiaFarLeft1", "SkeletonBottomRight1",
                                     "SkeletonBottomLeft1"})},
              {.threshold = 37,
               .groups = join(
                   {at(Titan3, {"Titan1"}), at(Army24, {mossmane, "MilitiaRaidLeft1", "SpearmanCloseRight1",
                                                        "MilitiaCloseLeft1", "UnakCloseLeft1"})})},
              {.threshold = 44,
               .groups = join({at(Titan4, {"Titan2"}),
                               at(Army25, {"MossmaneRaidCloseLeft1", "MossmaneRaidCloseRight1",
                                           "MilitiaCloseRight1", "SpearmanCloseRight1", "MilitiaCloseLeft1",
                                           "UnakCloseLeft1", "SkeletonBottomLeft1"})})},
          },
      .winnableCount = 52,
      .clock = clock,
      .winAt = winAt,
  };
}

// ---- level 6 ----

std::vector<std::string> level6Spoils() {
  // Shared by level6 and level6aV2, so a change here reaches all three variants of the level.
  return withDrops({"H_284_5", "H_108_5", "H_285_10", "H_109_10", "H_368_10", "H_364_10"});
}

// 6b and 6c: the same waves; their locators differ, and one spawn id of wave 2 names each map's group.
EpicRaidRow level6(const char* spearmen, std::vector<Locators> warnings) {
  // The variant's spearmen id stands in the first entry, which is released at the seventh death.
  // The ids passed by 6b and 6c differ by one letter because each must match the group name of its
  // own map.
  EpicRaidRow row{
      .contestIndex = 6,
      .spoils = level6Spoils(),
      .respawnStart = true,
      .start = at(Army22, {"RagnarRaidMiddleA1", "Skeleton4", "Skeleton1", "RagnarMiddleA1", "RagnarMiddleB1",
                           "ArcherMiddleB1", "MilitiaBottomLeft1"}),
      .waves =
          {
              {.threshold = 7,
               .groups = at(Army23, {"RagnarRaidMiddleB1", "ArcherMiddleB1", "UnakMiddleA1", "RagnarTopLeft1",
                                     "RagnarTopRight1", "MilitiaMiddleA1", spearmen})},
              {.threshold = 14,
               .groups = at(Army24,
                            {"RagnarRaidTopLeft1", "RagnarRaidTopRight1", "RagnarMiddleA1", "RagnarMiddleB1",
                             "MossmaneTopRight1", "MossmaneTopLeft1", "Skeleton1", "Skeleton4"})},
              {.threshold = 22,
               .groups =
                   at(Army25, {"RagnarRaidBottomLeft1", "RagnarRaidBottomRight1", "ElithenBottomRight1",
                               "ElithenBottomLeft1", "RagnarBottomLeft1", "RagnarBottomRight1",
                               "UnakMiddleA1", "ArcherMiddleB1", "MilitiaTopLeft1", "MilitiaTopRight1"})},
              {.threshold = 32,
               .groups =
                   at(Army25, {"ElithenRaidMiddleB1", "MossmaneRaidMiddleA1", "RagnarRaidTopLeft1",
                               "RagnarMiddleB1", "RagnarMiddleA1", "RagnarTopLeft1", "UnakMiddleA1",
                               "ArcherMiddleB1", "MilitiaTopLeft1", "MilitiaMiddleA1", "RagnarMiddleA2"})},
              {.threshold = 43,
               .groups = join({at(Titan3, {"Titan1"}),
                               at(Army25, {"SkeletonRaidMiddle1", "RagnarRaidTopLeft1", "RagnarRaidTopRight1",
                                           "RagnarBottomRight1", "RagnarBottomRight2", "RagnarTopRight1",
                                           "ArcherMiddleB1", "MossmaneTopRight1", "ElithenBottomRight1"})})},
              {.threshold = 53,
               .groups = join({at(Titan4, {"Titan2"}),
                               at(Army25, {"MossmaneRaidMiddleA1", "RagnarRaidMiddleA1", "RagnarRaidMiddleB1",
                                           "ElithenBottomLeft1", "Skeleton1", "Skeleton4", "RagnarTopRight1",
                                           "RagnarTopLeft1", "MossmaneTopLeft1", "MossmaneTopRight1"})})},
          },
      .winnableCount = 63,
  };
  // Locators are matched to waves by position, so the caller has to pass six lists. They are
  // filled in afterwards so that the wave table can be written once for both variants.
  for (std::size_t i = 0; i < row.waves.size(); ++i) row.waves[i].warnAt = warnings[i];
  return row;
}

EpicRaidRow level6aV2() {
  // A trace of the second entry: at death 14 drawWave is due 0.5 s later. Slot 1 with pick 3 plays
  // vfx21 to vfx25 and slot 2 with pick 2 plays vfx16 to vfx20, then both sets of groups come one
  // second after that. The pick in each part must name one of the lists in subGroups at the end of
  // the row.
  return {
      .contestIndex = 6,
      .spoils = level6Spoils(),
      .respawnStart = true,
      .start = at(Army22, {"RagnarRaidBottomMiddle1", "Ragnar3", "Ragnar4", "Ragnar7", "Ragnar8", "Ragnar11",
                           "Skeleton1"}),
      .waves =
          {
              {.threshold = 7,
               .parts = {{.slot = 1,
                          .pick = 1,
                          .groups = at(Army23, {"RagnarRaidBottomLeft1", "Elithen1", "Militia1"})},
                         {.slot = 2,
                          .pick = 1,
                          .groups = at(Army23, {"MossmaneRaid1", "Spearman1", "Mossmane2", "Ragnar4"})}}},
              {.threshold = 14,
               .parts = {{.slot = 1,
                          .pick = 3,
                          .groups = at(Army24, {"RagnarRaidBottomRight1", "Ragnar9", "Ragnar10"})},
                         {.slot = 2,
                          .pick = 2,
                          .groups = at(Army24, {"SkeletonRaidBottom1", "Mossmane3", "Ragnar8", "Unak2",
                                                "Spearman2"})}}},
              {.threshold = 22,
               .parts = {{.slot = 1,
                          .pick = 2,
                          .groups =
                              at(Army25, {"RagnarRaidBottomMiddle1", "Militia2", "Archer1", "Ragnar5"})},
                         {.slot = 2,
                          .pick = 2,
                          .groups = at(Army25, {"MilitiaRaidLeft1", "RagnarRaidTopRight1", "Unak2",
                                                "Mossmane3", "Ragnar7", "Ragnar8"})}}},
              {.threshold = 32,
               .parts = {{.slot = 1,
                          .pick = 1,
                          .groups = at(Army25, {"RagnarRaidBottomLeft1", "Elithen1", "Skeleton2", "Skeleton3",
                                                "SkeleonRaidTop1", "Ragnar1", "Ragnar2"})},
                         {.slot = 2,
                          .pick = 1,
                          .groups = at(Army25, {"RagnarRaidTopLeft1", "Unak1", "Ragnar3", "Spearman1"})}}},
              {.threshold = 43,
               .parts = {{.warnAt = range("vfx", 6, 20),
                          .function = "spawngroup6Titan",
                          .groups = join(
                              {at(Titan3, {"Titan1"}),
                               at(Army25, {"RagnarRaidTopLeft1", "RagnarRaidTopRight1", "Militia2", "Unak1",
                                           "Unak2", "Spearman1", "Spearman2", "Archer1", "Ragnar4"})})}}},
              // The titan's timer is added first, so it arrives before the slots' groups of the same moment;
              // slot 2's effects are played ahead of the slots instead of in its turn.
              {.threshold = 53,
               .parts = {{.function = "spawngroup7Titan", .groups = at(Titan4, {"Titan2"})},
                         {.warnAt = range("vfx", 6, 10)},
                         {.slot = 1,
                          .pick = 2,
                          .groups = at(Army25, {"RagnarRaidBottomMiddle1", "Ragnar5", "Militia2", "Ragnar6",
                                                "Archer1"})},
                         {.slot = 2,
                          .pick = 1,
                          .silent = true,
                          .groups = at(Army25, {"RagnarRaidTopLeft1", "Mossmane2", "Unak1", "Ragnar4"})}}},
          },
      .winnableCount = 63,
      .form = WaveStart::SubGroupDraw,
      .waveDelay = 0.5,
      .subGroups = {{range("vfx", 1, 5), range("vfx", 11, 15), range("vfx", 21, 25)},
                    {range("vfx", 6, 10), range("vfx", 16, 20)}},
  };
}

// ---- level 7 ----

std::vector<std::string> level7Spoils() {
  // Shared by level7 and level7aV3, so all three variants give the same spoils at the start of the
  // battle.
  return withDrops({"H_375_5", "H_376_5", "H_377_5", "H_382_10", "H_383_10", "H_384_10", "H_373_10"});
}

EpicRaidRow level7aV3() {
  // The locators are bare numbers in groups of three: slot 1 covers 1 to 9, slot 2 covers 10 to 15
  // and slot 3 covers 16 to 18. At death 43, slot 1 with pick 3 plays 7, 8 and 9. The last wave
  // uses no slots: one part plays 1 to 15 and brings all its groups from one function.
  return {
      .contestIndex = 7,
      .spoils = level7Spoils(),
      .respawnStart = true,
      .start = at(Army23, {"start"}),
      .waves =
          {
              {.threshold = 9,
               .parts = {{.slot = 1,
                          .pick = 1,
                          .groups = at(Army24, {"Spearman1", "Militia1", "Archer1", "UnakRaid1", "Unak1"})},
                         {.slot = 2,
                          .pick = 1,
                          .groups = at(Army24,
                                       {"Elithen4", "Militia4", "Archer4", "StormMaidenRaid4", "StormMaiden4"})}}},
              {.threshold = 19,
               .parts = {{.slot = 1,
                          .pick = 2,
                          .groups = at(Army25, {"Mossmane2", "Spearman2", "Archer2", "MilitiaRaid2", "StormMaiden2"})},
                         {.slot = 2,
                          .pick = 1,
                          .groups = at(Army25, {"StormMaiden4", "Ragnar4", "Archer4", "RagnarRaid4",
                                                "StormMaidenRaid4", "Mossmane4"})}}},
              {.threshold = 30,
               .parts = {{.slot = 1,
                          .pick = 1,
                          .groups = at(Army25, {"Unak1", "Militia1", "Archer1", "Spearman1", "Ragnar1"})},
                         {.slot = 2,
                          .pick = 1,
                          .groups = at(Army25, {"Militia4", "StormMaiden4", "StormMaidenRaid4", "Mossmane4"})},
                         {.slot = 3,
                          .pick = 1,
                          .groups = at(Army25, {"StormMaiden6", "Mossmane6", "MossmaneRaid6", "StormMaidenRaid6"})}}},
              {.threshold = 43,
               .parts = {{.slot = 1,
                          .pick = 3,
                          .groups = at(Army25, {"Spearman3", "Ragnar3", "RagnarRaid3", "Unak3", "Archer3"})},
                         {.slot = 2,
                          .pick = 1,
                          .groups = at(Army25, {"StormMaiden4", "Militia4", "Mossmane4", "RagnarRaid4", "Elithen4"})},
                         {.slot = 3, .pick = 1, .groups = at(Army25, {"Mossmane6", "StormMaiden6", "StormMaidenRaid6"})}}},
              // The titan's warning and timer follow the three slots', so it arrives after their groups.
              {.threshold = 56,
               .parts = {{.slot = 1,
                          .pick = 1,
                          .groups = at(Army25,
                                       {"Unak1", "Militia1", "Archer1", "Ragnar1", "Spearmen1", "RagnarRaid1"})},
                         {.slot = 2,
                          .pick = 2,
                          .groups = at(Army25, {"Elithen5", "Militia5", "Mossmane5", "StormMaidenRaid5", "Ragnar5"})},
                         {.slot = 3, .pick = 1, .groups = at(Army25, {"Mossmane6", "StormMaiden6", "ElithenRaid6"})},
                         {.warnAt = {"4", "5", "6"}, .function = "spawngroup6Titan", .groups = at(Titan3, {"Titan1"})}}},
              {.threshold = 70,
               .parts = {{.warnAt = range("", 1, 15),
                          .function = "spawngroup7Group",
                          .groups = join({at(Titan4, {"Titan2"}),
                                          at(Army25, {"Elithen2", "Militia2", "StormMaiden4", "StormMaiden5",
                                                      "Elithen5", "Militia3", "Archer1", "StormMaidenRaid4",
                                                      "RagnarRaid5", "Mossmane4", "Mossmane5", "Unak2", "Ragnar2",
                                                      "Militia3"})})}}},
          },
      .winnableCount = 85,
      .form = WaveStart::SubGroupDraw,
      .waveDelay = 1.0,
      .subGroups = {{range("", 1, 3), range("", 4, 6), range("", 7, 9)},
                    {range("", 10, 12), range("", 13, 15)},
                    {range("", 16, 18)}},
  };
}

// 7b and 7c: one warning function for every wave, playing at six locators in 7b and nowhere in 7c.
EpicRaidRow level7(Locators warnAt) {
  // The thresholds 9, 19, 30, 43, 56 and 70 and the winnable count 85 are the same as in
  // level7aV3, so a change of pace for this level has to be made in both rows.
  EpicRaidRow row{
      .contestIndex = 7,
      .spoils = level7Spoils(),
      .respawnStart = true,
      .start = at(Army23,
                  {"SkeletonRaidMiddle1", "SkeletonRaidMiddle2", "StormMaidenRaidStart1", "StormMaidenStart1",
                   "StormMaidenStart2", "StormMaidenStart3", "StormMaidenStart4", "Skeleton1", "Skeleton2"}),
      .waves =
          {
              {.threshold = 9,
               .groups = at(Army24,
                            {"StormMaidenRaidTopLeft1", "StormMaidenRaidTopRight1", "StormMaidenRaidMiddle1",
                             "StormMaidenTopRight1", "StormMaidenTopLeft1", "Skeleton1", "Skeleton2",
                             "ArcherMiddle1", "ArcherMiddle2", "MilitiaMiddle1"})},
              {.threshold = 19,
               .groups =
                   at(Army25, {"StormMaidenRaidMiddle1", "RagnarRaidRight1", "MossmaneLeft1", "MossmaneLeft2",
                               "MossmaneRight1", "MossmaneRight2", "MilitiaMiddle1", "MilitiaMiddle2",
                               "StormMaidenTopLeft1", "StormMaidenTopRight1", "StormMaidenMiddle1"})},
              {.threshold = 30,
               .groups = at(Army25, {"SkeletonRaidMiddle1", "SkeletonRaidMiddle2", "UnakBottomLeft1",
                                     "UnakBottomRight1", "StormMaidenRight1", "StormMaidenLeft1",
                                     "StormMaidenRaidTopLeft1", "StormMaidenTopRight1", "StormMaidenMiddle1",
                                     "StormMaidenMiddle2", "MossmaneTopRight1", "MossmaneTopLeft1",
                                     "MilitiaMiddle1"})},
              {.threshold = 43,
               .groups =
                   at(Army25, {"SpearmenRaidMiddle1", "SpearmenRaidMiddle2", "StormMaidenRaidMiddle1",
                               "StormMaidenBottomRight1", "StormMaidenBottomRight2", "StormMaidenBottomLeft1",
                               "StormMaidenBottomLeft2", "MossmaneLeft1", "MossmaneTopLeft1",
                               "MossmaneTopRight1", "MossmaneRight1", "MilitiaMiddle1", "MilitiaMiddle2"})},
              {.threshold = 56,
               .groups =
                   join({at(Titan3, {"Titan1"}),
                         at(Army25, {"ElithenRaidMiddle1", "ElithenRaidMiddle2", "StormMaidenRaidMiddle1",
                                     "Skeleton1", "Skeleton2", "StormMaidenRight1", "StormMaidenRight2",
                                     "StormMaidenLeft1", "StormMaidenLeft2", "StormMaidenBottomLeft1",
                                     "StormMaidenBottomRight1", "UnakBottomRight1", "UnakBottomLeft1"})})},
              {.threshold = 70,
               .groups = join({at(Titan4, {"Titan2"}),
                               at(Army25, {"StormMaidenRaidMiddle1", "RagnarRaidRight1", "RagnarRaidLeft1",
                                           "MossmaneTopLeft1", "MossmaneTopRight1", "UnakBottomLeft1",
                                           "UnakBottomRight1", "StormMaidenBottomLeft1",
                                           "StormMaidenBottomRight1", "MossmaneLeft1", "MossmaneRight1",
                                           "StormMaidenMiddle1", "StormMaidenMiddle2", "ArcherMiddle1"})})},
          },
      .winnableCount = 85,
      .sharedWarning = true,
  };
  // Every wave gets the same list because sharedWarning makes the constructor read the first
  // wave's locators for all of them. With an empty list, as in 7c, the warning function still runs
  // on its timer but has no locator to play at.
  for (Wave& w : row.waves) w.warnAt = warnAt;
  return row;
}

// ---- level 8 ----

EpicRaidRow level8a() {
  // Unlike the lower levels this row lists its own five spoils and does not use withDrops. No wave
  // names locators. The function names start at spawnWave1, while the releases still follow the
  // thresholds 9 to 74, with victory allowed from death 90.
  return {
      .contestIndex = 8,
      .spoils = {"D_6", "D_7", "D_8", "D_9", "D_10"},
      .respawnStart = true,
      .start = at(Army24, {"HordeMiddle1", "HordeMiddle2", "HordeMiddle3", "HordeMiddle4", "HordeRight1",
                           "HordeRight2", "HordeLeft1", "HordeLeft2", "SkeletonRaidMiddle1"}),
      .waves =
          {
              {.threshold = 9,
               .groups = at(
                   Army25, {"RagnarRaidTopLeft1", "RagnarRaidTopRight1", "MossmaneRaidTop1", "HordeTopRight1",
                            "HordeTopRight2", "HordeTopLeft1", "HordeTopLeft2", "HordeTop1", "UnakTopRight1",
                            "UnakTopRight2", "UnakTopLeft1", "UnakTopLeft2"})},
              {.threshold = 21,
               .groups = at(Army25, {"SkeletonRaidRight1", "SkeletonRaidLeft1", "SkeletonRaidMiddle1",
                                     "StormMaidenTopRight1", "StormMaidenTopRight2",
                                     "StormMaidenRaidTopLeft1", "StormMaidenRaidTopLeft2", "HordeLeft1",
                                     "HordeLeft2", "HordeRight1", "HordeRight2", "MossmaneTop1"})},
              {.threshold = 33,
               .groups =
                   at(Army25, {"UnakRaidRight1", "UnakRaidLeft1", "SkeletonRaidMiddle1", "MossmaneRight1",
                               "MossmaneRight2", "MossmaneLeft1", "MossmaneLeft2", "HordeMiddle2",
                               "HordeMiddle3", "HordeTopRight1", "HordeTopLeft1", "StormMaidenTop1"})},
              {.threshold = 45,
               .groups = at(Army25, {"MossmaneRaidTopLeft1", "MossmaneRaidTopRight1", "MossmaneRaidTop1",
                                     "UnakTopLeft1", "UnakTopRight1", "RagnarTopRight1", "RagnarTopLeft1",
                                     "HordeMiddle1", "HordeMiddle4", "HordeTop1", "HordeRight1",
                                     "HordeRight2", "HordeTopRight1"})},
              {.threshold = 58,
               .groups =
                   join({at(Titan4, {"Titan1"}),
                         at(Army25, {"StormMaidenRaidTop1", "MossmaneRaidTop1", "ElithenRaidTop1",
                                     "ElithenRaidTop2", "RagnarRight1", "RagnarLeft1", "HordeLeft1",
                                     "HordeLeft2", "HordeRight1", "HordeRight2", "HordeTop1", "MossmaneTop1",
                                     "RagnarTopRight1", "RagnarTopLeft1", "MossmaneLeft1"})})},
              {.threshold = 74,
               .groups = join(
                   {at(Titan5, {"Titan2"}),
                    at(Army25, {"SkeletonRaidMiddle1", "SkeletonRaidRight1", "SkeletonRaidLeft1",
                                "MossmaneRaidTop1", "HordeRight1", "HordeRight2", "HordeLeft1", "HordeLeft2",
                                "HordeTopRight1", "HordeTopLeft1", "RagnarTopLeft1", "UnakTopLeft1",
                                "RagnarTopRight1", "HordeTopRight1", "StormMaidenTop1"})})},
          },
      .winnableCount = 90,
      .firstFunctionNumber = 1,
  };
}

// ---- level 9 ----

// 9a, 9b and 9c: one map group per wave; they differ only in their warning locators.
EpicRaidRow level9(Locators most, Locators third, Locators last) {
  // The parameter third goes to the group wave3, which is the second entry, because the start
  // counts as the first wave. The row has no opening spoils; the five drops come with wave4 at
  // death 34 and again with wave8 at death 84.
  return {
      .contestIndex = 9,
      .respawnStart = true,
      .start = at(Army25, {"start"}),
      .waves =
          {
              {.threshold = 10, .warnAt = most, .groups = at(Army25, {"wave2"})},
              {.threshold = 22, .warnAt = third, .groups = at(Army25, {"wave3"})},
              {.threshold = 34, .warnAt = most, .spoils = fiveDrops(), .groups = at(Army25, {"wave4"})},
              {.threshold = 46, .warnAt = most, .groups = at(Army25, {"wave5"})},
              {.threshold = 58, .warnAt = most, .groups = at(Army25, {"wave6"})},
              {.threshold = 70,
               .warnAt = most,
               .groups = join({at(Army25, {"wave7"}), at(Titan4, {"Titan1"})})},
              {.threshold = 84,
               .warnAt = last,
               .spoils = fiveDrops(),
               .groups = join({at(Army25, {"wave8"}), at(Titan5, {"Titan2"})})},
          },
      .winnableCount = 98,
  };
}

// ---- level 10 ----

EpicRaidRow level10b() {
  // Short names for the lists, u for List_Units and u2 to u11 for the numbered ones, so that the
  // wave tables stay readable. They are copied into the waves as references to the lists; nothing
  // is drawn while the row is built.
  const Pick u = draw("List_Units"), u2 = draw("List_Units2"), u3 = draw("List_Units3"),
             u4 = draw("List_Units4"), u5 = draw("List_Units5"), u6 = draw("List_Units6"),
             u7 = draw("List_Units7"), u8 = draw("List_Units8"), u9 = draw("List_Units9"),
             u10 = draw("List_Units10"), u11 = draw("List_Units11");
  // Five drops are given at the start and five more with the third entry, at death 38. The last
  // three entries each put a titan first, so it is spawned before the army groups of its wave.
  // Groups follow the releasing death by 0.5 s, with no effects.
  return {
      .contestIndex = 10,
      .spoils = fiveDrops(),
      .lists = {{"List_Units", {"RagnarRaid1"}},
                {"List_Units2", {"MossmaneRaid2"}},
                {"List_Units3", {"ElithenRaid1"}},
                {"List_Units4", {"MilitiaRaid2"}},
                {"List_Units5", {"MilitiaRaid3"}},
                {"List_Units6", {"Unak2"}},
                {"List_Units7", {"MaidenRaid1"}},
                {"List_Units8", {"SkeletonRaid2"}},
                {"List_Units9", {"Mossmane1"}},
                {"List_Units10", {"Ragnar2"}},
                {"List_Units11", {"ArcherRaid1"}}},
      .respawnStart = true,
      .start = at(Army25, {"start"}),
      .waves =
          {
              {.threshold = 10,
               .groups = at(Army25, {u8, u4, "Skeleton1", "Skeleton2", "Skeleton3", "Skeleton4", u9, u10, "Unak1",
                                     "Spearman1", "Militia1", "Militia2", "RagnarX1", "RagnarX2"})},
              {.threshold = 24,
               .groups = at(Army25, {u, u2, u3, u9, u10, "Horde2", "Horde3", "Maiden1", "Maiden2", "Militia1",
                                     "Militia2", "Unak1", "MossmaneX1", "MossmaneX2"})},
              {.threshold = 38,
               .spoils = fiveDrops(),
               .groups = at(Army25, {u, u2, u5, u6, "Spearman1", "Unak1", "Archer1", "Spearman2", "Militia1",
                                     "Militia2", "Ragnar1", "Ragnar2", "Mossmane2", "MaidenX1", "MaidenX2"})},
              {.threshold = 53,
               .groups = join({at(Titan5, {"Titan1"}),
                               at(Army25, {u3, u5, u11, u6, u10, u9, "Archer1", "Spearman2", "Unak1", "Spearman1",
                                           "Horde2", "Maiden1", "Maiden2", "MossmaneX1", "MossmaneX2"})})},
              {.threshold = 69,
               .groups = join({at(Titan5, {"Titan2"}),
                               at(Army25, {u2, u4, u, u7, u10, u9, "Archer1", "Spearman2", "Unak1", "Spearman1",
                                           "Maiden1", "Maiden2", "RagnarX1", "RagnarX2"})})},
              {.threshold = 84,
               .groups = join({at(Titan6, {"Titan3"}),
                               at(Army25, {u2, u4, u, u7, u6, u10, u9, "Archer1", "Spearman2", "Unak1", "Spearman1",
                                           "Horde1", "Horde2", "Horde3", "Horde4", "Maiden1", "MossmaneX1",
                                           "MaidenX2"})})},
          },
      .winnableCount = 103,
      .form = WaveStart::Unwarned,
      .waveDelay = 0.5,
  };
}

// ---- level 11 ----

EpicRaidRow level11a() {
  // Eight position lists of two or three groups, eight raid lists and three titan lists of one.
  const Pick tl = draw("List_Units"), ml = draw("List_Units1"), bl = draw("List_Units2"),
             bm = draw("List_Units3"), br = draw("List_Units4"), mr = draw("List_Units5"),
             tr = draw("List_Units6"), tm = draw("List_Units7");
  // The r names are the raid lists for the same eight positions as the names above, so rtl is the
  // raid counterpart of tl. The numbers run on from 8 to 15, and the titan lists take 16 to 18 and
  // are drawn directly in their waves.
  const Pick rtl = draw("List_Units8"), rml = draw("List_Units9"), rbl = draw("List_Units10"),
             rbm = draw("List_Units11"), rbr = draw("List_Units12"), rmr = draw("List_Units13"),
             rtr = draw("List_Units14"), rtm = draw("List_Units15");
  // A position that appears several times in a wave stands for that many separate draws: the first
  // entry asks tl, tm and tr three times each, and each of those lists holds three groups. The
  // start mixes two drawn raids with fixed ids, so onDeployStart already asks lists 8 and 14.
  return {
      .contestIndex = 11,
      .lists = {{"List_Units", {"GroupTopLeftNormal1", "GroupTopLeftNormal2", "GroupTopLeftNormal3"}},
                {"List_Units1", {"GroupMiddleLeftNormal1", "GroupMiddleLeftNormal2"}},
                {"List_Units2", {"GroupBottomLeftNormal1", "GroupBottomLeftNormal2"}},
                {"List_Units3",
                 {"GroupBottomMiddleNormal1", "GroupBottomMiddleNormal2", "GroupBottomMiddleNormal3"}},
                {"List_Units4", {"GroupBottomRightNormal1", "GroupBottomRightNormal2"}},
                {"List_Units5", {"GroupMiddleRightNormal1", "GroupMiddleRightNormal2"}},
                {"List_Units6", {"GroupTopRightNormal1", "GroupTopRightNormal2", "GroupTopRightNormal3"}},
                {"List_Units7", {"GroupTopMiddleNormal1", "GroupTopMiddleNormal2", "GroupTopMiddleNormal3"}},
                {"List_Units8", {"GroupTopLeftRaid1"}},
                {"List_Units9", {"GroupMiddleLeftRaid2"}},
                {"List_Units10", {"GroupBottomLeftRaid1"}},
                {"List_Units11", {"GroupBottomMiddleRaid2"}},
                {"List_Units12", {"GroupBottomRightRaid1"}},
                {"List_Units13", {"GroupMiddleRightRaid2"}},
                {"List_Units14", {"GroupTopRightRaid1"}},
                {"List_Units15", {"GroupTopMiddleRaid2"}},
                {"List_Units16", {"TitanA"}},
                {"List_Units17", {"TitanC"}},
                {"List_Units18", {"TitanE"}}},
      .respawnStart = true,
      .start = at(Army25, {"SkeletonRaid2", rtl, rtr, "Skeleton1", "Skeleton2", "GroupTopLeftNormal3",
                           "GroupTopLeftNormal6", "GroupTopRightNormal8", "GroupTopRightNormal4",
                           "GroupMiddleRightNormal1", "GroupMiddleLeftNormal1"}),
      .waves =
          {
              {.threshold = 11, .groups = at(Army25, {rtl, rtr, rtm, tl, tl, tl, tm, tm, tm, tr, tr, tr})},
              {.threshold = 23,
               .groups = at(Army25, {rtl, rtr, rtm, tl, tl, tm, tm, tr, tr, ml, ml, mr, mr})},
              {.threshold = 36,
               .groups = at(Army25, {rtl, rtr, rml, rmr, tl, ml, bl, bm, br, mr, tr, tm, tm})},
              {.threshold = 49,
               .groups = join({at(Titan6, {draw("List_Units16")}),
                               at(Army25, {rml, rmr, rbl, rbr, bm, bm, bm, br, br, bl, bl, ml, mr})})},
              {.threshold = 63,
               .spoils = fiveDrops(),
               .groups = join({at(Titan6, {draw("List_Units17")}),
                               at(Army25, {rtl, rml, rbl, rbm, rbr, tl, ml, bl, bm, br, mr, tr, tm, tm})})},
              {.threshold = 78,
               .spoils = fiveDrops(),
               .groups = join({at(Titan6, {draw("List_Units18")}),
                               at(Army25, {rbm, rbr, rmr, rtr, rtm, tl, ml, bl, bm, br, mr, tr, tm, bm})})},
          },
      .winnableCount = 93,
      .form = WaveStart::Unwarned,
      .waveDelay = 0.5,
      .contestIndexLast = true,
  };
}

// A member's registration, once its row is checked.
LevelEntry member(const char* name, const EpicRaidRow& row) {
  // The check runs while the table of levels is being built, before the entry exists, and not when
  // a player opens the battle. The member's name is passed along so that a message can say which
  // row it concerns.
  checkEpicRaidRow(name, row);
  return level<EpicRaid>(name, row);
}

}  // namespace

// Builds each variant by passing its differences to the level's row function. A new variant needs
// just a line here, provided its row passes the check. Where the arguments are equal the rows are
// equal too, as for 3b and 3c.
std::vector<LevelEntry> epicRaidLevels() {
  // Positions match level2's four waves. In 2a the second wave needs seven more deaths after the
  // first, in 2b five, so 2b's waves come closer together while both wait for death 37 before
  // victory is allowed.
  const std::vector<int> level2a = {5, 12, 20, 28}, level2b = {5, 10, 17, 23};
  // An empty list for the variants that show no effects, 7c and 9c; their releases are not changed
  // by it.
  const Locators none;
  // The ranges include both ends, so vfx12 holds twelve names and vfxSplit holds nine: 1 to 6,
  // then 10 to 12, leaving out 7 to 9.
  const Locators vfx12 = range("vfx", 1, 12), vfxSplit = join({range("vfx", 1, 6), range("vfx", 10, 12)});
  // A vector made from a braced list copies its elements, so LevelEntry has to stay copyable for
  // this form to work.
  return {
      member("EpicRaidEvent_LVL1a", level1a()),
      member("EpicRaidEvent_LVL1b", level1Clock({"vfx3", "vfx4"}, range("vfx", 1, 4), range("vfx", 1, 6))),
      member("EpicRaidEvent_LVL1c", level1Clock(range("vfx", 1, 3), range("vfx", 1, 3), range("vfx", 4, 6))),
      member("EpicRaidEvent_LVL2a", level2(level2a, WaveStart::Warned)),
      member("EpicRaidEvent_LVL2b", level2(level2b, WaveStart::Unwarned)),
      member("EpicRaidEvent_LVL3a", level3(WaveStart::Warned)),
      member("EpicRaidEvent_LVL3b", level3(WaveStart::Unwarned)),
      member("EpicRaidEvent_LVL3c", level3(WaveStart::Unwarned)),
      member("EpicRaidEvent_LVL4a", level4(false, Army21)),
      member("EpicRaidEvent_LVL4b", level4(true, Army22)),
      member("EpicRaidEvent_LVL4c", level4(false, Army22)),
      member("EpicRaidEvent_LVL5a", level5("MossmaneGroupLeft1", BattleClock::AtLevelStart, 300)),
      member("EpicRaidEvent_LVL5b", level5("MossmaneGroupRight1", BattleClock::None, 360)),
      member("EpicRaidEvent_LVL6aV2", level6aV2()),
      member("EpicRaidEvent_LVL6b",
             level6("SpearmenTopRight1", {range("", 3, 10), range("", 3, 10), range("", 1, 12),
                                          range("", 3, 8), range("", 3, 12), range("", 1, 12)})),
      member("EpicRaidEvent_LVL6c",
             level6("SpearmanTopRight1", {vfx12, vfxSplit, vfx12, vfx12, vfx12, vfxSplit})),
      member("EpicRaidEvent_LVL7aV3", level7aV3()),
      member("EpicRaidEvent_LVL7b", level7(range("", 1, 6))),
      member("EpicRaidEvent_LVL7c", level7(none)),
      member("EpicRaidEvent_LVL8a", level8a()),
      member("EpicRaidEvent_LVL9a", level9(range("vfx", 1, 15), range("vfx", 1, 15), range("vfx", 7, 9))),
      member("EpicRaidEvent_LVL9b", level9(range("", 1, 18), range("", 1, 20), {"9"})),
      member("EpicRaidEvent_LVL9c", level9(none, none, none)),
      member("EpicRaidEvent_LVL10b", level10b()),
      member("EpicRaidEvent_LVL11a", level11a()),
  };
}

}  // namespace bs::levels::epic_raid
