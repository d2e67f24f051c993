// The adventure template: HUD locked until the intro lines have played, a 300 s defeat clock from
// Fight, waves released by kills, trigger areas or timers behind their reinforcement warnings, and the
// host's victory rule held back until the level's kill count. Every level is a row naming its faction
// and its level.
#include "TroopFormationConfig/adventure/adventure.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::adventure {

namespace {
constexpr const char* kPosition = "BOTTOM_LEFT";

// Keeps the order of the ids and leaves the faction's own list unchanged: "H_280" with "_5"
// becomes "H_280_5" in a new list.
std::vector<std::string> withEnding(const std::vector<std::string>& ids, const char* ending) {
  std::vector<std::string> out;
  for (const std::string& id : ids) out.push_back(id + ending);
  return out;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::string textKey(const AdventureFaction& faction, int level, int line) {
  return "TXT_" + faction.word + "ADVENTURELEVEL" + std::to_string(level) + "_" + std::to_string(line);
}

constexpr const char* kBattles = "adventureTable()";

// How a refusal names the battle row a name row asks for.
std::string battleKey(const AdventureRow& r) {
  std::string key = "level " + std::to_string(r.level);
  // Tests the first character for a non-empty variant, so `variant` must point to a string; the
  // default "" adds nothing to the key.
  if (*r.variant) key += " variant \"" + std::string(r.variant) + "\"";
  return key;
}
}  // namespace

// Builds the list from the faction's few base lists. The range check comes first because the array
// indexes further down rely on it: with at most 12, the last index is 12 - 11 = 1, the end of the
// two-element array.
std::vector<std::string> adventureSpoils(const AdventureFaction& f, int number) {
  if (number <= 0 || number > 12) return {};
  if (number == 1) return f.level1;
  if (number == 2) return withEnding(f.level1, "_5");
  if (number == 3) return f.level3;
  // Levels 4 to 7 share one base and accumulate. Level 4 skips the loop and gets only the "_10"
  // ids, while level 6 appends entries 0 and 1, those of levels 5 and 6.
  if (number <= 7) {
    std::vector<std::string> out = withEnding(f.level3, "_10");
    for (int n = 5; n <= number; ++n) append(out, f.addedAt5To7[n - 5]);
    return out;
  }
  // Levels 8 to 10 leave the loop unentered and return this base as it stands. Level 11 appends
  // entry 0, level 12 entries 0 and 1.
  std::vector<std::string> out = f.level8;
  for (int n = 11; n <= number; ++n) append(out, f.addedAt11And12[n - 11]);
  return out;
}

// The Function refers to its name by pointer, so the text has to stay put for the life of the
// level. `names_` is a deque because adding at its end leaves existing elements where they are; a
// growing vector would move the strings, and short ones, stored inside the string object, would
// leave dangling pointers.
template <class F>
Function Adventure::levelFunction(std::string name, F&& body) {
  const char* stable = names_.emplace_back(std::move(name)).c_str();
  Function fn(std::forward<F>(body), stable);
  define(stable, fn);
  return fn;
}

// Keeps a reference to the battle row, so the row must outlive the level. The faction is read only
// during construction: its text keys and spoil list are copied into members here.
Adventure::Adventure(const AdventureLevel& level, const AdventureFaction& faction)
    : row_(level),
      key1_(textKey(faction, level.number, 1)),
      key2_(textKey(faction, level.number, 2)),
      spoils_(adventureSpoils(faction, level.number)),
      Army(level.army),
      Titan(level.titan) {
  define(handler::QueueAssets, &Adventure::QueueAssets);
  define(handler::onDeployStart, &Adventure::onDeployStart);
  define(handler::onCameraAnimationFinish, &Adventure::onCameraAnimationFinish);
  define(handler::onLevelStart, &Adventure::onLevelStart);
  define(handler::onUnitDestroyed, &Adventure::onUnitDestroyed);
  define(handler::createStartingTroops, &Adventure::createStartingTroops);

  // Only the Framed intro runs these two from timers. A Plain level shows its first line straight
  // from onCameraAnimationFinish.
  if (row_.intro == AdventureIntro::Framed) {
    define("talkingHead1", &Adventure::talkingHead1);
    define("framecamera", &Adventure::framecamera);
  }
  define("talkingHead2", &Adventure::talkingHead2);
  define("removeText", &Adventure::removeText);
  define("revealUI", &Adventure::revealUI);

  // Each pass adds exactly one element to each of the four function vectors, an empty Function
  // where the wave has no use for it. That keeps index k meaning the same wave in all of them and
  // in `row_.waves`; skipping a push would shift every later wave. The lambdas capture `this`, so
  // they are valid only while this object stays at its address.
  for (std::size_t k = 0; k < row_.waves.size(); ++k) {
    const AdventureWave& w = row_.waves[k];
    // Indexes count from 0, script names from 1: wave k = 0 is "wave1", "trigger1" and
    // "spawnVfx1".
    const std::string n = std::to_string(k + 1);
    if (!w.warnAt.empty()) {
      spawnVfx_.push_back(
          levelFunction(w.warningName.empty() ? "spawnVfx" + n : w.warningName, [this, k] { warn(k); }));
      spawnwave_.push_back(levelFunction("spawnwave" + n, [this, k] { spawnWave(k); }));
    } else {
      // Never called: release() sends a wave without warning places straight to spawnWave().
      spawnVfx_.emplace_back();
      spawnwave_.emplace_back();
    }
    if (w.by == AdventureRelease::Trigger) {
      triggerEnter_.push_back(levelFunction("trigger" + n + "enter_onTriggerEnter",
                                            [this, k](UnitHandle unit) { triggerEnter(k, unit); }));
    } else {
      triggerEnter_.emplace_back();
    }
    if (!w.fireballsAt.empty()) {
      fireball_.push_back(levelFunction("fireball" + n, [this, k] { fireballs(k); }));
    } else {
      // triggerEnter() tests for this empty Function before it sets the fireball timer.
      fireball_.emplace_back();
    }
  }
}

void Adventure::QueueAssets() { QueueVFX(idioms::kWarningEffect); }

// Locks the controls that revealUI() unlocks at the end of the intro, so the two lists must stay
// in step: a button disabled only here would stay disabled. The starting group goes on the field
// now, ahead of Fight.
void Adventure::onDeployStart() {
  EnableSelectionChange(false);
  SetMultipleUnitSelectionButtonEnabled(false);
  SetAutoOrdersButtonEnabled(false);
  SetFightButtonEnabled(false);
  SetStandGuardButtonEnabled(false);
  // createStartingTroops() spawns only for a boolean true, so this call is not what fields the
  // starting group; the SpawnUnits below does that.
  createStartingTroops(Value());
  SetWinnable(false);
  SpawnUnits("start", Army);
  if (!row_.targetCircle.empty()) AddTargetCircleWithArrow(row_.targetCircle);
}

void Adventure::onCameraAnimationFinish(std::string cameraName) {
  // An exact comparison: the asterisk is part of the name, not a wildcard. Other camera animations
  // must not restart the intro.
  if (cameraName != "CAMERA_INTRO*") return;
  if (row_.intro == AdventureIntro::Framed) {
    AddTimer(1, &Adventure::framecamera);
    return;
  }
  showLine(1);
  AddTimer(4, &Adventure::removeText);
  AddTimer(5, &Adventure::talkingHead2);
}

void Adventure::framecamera() {
  FrameCamera("camera");
  AddTimer(0.5, &Adventure::talkingHead1);
  AddTimer(5.5, &Adventure::removeText);
  AddTimer(6, ReturnCamera);
  AddTimer(7, &Adventure::talkingHead2);
  AddTimer(12, &Adventure::removeText);
  AddTimer(13, &Adventure::revealUI);
  // Stays off until revealUI(), which turns it back on for Framed levels only.
  EnableCameraControl(false);
}

void Adventure::talkingHead1() { showLine(1); }

void Adventure::talkingHead2() {
  showLine(2);
  if (row_.intro == AdventureIntro::Framed) return;  // framecamera queued the rest of the intro
  AddTimer(4, &Adventure::removeText);
  AddTimer(5, &Adventure::revealUI);
}

// Any number other than 1 shows the second line. Nothing here limits how long the dialog stays;
// the callers queue removeText() for that.
void Adventure::showLine(int line) {
  ShowDialogEternalInPosition(idioms::kGuardPortrait, line == 1 ? key1_ : key2_, kPosition);
}

void Adventure::removeText() { HideDialog(); }

// Undoes the locks of onDeployStart(). Camera control is restored only for Framed levels, since
// only framecamera() takes it away.
void Adventure::revealUI() {
  EnableSelectionChange(true);
  SetMultipleUnitSelectionButtonEnabled(true);
  SetAutoOrdersButtonEnabled(true);
  SetFightButtonEnabled(true);
  SetStandGuardButtonEnabled(true);
  if (row_.intro == AdventureIntro::Framed) EnableCameraControl(true);
}

// Runs at Fight. It starts the 300 s clock, gives the spoils in list order and arms the waves that
// do not wait for kills. Kills waves need nothing here, as onUnitDestroyed() compares the count
// with their rows at each death.
void Adventure::onLevelStart() {
  idioms::losingClock(*this, 300);
  SetWinnable(false);
  for (const std::string& id : spoils_) GiveDefenderSpoil(id);
  for (std::size_t k = 0; k < row_.waves.size(); ++k) {
    const AdventureWave& w = row_.waves[k];
    // The callback is attached at Fight, so an area releases no wave during deployment. The name
    // built here must match the one triggerEnter() disables.
    if (w.by == AdventureRelease::Trigger)
      SetTriggerCallbacks("trigger" + std::to_string(k + 1), triggerEnter_[k]);
    else if (w.by == AdventureRelease::Timer)
      release(k);
  }
}

// Counts defender deaths only; attackers lost change nothing. On level 1 the 3rd death spawns
// "wave1", the 7th starts the warning for "wave2" and the 11th lets the victory rule apply.
void Adventure::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  for (std::size_t k = 0; k < row_.waves.size(); ++k) {
    const AdventureWave& w = row_.waves[k];
    // The count rises by one per death, so equality holds once per wave and no "already released"
    // flag is needed; with >= the wave would come again at every later death. Waves that share a
    // kill count are released together. A count below 1 would never match, which is why
    // adventureEntries() refuses it.
    if (w.by == AdventureRelease::Kills && destroyed == w.kills) release(k);
  }
  // From this death on the host may declare victory. The count includes the starting group and the
  // waves alike.
  if (destroyed == row_.winnable) SetWinnable(true);
}

// Defenders walking through the area are ignored and leave the trigger armed. The first attacker
// releases the wave, and disabling the trigger afterwards keeps the next attackers from releasing
// it again. On level 6 the first area casts its fireballs 0.1 s after the entry, warns at 3.5 s
// and spawns the group at 4.5 s.
void Adventure::triggerEnter(std::size_t k, UnitHandle unit) {
  if (!unit.attacker()) return;
  release(k);
  if (fireball_[k]) AddTimer(0.1, fireball_[k]);
  DisableTrigger("trigger" + std::to_string(k + 1));
}

void Adventure::fireballs(std::size_t k) {
  for (const std::string& at : row_.waves[k].fireballsAt) CastSpell("Fireball", 1, at, 0);
}

// The one way onto the field for all three kinds of release. A warned wave takes two timers:
// `delay` to the warning, then 1 s to the group. On level 4 the first wave, with the default delay
// of 1, is warned 1 s after the 5th defender death and spawns 2 s after it.
void Adventure::release(std::size_t k) {
  const AdventureWave& w = row_.waves[k];
  if (w.warnAt.empty())
    spawnWave(k);  // unwarned: on the field with the kill, the entry or the Fight that released it
  else
    AddTimer(w.delay, spawnVfx_[k]);
}

// The group's timer is set only when the warning shows, so the gap between them stays 1 s whatever
// the wave's `delay`.
void Adventure::warn(std::size_t k) {
  idioms::warn(*this, row_.waves[k].warnAt);
  AddTimer(1, spawnwave_[k]);
}

// The titan comes with the last row of `waves`, so the order of the rows matters: a wave appended
// to a level takes the titan over from the one before it. On level 1 the second wave spawns
// "wave2" and "Titan"; on level 10, where `titanAlone` is set, the 18th spawns "Titan" and no
// "wave18".
void Adventure::spawnWave(std::size_t k) {
  const bool last = k + 1 == row_.waves.size();
  if (!(last && row_.titanAlone)) SpawnUnits(waveGroup(k), Army);
  if (last) SpawnUnits("Titan", Titan);
}

// Fields the whole cast at once for the preview: the start group, the preview waves and the titan,
// with no timers or warnings. Anything but a boolean true returns at once, even another type that
// might count as true, so a battle's own call adds no second start group.
void Adventure::createStartingTroops(Value forPlinthInspector) {
  if (!(forPlinthInspector.isBool() && forPlinthInspector.asBool())) return;
  SpawnUnits("start", Army);
  // `previewWaves` is a count of its own, not taken from `waves`. Level 10 has 18 waves but
  // previews 17, because its last one is the titan alone.
  for (int k = 0; k < row_.previewWaves; ++k) SpawnUnits(waveGroup(k), Army);
  SpawnUnits("Titan", Titan);
}

namespace {

using enum AdventureFactionId;
using enum AdventureIntro;
using enum AdventureRelease;

// "<prefix><from><suffix>" .. "<prefix><to><suffix>", in number order.
std::vector<std::string> places(const std::string& prefix, int from, int to, const std::string& suffix = "") {
  // places("vfx", 1, 3, "wave1") gives "vfx1wave1", "vfx2wave1" and "vfx3wave1"; both ends are
  // included. With `from` above `to` the list is empty, which in `warnAt` would make the wave
  // unwarned.
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n) + suffix);
  return out;
}

// A train of timed waves one second apart, wave k warned at "vfx<k>".
std::vector<AdventureWave> timedTrain(int waves, double firstWarning) {
  // timedTrain(18, 10) sets the warnings at 10, 11 and so on up to 27 s after Fight. Each group
  // follows its warning by 1 s, so the last release, the titan's on level 10, lands at 28 s.
  std::vector<AdventureWave> out;
  for (int k = 1; k <= waves; ++k)
    out.push_back({.by = Timer, .delay = firstWarning + k - 1, .warnAt = {"vfx" + std::to_string(k)}});
  return out;
}

// Fields left out take the defaults of the header: a wave is released by kills and warned 1 s
// later, and the intro is Plain. On level 8 the five timed waves are warned at 3, 6, 9, 12 and 15
// s, so "wave5" and the titan arrive at 16 s. Every faction plays these same rows, so a change
// here reaches seven levels.
const std::vector<AdventureLevel>& adventureTable() {
  // Static because the level entries keep references to these rows; a table built anew per call
  // would leave them dangling.
  static const std::vector<AdventureLevel> table = {
      {.number = 1,
       .army = 10,
       .titan = 30,
       .waves = {{.kills = 3}, {.kills = 7, .warnAt = places("vfx", 1, 3), .warningName = "spawnVfx"}},
       .winnable = 11},
      {.number = 2,
       .army = 12,
       .titan = 40,
       .waves = {{.kills = 4}, {.kills = 8, .warnAt = places("vfx", 1, 2), .warningName = "spawnVfx"}},
       .winnable = 13},
      {.number = 3,
       .army = 14,
       .titan = 30,
       .intro = Framed,
       .targetCircle = "vfx1",
       .waves = {{.by = Trigger, .delay = 0.1, .warnAt = places("vfx", 1, 3, "wave1")},
                 {.by = Trigger,
                  .delay = 0.1,
                  .warnAt = {"vfx1wave2", "vfx2wave2", "vfx3wave2", "vfx1", "vfx2", "vfx3"}}},
       .winnable = 15},
      {.number = 4,
       .army = 16,
       .titan = 40,
       .waves = {{.kills = 5, .warnAt = {"vfx1", "vfx2"}},
                 {.kills = 11, .warnAt = {"vfx2", "vfx4", "vfx5", "vfx6"}}},
       .winnable = 17},
      {.number = 5,
       .army = 18,
       .titan = 50,
       .waves = {{.kills = 5}, {.kills = 11}},
       .winnable = 19,
       .previewWaves = 4},
      {.number = 6,
       .army = 20,
       .titan = 40,
       .intro = Framed,
       .targetCircle = "vfx11",
       .waves = {{.by = Trigger,
                  .delay = 3.5,
                  .warnAt = {"vfx1", "vfx2"},
                  .fireballsAt = {"fireball1", "fireball2"}},
                 {.by = Trigger,
                  .delay = 3.5,
                  .warnAt = {"vfx3", "vfx4"},
                  .fireballsAt = {"fireball3", "fireball4"}},
                 {.by = Trigger,
                  .delay = 3.5,
                  .warnAt = {"vfx5", "vfx6"},
                  .fireballsAt = {"fireball5", "fireball6"}},
                 {.by = Trigger, .delay = 0.5, .warnAt = places("vfx", 7, 11)}},
       .winnable = 21,
       .previewWaves = 4},
      {.number = 7,
       .army = 22,
       .titan = 50,
       .waves = {{.kills = 6, .warnAt = places("vfx", 1, 8)}, {.kills = 14, .warnAt = places("vfx", 1, 8)}},
       .winnable = 23},
      {.number = 8,
       .army = 24,
       .titan = 60,
       .waves = {{.by = Timer, .delay = 3, .warnAt = places("vfx", 1, 4)},
                 {.by = Timer, .delay = 6, .warnAt = places("vfx", 5, 7)},
                 {.by = Timer, .delay = 9, .warnAt = places("vfx", 8, 12)},
                 {.by = Timer, .delay = 12, .warnAt = places("vfx", 14, 18)},
                 {.by = Timer, .delay = 15, .warnAt = places("vfx", 19, 21)}},
       .winnable = 25,
       .previewWaves = 5},
      {.number = 9,
       .army = 25,
       .titan = 60,
       .intro = Framed,
       .waves = {{.kills = 7, .warnAt = places("vfx", 1, 3, "wave1")},
                 {.kills = 15, .warnAt = places("vfx", 1, 8, "wave2")}},
       .winnable = 25},
      {.number = 10,
       .army = 25,
       .titan = 60,
       .waves = timedTrain(18, 10),
       .titanAlone = true,
       .winnable = 27,
       .previewWaves = 17},
      {.number = 11,
       .army = 25,
       .titan = 60,
       .intro = Framed,
       .waves = {{.kills = 8, .warnAt = places("vfx", 1, 8, "wave1")},
                 {.kills = 17,
                  .warnAt = {"vfx1wave2", "vfx2wave2", "vfx3wave2", "vfx4wave2", "vfx6wave2", "vfx7wave2",
                             "vfx8wave2"}}},
       .winnable = 29},
      {.number = 12,
       .army = 25,
       .titan = 60,
       .waves = timedTrain(20, 5),
       .titanAlone = true,
       .winnable = 31,
       .previewWaves = 19},
  };
  return table;
}

// In the order of AdventureFactionId.
const std::vector<AdventureFaction>& factionTable() {
  // Indexed by the value of AdventureFactionId. adventureEntries() checks only that the index lies
  // within the table, so two swapped rows would pass and give each faction the other's text and
  // spoils. `level1` and `level3` hold bare ids, since adventureSpoils() adds the endings; the
  // other lists carry "_10" already. An empty list is allowed: HUMAN adds nothing at level 7,
  // which repeats level 6.
  static const std::vector<AdventureFaction> table = {
      {.word = "ELITHEN",
       .level1 = {"H_280", "H_105", "H_267"},
       .level3 = {"H_281", "H_106", "H_267"},
       .addedAt5To7 = {{{"EV_34_10"}, {"EV_37_10"}, {"EV_35_10"}}},
       .level8 = {"H_282_10", "H_167_10", "EV_38_10", "EV_41_10", "EV_38_10", "EV_257_10"},
       .addedAt11And12 = {{{"EV_301_10"}, {"EV_300_10"}}}},
      {.word = "HUMAN",
       .level1 = {"H_288", "H_62", "H_300", "H_65", "H_308", "H_71", "H_168"},
       .level3 = {"H_289", "H_63", "H_301", "H_66", "H_309", "H_72", "H_168"},
       .addedAt5To7 = {{{"H_361_10", "H_362_10", "H_363_10", "EV_345_10"}, {"EV_240_10"}, {}}},
       .level8 = {"H_290_10", "H_186_10", "H_302_10", "H_246_10", "H_310_10", "H_171_10", "H_194_10",
                  "EV_260_10", "EV_346_10", "EV_411_10", "EV_412_10", "EV_378_10", "EV_241_10", "EV_224_10",
                  "EV_107_10"},
       .addedAt11And12 = {{{"EV_331_10", "EV_367_10", "EV_387_10"},
                           {"EV_332_10", "EV_448_10", "EV_388_10"}}}},
      {.word = "MOSSMANE",
       .level1 = {"H_47", "H_99", "H_199"},
       .level3 = {"H_48", "H_100", "H_199"},
       .addedAt5To7 = {{{"EV_79_10"}, {"EV_80_10"}, {"EV_67_10"}}},
       .level8 = {"H_177_10", "H_424_10", "EV_68_10", "EV_69_10", "EV_429_10", "EV_256_10"},
       .addedAt11And12 = {{{"EV_416_10"}, {"EV_415_10"}}}},
      {.word = "RAGNAR",
       .level1 = {"H_284", "H_108", "H_261"},
       .level3 = {"H_285", "H_109", "H_261"},
       .addedAt5To7 = {{{"EV_78_10"}, {"EV_83_10"}, {"EV_84_10"}}},
       .level8 = {"H_286_10", "H_415_10", "EV_86_10", "EV_75_10", "EV_425_10", "EV_259_10"},
       .addedAt11And12 = {{{"EV_333_10"}, {"EV_334_10"}}}},
      {.word = "UNAK",
       .level1 = {"H_5", "H_77", "H_18"},
       .level3 = {"H_6", "H_448", "H_18"},
       .addedAt5To7 = {{{"EV_24_10"}, {"EV_25_10"}, {"EV_23_10"}}},
       .level8 = {"H_165_10", "H_427_10", "H_174_10", "EV_28_10", "EV_29_10", "EV_258_10"},
       .addedAt11And12 = {{{"EV_298_10"}, {"EV_299_10"}}}},
      {.word = "VIKING",
       .level1 = {"H_375", "H_376", "EV_185"},
       .level3 = {"H_380", "H_381", "EV_185"},
       .addedAt5To7 = {{{"H_382_10"}, {"H_383_10"}, {"H_384_10"}}},
       .level8 = {"H_385_10", "H_515_10", "H_391_10", "H_393_10", "EV_255_10", "EV_276_10"},
       .addedAt11And12 = {{{"EV_272_10"}, {"EV_384_10"}}}},
      {.word = "VOID",
       .level1 = {"H_518", "H_521", "H_540"},
       .level3 = {"H_519", "H_529", "H_540"},
       .addedAt5To7 = {{{"H_542_10"}, {"H_544_10"}, {"H_536_10"}}},
       .level8 = {"H_520_10", "H_530_10", "H_541_10", "H_543_10", "H_545_10", "H_539_10"},
       .addedAt11And12 = {{{"EV_328_10"}, {"EV_330_10"}}}},
  };
  return table;
}

// No row sets a variant, so each matches the battle row of its number whose own variant is empty.
// A new name row needs such a battle row, or adventureEntries() refuses it.
const std::vector<AdventureRow>& rows() {
  static const std::vector<AdventureRow> table = {
      {.name = "AdventureElithen1", .faction = Elithen, .level = 1},
      {.name = "AdventureElithen2", .faction = Elithen, .level = 2},
      {.name = "AdventureElithen3", .faction = Elithen, .level = 3},
      {.name = "AdventureElithen4", .faction = Elithen, .level = 4},
      {.name = "AdventureElithen5", .faction = Elithen, .level = 5},
      {.name = "AdventureElithen6", .faction = Elithen, .level = 6},
      {.name = "AdventureElithen7", .faction = Elithen, .level = 7},
      {.name = "AdventureElithen8", .faction = Elithen, .level = 8},
      {.name = "AdventureElithen9", .faction = Elithen, .level = 9},
      {.name = "AdventureElithen10", .faction = Elithen, .level = 10},
      {.name = "AdventureElithen11", .faction = Elithen, .level = 11},
      {.name = "AdventureElithen12", .faction = Elithen, .level = 12},
      {.name = "AdventureHuman1", .faction = Human, .level = 1},
      {.name = "AdventureHuman2", .faction = Human, .level = 2},
      {.name = "AdventureHuman3", .faction = Human, .level = 3},
      {.name = "AdventureHuman4", .faction = Human, .level = 4},
      {.name = "AdventureHuman5", .faction = Human, .level = 5},
      {.name = "AdventureHuman6", .faction = Human, .level = 6},
      {.name = "AdventureHuman7", .faction = Human, .level = 7},
      {.name = "AdventureHuman8", .faction = Human, .level = 8},
      {.name = "AdventureHuman9", .faction = Human, .level = 9},
      {.name = "AdventureHuman10", .faction = Human, .level = 10},
      {.name = "AdventureHuman11", .faction = Human, .level = 11},
      {.name = "AdventureHuman12", .faction = Human, .level = 12},
      {.name = "AdventureMossmane1", .faction = Mossmane, .level = 1},
      {.name = "AdventureMossmane2", .faction = Mossmane, .level = 2},
      {.name = "AdventureMossmane3", .faction = Mossmane, .level = 3},
      {.name = "AdventureMossmane4", .faction = Mossmane, .level = 4},
      {.name = "AdventureMossmane5", .faction = Mossmane, .level = 5},
      {.name = "AdventureMossmane6", .faction = Mossmane, .level = 6},
      {.name = "AdventureMossmane7", .faction = Mossmane, .level = 7},
      {.name = "AdventureMossmane8", .faction = Mossmane, .level = 8},
      {.name = "AdventureMossmane9", .faction = Mossmane, .level = 9},
      {.name = "AdventureMossmane10", .faction = Mossmane, .level = 10},
      {.name = "AdventureMossmane11", .faction = Mossmane, .level = 11},
      {.name = "AdventureMossmane12", .faction = Mossmane, .level = 12},
      {.name = "AdventureRagnar1", .faction = Ragnar, .level = 1},
      {.name = "AdventureRagnar2", .faction = Ragnar, .level = 2},
      {.name = "AdventureRagnar3", .faction = Ragnar, .level = 3},
      {.name = "AdventureRagnar4", .faction = Ragnar, .level = 4},
      {.name = "AdventureRagnar5", .faction = Ragnar, .level = 5},
      {.name = "AdventureRagnar6", .faction = Ragnar, .level = 6},
      {.name = "AdventureRagnar7", .faction = Ragnar, .level = 7},
      {.name = "AdventureRagnar8", .faction = Ragnar, .level = 8},
      {.name = "AdventureRagnar9", .faction = Ragnar, .level = 9},
      {.name = "AdventureRagnar10", .faction = Ragnar, .level = 10},
      {.name = "AdventureRagnar11", .faction = Ragnar, .level = 11},
      {.name = "AdventureRagnar12", .faction = Ragnar, .level = 12},
      {.name = "AdventureUnak1", .faction = Unak, .level = 1},
      {.name = "AdventureUnak2", .faction = Unak, .level = 2},
      {.name = "AdventureUnak3", .faction = Unak, .level = 3},
      {.name = "AdventureUnak4", .faction = Unak, .level = 4},
      {.name = "AdventureUnak5", .faction = Unak, .level = 5},
      {.name = "AdventureUnak6", .faction = Unak, .level = 6},
      {.name = "AdventureUnak7", .faction = Unak, .level = 7},
      {.name = "AdventureUnak8", .faction = Unak, .level = 8},
      {.name = "AdventureUnak9", .faction = Unak, .level = 9},
      {.name = "AdventureUnak10", .faction = Unak, .level = 10},
      {.name = "AdventureUnak11", .faction = Unak, .level = 11},
      {.name = "AdventureUnak12", .faction = Unak, .level = 12},
      {.name = "AdventureViking1", .faction = Viking, .level = 1},
      {.name = "AdventureViking2", .faction = Viking, .level = 2},
      {.name = "AdventureViking3", .faction = Viking, .level = 3},
      {.name = "AdventureViking4", .faction = Viking, .level = 4},
      {.name = "AdventureViking5", .faction = Viking, .level = 5},
      {.name = "AdventureViking6", .faction = Viking, .level = 6},
      {.name = "AdventureViking7", .faction = Viking, .level = 7},
      {.name = "AdventureViking8", .faction = Viking, .level = 8},
      {.name = "AdventureViking9", .faction = Viking, .level = 9},
      {.name = "AdventureViking10", .faction = Viking, .level = 10},
      {.name = "AdventureViking11", .faction = Viking, .level = 11},
      {.name = "AdventureViking12", .faction = Viking, .level = 12},
      {.name = "AdventureVoid1", .faction = Void, .level = 1},
      {.name = "AdventureVoid2", .faction = Void, .level = 2},
      {.name = "AdventureVoid3", .faction = Void, .level = 3},
      {.name = "AdventureVoid4", .faction = Void, .level = 4},
      {.name = "AdventureVoid5", .faction = Void, .level = 5},
      {.name = "AdventureVoid6", .faction = Void, .level = 6},
      {.name = "AdventureVoid7", .faction = Void, .level = 7},
      {.name = "AdventureVoid8", .faction = Void, .level = 8},
      {.name = "AdventureVoid9", .faction = Void, .level = 9},
      {.name = "AdventureVoid10", .faction = Void, .level = 10},
      {.name = "AdventureVoid11", .faction = Void, .level = 11},
      {.name = "AdventureVoid12", .faction = Void, .level = 12},
  };
  return table;
}

}  // namespace

// Joins each name row to its battle and faction and checks the join before any level is built. The
// entries carry references to the rows, not copies, so `battles` and `factions` must stay alive
// and unmoved as long as an entry can still build its level.
std::vector<LevelEntry> adventureEntries(const std::vector<AdventureRow>& names,
                                         const std::vector<AdventureLevel>& battles,
                                         const std::vector<AdventureFaction>& factions) {
  std::vector<LevelEntry> out;
  for (const AdventureRow& r : names) {
    const AdventureLevel* battle = nullptr;
    // Runs on after a match on purpose: a second match is how a battle row written twice is found.
    for (const AdventureLevel& b : battles) {
      // `variant` is a std::string on the battle side, so this compares the text and not the
      // pointers.
      if (b.number != r.level || b.variant != r.variant) continue;
      if (battle) refuseRow(r.name, battleKey(r) + " is two rows of " + sizedTable(kBattles, battles.size()));
      battle = &b;
    }
    // The refusal throws, so `battle` is not null from here on.
    if (!battle) refuseRow(r.name, battleKey(r) + " is no row of " + sizedTable(kBattles, battles.size()));
    // Has to come before the faction is looked up below, because operator[] does no range check.
    checkRowRef(r.name, "faction", static_cast<long long>(r.faction), "factionTable()", factions.size(), 0);
    // Kills is the default release, so a wave row that sets neither `by` nor `kills` ends up here
    // with a count of 0 and is refused. Trigger and Timer waves do not use the count.
    for (std::size_t k = 0; k < battle->waves.size(); ++k)
      if (battle->waves[k].by == AdventureRelease::Kills)
        checkReleaseCount(r.name, "waves", k, "kills", battle->waves[k].kills);
    out.push_back(level<Adventure>(r.name, std::cref(*battle),
                                   std::cref(factions[static_cast<std::size_t>(r.faction)])));
  }
  return out;
}

// Passes the function-static tables, whose lifetime satisfies the references the entries keep.
std::vector<LevelEntry> adventureLevels() {
  return adventureEntries(rows(), adventureTable(), factionTable());
}

}  // namespace bs::levels::adventure
