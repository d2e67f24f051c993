// The titan ladder: the frame every tier shares, its unit levels (fixed, or by castle level), and the
// plain levels with the simpler variants as rows of one events table.
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

#include <utility>

#include "TroopFormationConfig/shared/table_refs.hpp"
#include "TroopFormationConfig/skirmish/titan_trial.hpp"

namespace bs::levels::skirmish {

// ---- the frame --------------------------------------------------------------------------------------

void checkLadderShape(std::string_view name, const LadderShape& shape) {
  // Other kinds of event have no death count to check. `k` is the place in the full events list,
  // not among the Kill events alone. A number below 1 would never match, as onKill compares it
  // with the count after a death has been added.
  for (std::size_t k = 0; k < shape.events.size(); ++k)
    if (shape.events[k].when == LadderEvent::When::Kill)
      checkReleaseCount(name, "events", k, "kill", shape.events[k].kill);
}

// With a castle table the levels stay 0 until createStartingTroops looks them up; without one they
// are fixed here. That lookup sets Army, Army1 and Titan but not Army2, so a table shape that
// names Army2 would still find 0 there.
TitanLadder::TitanLadder(const LadderShape* shape)
    : Army(shape->table ? 0 : shape->levels.army),
      Army1(shape->table ? 0 : shape->levels.army1),
      Army2(shape->table ? 0 : shape->levels.army2),
      Titan(shape->table ? 0 : shape->levels.titan),
      shape_(*shape) {
  if (!shape_.assets.empty()) define(handler::QueueAssets, &TitanLadder::QueueAssets);
  define(handler::onDeployStart, &TitanLadder::onDeployStart);
  define(handler::createStartingTroops, &TitanLadder::createStartingTroops);
  define(handler::onLevelStart, &TitanLadder::onLevelStart);
  // A Kill event turns counting on by itself; countsKills turns it on for a shape without one.
  bool counts = shape_.countsKills;
  for (const LadderEvent& e : shape_.events) {
    if (e.when == LadderEvent::When::Kill) counts = true;
    if (e.when == LadderEvent::When::Timer) {
      const char* name = state().intern(e.name);
      // `&e` binds to the element in shape_.events, not to the loop variable, so that list must
      // not be changed once the callbacks exist. The function is stored under the bare event name,
      // which is what a Later act looks up.
      functions_.emplace_back(e.name, Function([this, &e] { run(e); }, name));
      define(name, functions_.back().second);
    } else if (e.when == LadderEvent::When::Enter) {
      // Only the player's units spring an area; an enemy entering leaves it armed.
      const char* name = state().intern(e.name + "_onTriggerEnter");
      // Stored and defined under the area name plus "_onTriggerEnter", the key that Arm builds
      // again: "trap" becomes "trap_onTriggerEnter". The joined string is a temporary, so the
      // interned pointer is the one handed on.
      functions_.emplace_back(name, Function(
                                        [this, &e](UnitHandle unit) {
                                          if (unit.attacker()) run(e);
                                        },
                                        name));
      define(name, functions_.back().second);
    }
  }
  if (counts) define(handler::onUnitDestroyed, &TitanLadder::onUnitDestroyed);
}

void TitanLadder::standstill(const std::string& group) {
  for (UnitHandle u : GetUnits("*", group, 1)) SetUnitStandGuard(u, true);
  SetCanGrowAwareness(group, false);
}

void TitanLadder::QueueAssets() {
  for (const std::string& effect : shape_.assets) QueueVFX(effect);
}

// The castle lookup has to come before the first spawn, as groups name Army, Army1 and Titan
// rather than numbers. The levels picked here also serve the reinforcements that events bring
// later.
void TitanLadder::createStartingTroops(bool forPlinthInspector) {
  if (shape_.table) {
    // The first row that holds the castle level; a level that no row holds keeps the load values.
    Rank = GetPlayerCastleLevel();
    for (const CastleRow& r : *shape_.table) {
      // Both ends are inclusive, and the break below makes the first match win, so row order
      // matters where ranges overlap.
      if (Rank < r.lo || Rank > r.hi) continue;
      // With troopsBelowRank the row's own army and army1 are ignored: in titanTable4b castle
      // level 23 gives 23 - 2 = 21 for both, with the titan at 40.
      Army = r.troopsBelowRank ? Rank - 2 : r.army;
      Army1 = r.troopsBelowRank ? Rank - 2 : r.army1;
      Titan = r.titan;
      break;
    }
  }
  for (const LadderGroup& g : shape_.start) spawn(g.id, g.level);
  if (!forPlinthInspector) return;
  // A shape with a previewOrder uses that list in place of start followed by preview, and its
  // `preview` is not read. Tier 5 needs this to put "unak" between "titan" and "archer", an order
  // the two lists joined could not give.
  if (!shape_.previewOrder.empty()) {
    for (const LadderGroup& g : shape_.previewOrder) spawn(g.id, g.level);
    return;
  }
  for (const LadderGroup& g : shape_.start) spawn(g.id, g.level);
  for (const LadderGroup& g : shape_.preview) spawn(g.id, g.level);
}

void TitanLadder::onLevelStart() {
  beforeClock();
  // Keep this call between the two hooks: events are tabled for one side of the clock or the
  // other.
  idioms::losingClock(*this, kTrialSeconds);
  afterClock();
}

void TitanLadder::onUnitDestroyed(UnitHandle unit) {
  // The count is raised before onKill looks at it, so an event with kill 5 runs on the fifth
  // counted death itself. Units that countEnemyDeath turns down stop here.
  if (!countEnemyDeath(unit, destroyed)) return;
  onKill(unit);
}

void TitanLadder::onKill(UnitHandle) {
  for (const LadderEvent& e : shape_.events)
    if (e.when == LadderEvent::When::Kill && e.kill == destroyed) run(e);
}

void TitanLadder::SetupVictoryBar() {
  SetVictoryBarType("WAVES");
  // The marks stand at fifths, matching the fills of the tier 6 row: 0.2, 0.4, 0.6 and 0.8 at 3,
  // 5, 7 and 9 deaths, then 1 at 12.
  for (double at : {0.2, 0.4, 0.6, 0.8, 1.0}) AddVictoryBarMarker(at);
}

void TitanLadder::run(LadderEvent::When when) {
  // Suits moments that carry no number or name. Given Kill, it would run all kill events whatever
  // their count, which is why onKill filters for itself.
  for (const LadderEvent& e : shape_.events)
    if (e.when == when) run(e);
}

void TitanLadder::run(const LadderEvent& e) {
  // Acts run in the order written and none waits for another: Later just queues its callback. In
  // t3a the fifteenth death brings "enemy3" and opens the victory at once, though the titan's
  // warning listed between them is 3 s away.
  for (const LadderAct& a : e.acts) act(a);
}

// The match is exact, and an unknown name gives an empty Function rather than an error, so a
// misspelt name in a row is not reported here. As the constructor has already stored the Timer and
// Enter events, a row may name a timer that it lists further down.
Function TitanLadder::function(const std::string& name) const {
  for (const auto& [n, fn] : functions_)
    if (n == name) return fn;
  return Function();
}

void TitanLadder::act(const LadderAct& a) {
  using Do = LadderAct::Do;
  // Which fields count depends on the kind: names[0] is a group, callback, area or circle place,
  // number is a delay or a fill, and flag serves Winnable. An act without names must not reach a
  // case that reads names[0]. There is no default, so a new kind does nothing until it gets a
  // case.
  switch (a.what) {
    case Do::Spawn:
      spawn(a.names[0], a.level);
      break;
    case Do::Respawn:
      RespawnUnits(a.names[0], at(a.level));
      break;
    case Do::Warn:
      idioms::warn(*this, a.names);
      break;
    case Do::Winnable:
      SetWinnable(a.flag);
      break;
    case Do::Fill:
      SetVictoryBarFill(a.number);
      break;
    case Do::Later:
      AddTimer(a.number, function(a.names[0]));
      break;
    case Do::Circle:
      AddTargetCircle(a.names[0]);
      break;
    case Do::CircleWithArrow:
      AddTargetCircleWithArrow(a.names[0]);
      break;
    case Do::ClearCircles:
      AddTimer(a.number, ClearTargetCircles);
      break;
    case Do::Disable:
      DisableTrigger(a.names[0]);
      break;
    case Do::Arm:
      // The row has to hold an entering() event for the same area; otherwise this lookup comes
      // back empty.
      SetTriggerCallbacks(a.names[0], function(a.names[0] + "_onTriggerEnter"));
      break;
    case Do::WavesBar:
      SetupVictoryBar();
      break;
  }
}

// ---- unit levels --------------------------------------------------------------------------------------

const CastleTable& titanTable4b() {
  // Castle level 10 gives Army 8, Army1 8 and Titan 18. The rows run without gaps from 1, and the
  // last one is open upwards: its two zeros are not used, as its final flag derives the troop
  // levels from the castle level instead.
  static const CastleTable t = {
      // castle lo, hi; Army, Army1, Titan
      {1, 1, 1, 1, 1},      {2, 2, 1, 1, 2},      {3, 3, 1, 2, 4},      {4, 4, 2, 3, 6},
      {5, 5, 3, 3, 8},      {6, 6, 4, 4, 10},     {7, 7, 5, 5, 12},     {8, 8, 6, 6, 14},
      {9, 9, 7, 7, 16},     {10, 10, 8, 8, 18},   {11, 11, 9, 9, 20},   {12, 12, 10, 10, 21},
      {13, 13, 11, 11, 22}, {14, 14, 12, 12, 24}, {15, 15, 13, 13, 28}, {16, 16, 14, 14, 30},
      {17, 17, 15, 15, 32}, {18, 18, 16, 16, 34}, {19, 19, 17, 17, 36}, {20, kHighest, 0, 0, 40, true},
  };
  // Static storage matters here, since rows() keeps this table's address in a shape.
  return t;
}

// The rows from castle level 20 to 24 that tiers 5 to 7 share. No row holds castle level 25.
static void topRows(CastleTable& t) {
  // Appended last, so a tier's own rows must stop at 19; an earlier row reaching 20 would match
  // first and hide these. Troop levels stay two below the castle level: 21 gives 19, 19 and a
  // titan of 40.
  for (CastleRow r : CastleTable{{20, 20, 18, 18, 38},
                                 {21, 21, 19, 19, 40},
                                 {22, 22, 20, 20, 44},
                                 {23, 23, 21, 21, 46},
                                 {24, 24, 22, 22, 50}})
    t.push_back(r);
}

const CastleTable& titanTableTier5() {
  static const CastleTable t = [] {
    // The first row takes in all castle levels up to 13, so a player at 5 meets the same 11, 11
    // and 22 as one at 13.
    CastleTable out = {
        {kLowest, 13, 11, 11, 22}, {14, 14, 12, 12, 24}, {15, 15, 13, 13, 28}, {16, 16, 14, 14, 30},
        {17, 17, 15, 15, 32},      {18, 18, 16, 16, 34}, {19, 19, 17, 17, 36},
    };
    topRows(out);
    return out;
  }();
  return t;
}

// The two forms of tier 6 differ only in Army1 at castle levels 18 and 19.
static CastleTable tier6(int army1At18, int army1At19) {
  // Below 18 both forms give Army 15, Army1 17 and Titan 30. At 18 Army is 16 and the titan 33,
  // with Army1 from the first parameter: 18 in form A, 16 in form B.
  CastleTable out = {{kLowest, 17, 15, 17, 30}, {18, 18, 16, army1At18, 33}, {19, 19, 17, army1At19, 36}};
  topRows(out);
  return out;
}
const CastleTable& titanTableTier6A() {
  static const CastleTable t = tier6(18, 18);
  return t;
}
const CastleTable& titanTableTier6B() {
  static const CastleTable t = tier6(16, 17);
  return t;
}

const CastleTable& titanTableTier7() {
  static const CastleTable t = [] {
    // Levels up to 19 share one row, so the scaling starts at 20, where the titan goes from 34 to
    // 38.
    CastleTable out = {{kLowest, 19, 17, 17, 34}};
    topRows(out);
    return out;
  }();
  return t;
}

namespace {

// The fixed unit levels.
constexpr FixedLevels kTier1 = {.army = 2, .titan = 5};
constexpr FixedLevels kTier1b = {.army = 2, .titan = 6};
constexpr FixedLevels kTier2 = {.army = 7, .army1 = 6, .army2 = 5, .titan = 15};
// A set names just the levels its rows ask for: t2a has no group at Army2, so none is given here.
constexpr FixedLevels kTier2a = {.army = 7, .army1 = 6, .titan = 15};
constexpr FixedLevels kTier2bc = {.army = 10, .army1 = 9, .army2 = 8, .titan = 18};
constexpr FixedLevels kTier3 = {.army = 10, .army1 = 9, .army2 = 9, .titan = 25};
constexpr FixedLevels kTier3bc = {.army = 14, .army1 = 13, .army2 = 12, .titan = 35};
constexpr FixedLevels kTier4 = {.army = 3, .army1 = 4, .titan = 7};

// ---- the events table's words -------------------------------------------------------------------------

using Do = LadderAct::Do;
using When = LadderEvent::When;
using Acts = std::vector<LadderAct>;
using Names = std::vector<std::string>;

// These words only build table records; nothing is spawned until act() runs the record. Inside
// TitanLadder the same name means the member that does the spawning.
LadderAct spawn(std::string group, LevelGlobal level) {
  return {.what = Do::Spawn, .names = {std::move(group)}, .level = level};
}
LadderAct respawn(std::string group, LevelGlobal level) {
  return {.what = Do::Respawn, .names = {std::move(group)}, .level = level};
}
LadderAct warn(Names at) { return {.what = Do::Warn, .names = std::move(at)}; }
LadderAct winnable(bool on) { return {.what = Do::Winnable, .flag = on}; }
LadderAct fill(double f) { return {.what = Do::Fill, .number = f}; }
// `fn` is the name of a timer() event in the same row, matched as text when the act runs.
LadderAct later(double delay, std::string fn) {
  return {.what = Do::Later, .names = {std::move(fn)}, .number = delay};
}
LadderAct circle(std::string at) { return {.what = Do::Circle, .names = {std::move(at)}}; }
LadderAct circleWithArrow(std::string at) { return {.what = Do::CircleWithArrow, .names = {std::move(at)}}; }
LadderAct clearCirclesAfter(double delay) { return {.what = Do::ClearCircles, .number = delay}; }
LadderAct disable(std::string area) { return {.what = Do::Disable, .names = {std::move(area)}}; }
// Takes the bare area name, as entering() does; the suffix is added when the callback is stored
// and again when it is looked up.
LadderAct arm(std::string area) { return {.what = Do::Arm, .names = {std::move(area)}}; }
LadderAct wavesBar() { return {.what = Do::WavesBar}; }

LadderEvent atDeploy(Acts acts) { return {.when = When::Deploy, .acts = std::move(acts)}; }
LadderEvent atStart(Acts acts) { return {.when = When::BeforeClock, .acts = std::move(acts)}; }
LadderEvent afterClock(Acts acts) { return {.when = When::AfterClock, .acts = std::move(acts)}; }
LadderEvent entering(std::string area, Acts acts) {
  return {.when = When::Enter, .name = std::move(area), .acts = std::move(acts)};
}
LadderEvent atKill(int kill, Acts acts) {
  return {.when = When::Kill, .kill = kill, .acts = std::move(acts)};
}
LadderEvent timer(std::string fn, Acts acts) {
  return {.when = When::Timer, .name = std::move(fn), .acts = std::move(acts)};
}

// Both ends are included, so range("vfx", 3, 8) gives six names, vfx3 to vfx8; a `from` above `to`
// gives an empty list.
Names range(const char* stem, int from, int to) {
  Names out;
  for (int k = from; k <= to; ++k) out.push_back(stem + std::to_string(k));
  return out;
}

// These stand for levels and are not numbers themselves: one row can serve different castle levels
// because the value is looked up when a group is spawned. Inside TitanLadder the same names mean
// the level's own members.
constexpr LevelGlobal Army = LevelGlobal::Army, Army1 = LevelGlobal::Army1, Army2 = LevelGlobal::Army2,
                      Titan = LevelGlobal::Titan;

// ---- the rows ----------------------------------------------------------------------------------------

// Tier 3's b variant: kill steps bring "enemy1" and "enemy2", the third starts the titan's warning
// 3 s later; the victory comes back with the titan and "enemy3" 1 s after that.
LadderShape tier3b(int first, int second, int third, Names warnAt) {
  // With t3b's 6, 9 and 15, the fifteenth death starts a 3 s wait, the warning follows, and the
  // titan arrives 4 s after that death. "vfx1" is both the timer's name and one of the places
  // passed in for the effect; the two do not clash, as Later looks among the callbacks and Warn
  // passes on places.
  return {.levels = kTier3bc,
          .start = {{"enemy", Army}},
          .preview = {{"titan", Titan}, {"enemy1", Army1}, {"enemy2", Army2}, {"enemy3", Army2}},
          .assets = {idioms::kWarningEffect},
          .events = {atDeploy({winnable(false)}), atKill(first, {spawn("enemy1", Army1)}),
                     atKill(second, {spawn("enemy2", Army2)}), atKill(third, {later(3.0, "vfx1")}),
                     timer("vfx1", {warn(std::move(warnAt)), later(1, "spawnTitan")}),
                     timer("spawnTitan", {winnable(true), spawn("titan", Titan), spawn("enemy3", Army2)})}};
}

// One field per distinct shape; titanLadderLevels maps the level names onto them.
struct Rows {
  LadderShape t1, t1b, t2, t2a, t2b, t2c, t3, t3a, t3b, t3c, t4, t4a, t4b, t5, t6, t7, t7a;
};

// Timed rows chain their waits, one timer starting the next, so changing a delay shifts all that
// follows it. In t2c the delays 8, 1, 10, 1, 12 and 1 give warnings at 8, 19 and 32 s and waves at
// 9, 20 and 33 s, the last with the titan and the victory.
const Rows& rows() {
  // Area rows disable the area among the acts its entry runs, so that the next unit does not bring
  // the groups again. Kill numbers count deaths over the whole battle, not per wave: in t6 the
  // eighth death brings "skeleton" after 0.5 s, the titan's warning after 3 s and the titan after
  // 4 s.
  static const Rows r = {
      .t1 = {.levels = kTier1,
             .start = {{"titan", Titan}, {"pike", Army}},
             .events = {atDeploy({winnable(true)})}},
      .t1b = {.levels = kTier1b,
              .start = {{"titan", Titan}, {"pike", Army}},
              .preview = {{"pike1", Army}},
              .events = {atStart({arm("pass")}),
                         entering("pass", {disable("pass"), spawn("pike1", Army), winnable(true)})}},
      .t2 = {.levels = kTier2,
             .start = {{"titan", Titan},
                       {"pikeman", Army},
                       {"militia", Army},
                       {"archer", Army1},
                       {"enemy", Army2}},
             .preview = {{"enemy1", Army1}},
             .assets = {idioms::kWarningEffect},
             .events = {afterClock({later(10, "vfx")}),
                        timer("vfx", {warn(range("vfx", 1, 5)), later(1, "spawn")}),
                        timer("spawn", {spawn("enemy1", Army1), winnable(true)})}},
      .t2a = {.levels = kTier2a,
              .start = {{"titan", Titan}, {"enemy", Army1}},
              .preview = {{"enemy1", Army}},
              .events = {atStart({arm("trap")}),
                         entering("trap", {spawn("enemy1", Army), disable("trap"), winnable(true)})}},
      .t2b = {.levels = kTier2bc,
              .start = {{"titan", Titan}, {"enemy", Army1}},
              .preview = {{"enemy1", Army}, {"enemy2", Army2}, {"enemy3", Army1}},
              .events = {afterClock({later(10.0, "wave1")}),
                         timer("wave1", {spawn("enemy1", Army), later(10, "wave2")}),
                         timer("wave2", {spawn("enemy2", Army2), later(10, "wave3")}),
                         timer("wave3", {spawn("enemy3", Army1), winnable(true)})}},
      .t2c = {.levels = kTier2bc,
              .start = {{"enemy", Army}},
              .preview = {{"titan", Titan}, {"enemy1", Army1}, {"enemy2", Army2}, {"enemy3", Army1}},
              .assets = {idioms::kWarningEffect},
              .events = {atStart({arm("trap")}), afterClock({later(8.0, "vfx1")}),
                         entering("trap", {spawn("militia", Army), disable("trap")}),
                         timer("vfx1", {warn(range("vfx", 1, 6)), later(1, "wave1")}),
                         timer("wave1", {spawn("enemy1", Army1), later(10, "vfx2")}),
                         timer("vfx2", {warn(range("vfx", 1, 6)), later(1, "wave2")}),
                         timer("wave2", {spawn("enemy2", Army2), later(12, "vfx3")}),
                         timer("vfx3", {warn(range("vfx", 1, 6)), later(1, "wave3")}),
                         timer("wave3", {spawn("enemy3", Army1), spawn("titan", Titan), winnable(true)})}},
      .t3 = {.levels = kTier3,
             .start = {{"enemy", Army}, {"titan", Titan}},
             .preview = {{"enemy1", Army1}, {"enemy2", Army2}, {"enemy3", Army2}},
             .assets = {idioms::kWarningEffect},
             .events = {atStart({arm("pass")}), afterClock({later(15.0, "wave1")}),
                        timer("wave1", {spawn("enemy1", Army1), later(10, "wave2")}),
                        timer("wave2", {spawn("enemy2", Army2)}),
                        entering("pass", {later(1.0, "vfx3"), disable("pass")}),
                        timer("vfx3", {warn(range("vfx", 1, 4)), later(1, "wave3")}),
                        timer("wave3", {spawn("enemy3", Army2), winnable(true)})}},
      .t3a = {.levels = kTier3,
              .start = {{"enemy", Army}},
              .preview = {{"titan", Titan}, {"enemy1", Army1}, {"enemy2", Army2}, {"enemy3", Army2}},
              .assets = {idioms::kWarningEffect},
              .events = {atStart({winnable(false)}), atKill(5, {spawn("enemy1", Army1)}),
                         atKill(10, {spawn("enemy2", Army2)}),
                         atKill(15, {spawn("enemy3", Army2), later(3.0, "vfx1"), winnable(true)}),
                         timer("vfx1", {warn({"vfx1"}), later(1, "spawnTitan")}),
                         timer("spawnTitan", {spawn("titan", Titan)})}},
      .t3b = tier3b(6, 9, 15, range("vfx", 1, 3)),
      .t3c = tier3b(4, 9, 14, {"vfx1"}),
      .t4 = {.levels = kTier4,
             .start = {{"enemy", Army}},
             .preview = {{"titan", Titan}, {"enemy1", Army1}, {"enemy2", Army}, {"enemy3", Army1}},
             .assets = {idioms::kWarningEffect},
             .events = {atDeploy({winnable(false)}), atKill(5, {spawn("enemy1", Army1)}),
                        atKill(8, {spawn("enemy2", Army)}), atKill(10, {later(0.1, "vfx1")}),
                        timer("vfx1", {warn(range("vfx", 1, 3)), later(1, "spawnUnits")}),
                        timer("spawnUnits",
                              {spawn("titan", Titan), spawn("enemy3", Army1), winnable(true)})}},
      .t4a = {.levels = kTier4,
              .start = {{"enemy", Army}},
              .preview = {{"titan", Titan}, {"enemy1", Army1}, {"enemy2", Army}},
              .assets = {idioms::kWarningEffect},
              .events = {atDeploy({winnable(false)}), atKill(5, {later(0.1, "vfx1")}),
                         timer("vfx1", {warn({"vfx1", "vfx2"}), later(1, "spawnUnits")}),
                         timer("spawnUnits", {spawn("enemy1", Army1)}), atKill(10, {later(0.1, "vfx2")}),
                         timer("vfx2", {warn(range("vfx", 3, 8)), later(1, "spawnUnits2")}),
                         timer("spawnUnits2",
                               {spawn("enemy2", Army), spawn("titan", Titan), winnable(true)})}},
      .t4b = {.table = &titanTable4b(),
              .start = {{"titan", Titan},
                        {"skeleton", Army},
                        {"unak", Army1},
                        {"archer", Army1},
                        {"elithen", Army},
                        {"militia", Army}}},
      .t5 = {.table = &titanTableTier5(),
             .start = {{"titan", Titan}, {"archer", Army1}, {"pikeman", Army}},
             .previewOrder = {{"titan", Titan},
                              {"unak", Army1},
                              {"archer", Army1},
                              {"militia", Army},
                              {"pikeman", Army},
                              {"ragnar", Army}},
             .events = {atDeploy({winnable(false)}), atStart({arm("trap"), arm("trap1")}),
                        entering("trap", {spawn("militia", Army), disable("trap")}),
                        entering("trap1", {spawn("unak", Army1), spawn("ragnar", Army), disable("trap1")}),
                        atKill(10, {winnable(true)})}},
      .t6 = {.table = &titanTableTier6A(),
             .start = {{"elithen", Army}},
             .preview = {{"titan", Titan},
                         {"skeleton", Army},
                         {"archer", Army1},
                         {"mossmane", Army1},
                         {"militia", Army}},
             .assets = {idioms::kWarningEffect},
             .events = {atDeploy({winnable(false)}), atStart({wavesBar(), fill(0)}),
                        atKill(2, {warn({"mossenter", "mossenter1"}), later(1, "mossspawn")}),
                        timer("mossspawn", {spawn("mossmane", Army1)}), atKill(3, {fill(0.2)}),
                        atKill(4, {warn({"militiaenter", "militiaenter1"}), later(1, "militiaspawn")}),
                        timer("militiaspawn", {spawn("militia", Army)}), atKill(5, {fill(0.4)}),
                        atKill(6, {warn({"archerenter", "archerenter1"}), later(1, "archerspawn")}),
                        timer("archerspawn", {spawn("archer", Army1)}), atKill(7, {fill(0.6)}),
                        atKill(8, {later(0.5, "skeletonspawn"), later(3, "titanenter")}),
                        timer("skeletonspawn", {respawn("skeleton", Army)}),
                        timer("titanenter", {warn({"titanenter"}), later(1, "titanspawn")}),
                        timer("titanspawn", {spawn("titan", Titan)}), atKill(9, {fill(0.8)}),
                        atKill(12, {winnable(true), fill(1)})}},
      .t7 = {.table = &titanTableTier7(),
             .start = {{"elithen", Army1}, {"pikeman", Army}, {"archerstart", Army1}},
             // The preview shows "skeleton", which nothing in the battle brings.
             .preview = {{"titan", Titan},
                         {"skeleton", Army},
                         {"archer", Army1},
                         {"mossmane", Army1},
                         {"ragnar", Army1},
                         {"unak", Army1},
                         {"militia", Army}},
             .assets = {idioms::kWarningEffect},
             .events = {atDeploy({winnable(false), circle("circle")}),
                        afterClock({fill(0), arm("impact1"), arm("ambush")}),
                        entering("impact1", {spawn("militia", Army), disable("impact1")}),
                        entering("ambush", {spawn("mossmane", Army1), spawn("ragnar", Army1),
                                            spawn("unak", Army1), later(1, "enter"), disable("ambush")}),
                        timer("enter", {warn({"spawn", "spawn1", "titan"}), later(1, "spawn")}),
                        timer("spawn", {spawn("titan", Titan), spawn("archer", Army1)}),
                        atKill(3, {fill(0.25)}),
                        // The clearing also takes the circle placed at deploy.
                        atKill(4, {circleWithArrow("circle"), clearCirclesAfter(10)}), atKill(7, {fill(0.5)}),
                        atKill(10, {fill(0.75)}), atKill(13, {fill(1), winnable(true)})}},
      .t7a = {.table = &titanTableTier7(),
              .start = {{"militia", Army},
                        {"pikeman", Army},
                        {"archer", Army1},
                        {"elithen", Army1},
                        {"unak", Army1},
                        {"titan", Titan}},
              .preview = {{"mossmane", Army1}, {"ragnar", Army1}},
              .events = {atDeploy({winnable(false)}), atStart({arm("trap")}),
                         entering("trap",
                                  {spawn("mossmane", Army1), spawn("ragnar", Army1), disable("trap")}),
                         atKill(13, {winnable(true)})}},
  };
  return r;
}

}  // namespace

std::vector<LevelEntry> titanLadderLevels() {
  // The shapes live in static storage, so the pointers handed to the levels stay valid after this
  // returns; the local table can go.
  const Rows& r = rows();
  // titangrind_1 and titangrind_1a share t1, and titangrind_4b and titangrind_4c share t4b, so an
  // edit to either shape changes two levels.
  const std::pair<const char*, const LadderShape*> table[] = {
      {"titangrind_1", &r.t1},   {"titangrind_1a", &r.t1},  {"titangrind_1b", &r.t1b},
      {"titangrind_2", &r.t2},   {"titangrind_2a", &r.t2a}, {"titangrind_2b", &r.t2b},
      {"titangrind_2c", &r.t2c}, {"titangrind_3", &r.t3},   {"titangrind_3a", &r.t3a},
      {"titangrind_3b", &r.t3b}, {"titangrind_3c", &r.t3c}, {"titangrind_4", &r.t4},
      {"titangrind_4a", &r.t4a}, {"titangrind_4b", &r.t4b}, {"titangrind_4c", &r.t4b},
      {"titangrind_5", &r.t5},   {"titangrind_6", &r.t6},   {"titangrind_7", &r.t7},
      {"titangrind_7a", &r.t7a},
  };
  std::vector<LevelEntry> out;
  for (const auto& [name, shape] : table) {
    checkLadderShape(name, *shape);
    out.push_back(level<TitanLadder>(name, shape));
  }
  return out;
}

}  // namespace bs::levels::skirmish
