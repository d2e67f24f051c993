// The titan ladder's frame, shared by its seven tiers and their variants: unit levels fixed or read
// from a castle-level table at the start of createStartingTroops, the starting groups at deploy and
// the whole force in the plinth preview, a 300 s clock with Lose at the battle start, and a kill
// counter of enemy deaths. The plain levels and the simpler variants are rows of one events table
// (what happens at deploy, at the battle start, on entering an area, at a kill count, in a timer);
// the set pieces derive from the frame and tell their own steps.
#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "TroopFormationConfig/skirmish/skirmish.hpp"

namespace bs::levels::skirmish {

// The level globals a group is spawned at: Army, Army1, Army2 or Titan.
using idioms::LevelGlobal;

struct LadderGroup {
  std::string id;
  LevelGlobal level;
};

// One row of a castle-level table: castle levels lo..hi set Army, Army1 and Titan; where
// `troopsBelowRank`, Army and Army1 stand at the castle level minus 2 instead.
struct CastleRow {
  int lo, hi;
  int army, army1, titan;
  bool troopsBelowRank = false;
};
using CastleTable = std::vector<CastleRow>;
constexpr int kLowest = INT_MIN;
constexpr int kHighest = INT_MAX;

const CastleTable& titanTable4b();      // titangrind_4b and _4c
const CastleTable& titanTableTier5();   // tier 5
const CastleTable& titanTableTier6A();  // titangrind_6 and _6a
const CastleTable& titanTableTier6B();  // titangrind_6b and _6c
const CastleTable& titanTableTier7();   // tier 7

struct FixedLevels {
  int army = 0, army1 = 0, army2 = 0, titan = 0;
};

// One step of the events table.
struct LadderAct {
  enum class Do {
    Spawn,            // SpawnUnits of names[0] at `level`
    Respawn,          // RespawnUnits of names[0] at `level`
    Warn,             // the arrival warning at each of `names`
    Winnable,         // SetWinnable(flag)
    Fill,             // SetVictoryBarFill(number)
    Later,            // AddTimer(number, the level function names[0])
    Circle,           // AddTargetCircle(names[0])
    CircleWithArrow,  // AddTargetCircleWithArrow(names[0])
    ClearCircles,     // AddTimer(number, ClearTargetCircles)
    Disable,          // DisableTrigger(names[0])
    Arm,              // SetTriggerCallbacks(names[0], its enter callback)
    WavesBar,         // SetupVictoryBar
  };
  Do what;
  std::vector<std::string> names = {};
  LevelGlobal level = LevelGlobal::Army;
  double number = 0;
  bool flag = false;
};

struct LadderEvent {
  enum class When { Deploy, BeforeClock, AfterClock, Enter, Kill, Timer };
  When when;
  std::string name = {};  // the area entered (its callback is <area>_onTriggerEnter) or the timer function
  int kill = 0;
  std::vector<LadderAct> acts = {};
};

struct LadderShape {
  FixedLevels levels = {};
  const CastleTable* table = nullptr;  // set: the levels come from it, and load at 0
  std::vector<LadderGroup> start = {};
  // With a true flag the preview names the starting groups again (they spawn nothing more), then
  // `preview`, the groups the battle adds later; or, where `previewOrder` is given, that list alone.
  std::vector<LadderGroup> preview = {};
  std::vector<LadderGroup> previewOrder = {};
  std::vector<std::string> assets = {};  // QueueAssets; none: the level defines no QueueAssets
  std::vector<LadderEvent> events = {};
  bool countsKills = false;  // onUnitDestroyed counts enemy deaths (also where a kill event is listed)
};

// Refuses (TableError) a level `name` with a kill event no count of enemy deaths reaches: a `Kill`
// event's `kill` below 1, so its acts would never run.
void checkLadderShape(std::string_view name, const LadderShape& shape);

class TitanLadder : public Level {
 public:
  explicit TitanLadder(const LadderShape* shape);

 protected:
  // The level's moments; by default each runs the row's events of that moment.
  virtual void deploySteps() { run(LadderEvent::When::Deploy); }
  virtual void beforeClock() { run(LadderEvent::When::BeforeClock); }
  virtual void afterClock() { run(LadderEvent::When::AfterClock); }
  virtual void onKill(UnitHandle unit);  // an enemy death, `destroyed` already raised

  Value at(LevelGlobal level) const {
    return idioms::LevelGlobals<double>{.Army = Army, .Army1 = Army1, .Army2 = Army2, .Titan = Titan}.of(
        level);
  }
  void spawn(const std::string& group, LevelGlobal level) { SpawnUnits(group, at(level)); }
  // The standstill of a group found by unit type: every side-1 unit GetUnits lists for "*" and the
  // group's name on stand guard, then the group's awareness growth off.
  void standstill(const std::string& group);
  // The WAVES bar of tier 6, with markers at each fifth.
  void SetupVictoryBar();

  int destroyed = 0;
  double Army, Army1, Army2, Titan;
  double Rank = 0;

 private:
  void QueueAssets();
  void onDeployStart() {
    createStartingTroops(false);
    deploySteps();
  }
  void createStartingTroops(bool forPlinthInspector);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void run(LadderEvent::When when);
  void run(const LadderEvent& e);
  void act(const LadderAct& a);
  Function function(const std::string& name) const;

  const LadderShape& shape_;
  std::vector<std::pair<std::string, Function>> functions_;  // the row's timer and enter callbacks
};

// The glow of a portal's stones before an arrival.
inline constexpr const char* kStones = "ElderStone_EnergyPropStones";
inline constexpr LevelGlobal kArmy = LevelGlobal::Army, kArmy1 = LevelGlobal::Army1,
                             kTitan = LevelGlobal::Titan;

}  // namespace bs::levels::skirmish
