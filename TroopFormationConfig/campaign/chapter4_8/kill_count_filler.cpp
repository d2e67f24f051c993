/*
 * Plays a battle from one table row: deploy places the starting groups, then traps and defender
 * deaths request the others. Each trap's callback is built once in the constructor and armed later
 * by its position, so the constructor and arm must agree on the order, deploy traps before
 * level-start traps. One running count of defender deaths drives both the thresholds and the
 * return of the victory rule. The level holds references and pointers into its row, which lives in
 * the static table at the end.
 */
#include "TroopFormationConfig/campaign/chapter4_8/kill_count_filler.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels::ch48 {

void checkKillCountFillerRow(std::string_view name, const KillCountFillerLevel& row) {
  checkReleaseCounts(name, "thresholds", row.thresholds, "kills", &FillerThreshold::kills);
}

// The row is kept by reference, and the trap callbacks and titanLater_ point into it too, so it
// must outlive the level and must not change while the level exists.
KillCountFiller::KillCountFiller(const KillCountFillerLevel& row) : row_(row) {
  // With armyInCreate, Army keeps its default Value until createStartingTroops assigns it, so no
  // group may be requested at Army before that call.
  if (!row_.armyInCreate) Army = Value(row_.army);
  if (row_.titan) Titan = Value(row_.titan);
  if (!row_.queued.empty()) define(handler::QueueAssets, &KillCountFiller::QueueAssets);
  define(handler::onDeployStart, &KillCountFiller::onDeployStart);
  define(handler::createStartingTroops, &KillCountFiller::createStartingTroops);
  define(handler::onLevelStart, &KillCountFiller::onLevelStart);
  define(handler::onUnitDestroyed, &KillCountFiller::onUnitDestroyed);
  if (!row_.introLine.empty())
    define(handler::onCameraAnimationFinish, &KillCountFiller::onCameraAnimationFinish);

  // Each trap's enter callback is a function of its own, named after its area.
  callbackNames_.reserve(row_.deployTraps.size() + row_.levelStartTraps.size());
  // Deploy traps go first because arm finds a level-start trap's callback by skipping as many
  // entries as there are deploy traps.
  for (const auto* traps : {&row_.deployTraps, &row_.levelStartTraps})
    for (const FillerTrap& trap : *traps) {
      // The name points into a string held by callbackNames_. The reserve above covers all the
      // traps, so the vector never reallocates here and earlier names stay valid; campaign6b_2,
      // for example, reserves 0 + 2 and adds two.
      const char* name = callbackNames_.emplace_back(trap.area + "_onTriggerEnter").c_str();
      // The capture refers to the trap inside the row, not to a loop copy, so it stays good after
      // the constructor returns.
      Function fn([this, &trap](UnitHandle unit) { trapEntered(trap, unit); }, name);
      define(name, fn);
      trapCallbacks_.push_back(fn);
    }
  // The row is searched now for a delayed group, since the timer callback takes no argument and
  // must find it through titanLater_. There is one pointer per level, so a row can have one
  // TitanLater step; of several, the last would be kept.
  for (const FillerThreshold& t : row_.thresholds)
    for (const FillerStep& s : t.steps)
      if (s.kind == FillerStep::TitanLater) {
        titanLater_ = &s.spawn;
        define("SpawnOneEnemyUnit", &KillCountFiller::SpawnOneEnemyUnit);
      }
}

void KillCountFiller::QueueAssets() {
  for (const std::string& effect : row_.queued) QueueVFX(effect);
}

// createStartingTroops must run before any other request, as it may be what sets Army. The traps
// are armed last, once the groups of the deploy have been requested.
void KillCountFiller::onDeployStart() {
  for (const EffectAt& e : row_.deployEffects) PlayVFX(e.effect, e.locator);
  // Suspended from deploy on, the victory rule comes back in onUnitDestroyed when the count
  // reaches this same winnableAt.
  if (row_.winnableAt) SetWinnable(false);
  createStartingTroops(false);
  for (const GroupSpawn& s : row_.afterStarting) request(s);
  arm(row_.deployTraps);
}

// The battle passes false and stops at the early return, having requested the starting groups
// once. Under the preview flag they are requested a second time, followed by previewLater:
// campaign4a_6 gives "start", "start", "spawn1".
void KillCountFiller::createStartingTroops(Value forPlinthInspector) {
  if (row_.armyInCreate) Army = Value(row_.army);
  for (const GroupSpawn& s : row_.starting) request(s);
  if (!previewing(forPlinthInspector)) return;
  for (const GroupSpawn& s : row_.starting) request(s);
  for (const GroupSpawn& s : row_.previewLater) request(s);
}

void KillCountFiller::onLevelStart() { arm(row_.levelStartTraps); }

void KillCountFiller::arm(const std::vector<FillerTrap>& traps) {
  // The list is recognised by its address, so callers must pass the row's own vector; a copy of
  // deployTraps would be taken for the level-start list. In campaign7b_5 there are no deploy
  // traps, so first is 0 and its two traps use callbacks 0 and 1.
  const std::size_t first = &traps == &row_.deployTraps ? 0 : row_.deployTraps.size();
  for (std::size_t i = 0; i < traps.size(); ++i)
    SetTriggerCallbacks(traps[i].area, trapCallbacks_[first + i], nil);
}

void KillCountFiller::trapEntered(const FillerTrap& trap, UnitHandle unit) {
  // A defender walking in neither brings the group nor uses up the trap.
  if (!unit.attacker()) return;
  // The order is a property of the row: campaign8c_2 alone disables the area before its request,
  // the other rows with traps request first.
  if (row_.trapDisablesFirst) {
    DisableTrigger(trap.area);
    request(trap.spawn);
  } else {
    request(trap.spawn);
    DisableTrigger(trap.area);
  }
}

// Counts defenders of every origin, those brought by traps and thresholds included. In
// campaign8a_1 the 4th death requests "start2" and plays the warning at "titan" at once,
// "startTitan" follows 1 s later, and the 9th death gives the victory rule back.
void KillCountFiller::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  for (const FillerThreshold& t : row_.thresholds) {
    // The count rises by one per defender death, so equality meets each threshold exactly once and
    // skips none. Two thresholds with the same kills would both run, in row order.
    if (destroyed != t.kills) continue;
    for (const FillerStep& s : t.steps) {
      if (s.kind == FillerStep::Group)
        request(s.spawn);
      else if (s.kind == FillerStep::TitanLater)
        AddTimer(1, &KillCountFiller::SpawnOneEnemyUnit);
      else
        PlayVFX(idioms::kWarningEffect, s.at);
    }
  }
  // Tested after the thresholds, so groups due at this same death are requested before the victory
  // rule returns.
  if (row_.winnableAt && destroyed == row_.winnableAt) SetWinnable(true);
}

void KillCountFiller::onCameraAnimationFinish(std::string cameraName) {
  // The asterisk is an ordinary character in this comparison, not a wildcard.
  if (cameraName == "CAMERA_INTRO*") ShowDialog(idioms::kGuardPortrait, row_.introLine);
}

// The pointer needs no null test: the timer is started for a TitanLater step, and the constructor
// sets titanLater_ whenever the row has one.
void KillCountFiller::SpawnOneEnemyUnit() { request(*titanLater_); }

// The members; each row states what it changes on the template (told on campaign6c_3).
namespace {

// Makes Group steps only; a threshold with a TitanLater or Warn step is written out in full, as in
// campaign8a_1.
FillerThreshold at(int kills, std::vector<GroupSpawn> groups) {
  FillerThreshold t{kills, {}};
  for (GroupSpawn& g : groups) t.steps.push_back(step(std::move(g)));
  return t;
}

// Every group is a plain spawn at Army; a respawn or another unit level has to be listed with its
// own call.
std::vector<GroupSpawn> spawns(std::initializer_list<const char*> groups) {
  std::vector<GroupSpawn> out;
  for (const char* g : groups) out.push_back(spawn(g));
  return out;
}

// A row that leaves out starting gets "start" and "start1" from the struct's default, so a level
// with "start" alone must name this list, and one with no starting group must give an empty one.
const std::vector<GroupSpawn> kStart = {spawn("start")};

struct Member {
  const char* name;
  KillCountFillerLevel row;
};

// Fields a row omits keep the struct's defaults: campaign6b_2 fights at army 7, and campaign7a_3
// becomes winnable at 7 kills. Designated fields must follow the order of their declaration in
// KillCountFillerLevel.
const std::vector<Member>& members() {
  // Being static, the table is built on the first call and stays in place afterwards, which the
  // references held by the levels rely on.
  static const std::vector<Member> table = {
      {"campaign4a_6",
       {.army = 2,
        .armyInCreate = true,
        .queued = {"ElderStone_EnergyPropStones"},
        .deployEffects = {{"ElderStone_EnergyPropStones", "trigger1"}},
        .starting = kStart,
        .thresholds = {at(1, {spawn("spawn1")})},
        .winnableAt = 0,
        .previewLater = spawns({"spawn1"})}},
      {"campaign4d_4",
       {.army = 1,
        .armyInCreate = true,
        .starting = {},
        .thresholds = {at(3, {spawn("spawn1"), spawn("spawn2")})},
        .winnableAt = 0,
        .previewLater = spawns({"spawn1", "spawn2"})}},
      {"campaign6b_2",
       {.starting = kStart,
        .levelStartTraps = {{"trap", spawn("start1")}, {"trap2", spawn("start2")}},
        .winnableAt = 8,
        .previewLater = spawns({"start1", "start2"})}},
      {"campaign6c_3", {}},
      {"campaign6d_1",
       {.starting = {},
        .afterStarting = spawns({"spawn2"}),
        .thresholds = {at(3, {spawn("spawn1")}), at(5, {respawn("spawn2"), spawn("spawn3")})},
        .winnableAt = 0,
        .introLine = "TXT_CAMPAIGN6D_1_1",
        .previewLater = {spawn("spawn2"), respawn("spawn2"), spawn("spawn1"), spawn("spawn3")}}},
      {"campaign6e_1",
       {.starting = kStart,
        .deployTraps = {{"trap", spawn("start1")}},
        .winnableAt = 5,
        .previewLater = spawns({"start1", "start2"})}},
      {"campaign6e_3",
       {.army = 8,
        .starting = kStart,
        .thresholds = {at(1, {respawn("start1")}), at(2, {respawn("start2")})},
        .winnableAt = 6,
        .previewLater = spawns({"start1", "start2"})}},
      {"campaign6f_1",
       {.starting = kStart,
        .deployTraps = {{"trap", respawn("start1")}},
        .thresholds = {at(7, {respawn("start2")})},
        .winnableAt = 9,
        .previewLater = spawns({"start1", "start2"})}},
      {"campaign6f_2",
       {.army = 8,
        .starting = kStart,
        .deployTraps = {{"trap", respawn("start1")}},
        .thresholds = {at(7, {respawn("start2")})},
        .winnableAt = 11,
        .previewLater = spawns({"start1", "start2"})}},
      {"campaign6f_4",
       {.army = 8,
        .starting = kStart,
        .thresholds = {at(5, {respawn("start1")}), at(7, {respawn("start2")}), at(9, {respawn("start3")})},
        .winnableAt = 12,
        .previewLater = spawns({"start1", "start2", "start3"})}},
      {"campaign6g_1",
       {.army = 8,
        .starting = kStart,
        .thresholds = {at(5, {respawn("start1")})},
        .winnableAt = 8,
        .previewLater = spawns({"start1"})}},
      {"campaign6g_2",
       {.army = 9,
        .starting = kStart,
        .deployTraps = {{"trap", respawn("start1")}},
        .thresholds = {at(3, {spawn("start2")}), at(6, {spawn("start3")})},
        .winnableAt = 8,
        .previewLater = spawns({"start1", "start2", "start3"})}},
      {"campaign6g_4",
       {.army = 9,
        .starting = kStart,
        .deployTraps = {{"trap", spawn("start1", LevelGlobal::None)}},
        .thresholds = {at(4, {spawn("start2")}), at(6, {respawn("start3")})},
        .winnableAt = 8,
        .previewLater = spawns({"start1", "start2", "start3"})}},
      {"campaign6g_5",
       {.army = 8,
        .starting = kStart,
        .deployTraps = {{"trap", respawn("start1")}},
        .winnableAt = 8,
        .previewLater = spawns({"start1"})}},
      {"campaign7a_3",
       {.army = 14,
        .starting = kStart,
        .deployTraps = {{"trap", spawn("start1")}},
        .thresholds = {at(4, {spawn("start2")})},
        .previewLater = spawns({"start1", "start2"})}},
      {"campaign7a_5",
       {.army = 14,
        .starting = kStart,
        .thresholds = {at(1, {spawn("start1")}), at(3, {spawn("start2")}),
                       at(5, {spawn("start3"), spawn("start4")})},
        .winnableAt = 9,
        .previewLater = spawns({"start1", "start2", "start3", "start4"})}},
      {"campaign7b_5",
       {.army = 15,
        .starting = kStart,
        .levelStartTraps = {{"start", respawn("start1")}, {"trap", respawn("start3")}},
        .thresholds = {at(1, {spawn("start2")}), at(4, {spawn("start4")}), at(5, {spawn("start5")})},
        .winnableAt = 9,
        .previewLater = spawns({"start1", "start2", "start3", "start4"})}},
      {"campaign7c_3",
       {.army = 16,
        .starting = kStart,
        .thresholds = {at(1, {spawn("start2")}), at(4, {spawn("start1")})},
        .winnableAt = 9,
        .previewLater = spawns({"start1", "start2"})}},
      {"campaign7c_4",
       {.army = 17,
        .starting = kStart,
        .thresholds = {at(4, {spawn("start1")}), at(5, {spawn("start2")}), at(7, {spawn("start3")})},
        .winnableAt = 9,
        .previewLater = spawns({"start1", "start2", "start3"})}},
      {"campaign8a_1",
       {.army = 17,
        .titan = 28,
        .queued = {idioms::kWarningEffect},
        .starting = kStart,
        .levelStartTraps = {{"trap", spawn("start1")}},
        .thresholds = {{4,
                        {step(spawn("start2")),
                         {FillerStep::TitanLater, spawn("startTitan", LevelGlobal::Titan), {}},
                         {FillerStep::Warn, {}, "titan"}}}},
        .winnableAt = 9,
        .previewLater = {spawn("start1"), spawn("start2"), spawn("startTitan", LevelGlobal::Titan)}}},
      {"campaign8a_5",
       {.army = 18,
        .starting = kStart,
        .afterStarting = spawns({"Enemy"}),
        .winnableAt = 9,
        .previewLater = spawns({"Enemy"})}},
      {"campaign8c_2",
       {.army = 19,
        .starting = kStart,
        .levelStartTraps = {{"trap", spawn("start1")}},
        .trapDisablesFirst = true,
        .thresholds = {at(1, {spawn("start2")})},
        .winnableAt = 8,
        .previewLater = spawns({"start1", "start2"})}},
      {"campaign8c_3",
       {.army = 19,
        .starting = kStart,
        .thresholds = {at(2, {spawn("start1")})},
        .previewLater = spawns({"start1"})}},
      {"campaign8c_5",
       {.army = 19,
        .starting = kStart,
        .thresholds = {at(4, {spawn("start1")})},
        .winnableAt = 8,
        .previewLater = spawns({"start1"})}},
      {"campaign8d_4",
       {.army = 20,
        .starting = kStart,
        .thresholds = {at(3, {spawn("start1")}), at(5, {spawn("start2")})},
        .winnableAt = 8,
        .previewLater = spawns({"start1", "start2"})}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> killCountFillerLevels() {
  std::vector<LevelEntry> out;
  for (const Member& m : members()) {
    // Each row is checked before its entry is added, so a threshold that could never run shows up
    // when the levels are listed and not in the middle of a battle.
    checkKillCountFillerRow(m.name, m.row);
    // std::cref hands on the table's own row instead of a copy, so row_ and the trap captures
    // refer to storage that lasts.
    out.push_back(level<KillCountFiller>(m.name, std::cref(m.row)));
  }
  return out;
}

}  // namespace bs::levels::ch48
