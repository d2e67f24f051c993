// The titan ladder tests' map, lines and timeline table. A timeline plays a level beat by beat: each
// beat kills enemies up to a count, walks a unit into an area, lets time pass, and expects exactly
// the host operations the level made meanwhile.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/levels/skirmish/skirmish_support.hpp"

namespace bs::testing::skirmish {

inline const std::string kClock = "SetBattleTimeoutTime(300, 0)";
inline const std::string kStones = "ElderStone_EnergyPropStones";

inline Lines warnings(const Lines& at) {
  Lines out;
  for (const std::string& a : at) out.push_back(warning(a));
  return out;
}
// The locators "vfx<from>" to "vfx<to>".
inline Lines vfxLocators(int from, int to) {
  Lines out;
  for (int k = from; k <= to; ++k) out.push_back("vfx" + std::to_string(k));
  return out;
}
inline std::string fill(double f) { return call("SetVictoryBarFill", num(f)); }
inline std::string stones(const std::string& at) { return vfx(kStones, at); }
inline std::string stonesOff(const std::string& at) { return call("StopVFX", q(kStones) + ", " + q(at)); }

// Groups of eight, enough for every kill step, and a single titan and leader.
inline sim::BattleOptions ladderMap() {
  sim::BattleOptions o = bigGroups();
  o.host.groups = {group({.name = "titan", .units = 1, .type = "Raider"}),
                   group({.name = "Leader", .units = 1, .type = "Raider"})};
  return o;
}

inline void killAll(sim::Battle& b) {
  while (!b.outcome() && killOne(b)) {
  }
}

struct Beat {
  int killTo = 0;          // enemy deaths, counted from the battle start, to reach first
  int enterBy = 0;         // the side of the unit that walks into `enter`
  std::string enter = {};  // an area to walk into
  double wait = 0;         // then the time that passes
  std::vector<std::string> ops;
};

struct TimelineCase {
  std::string level;
  std::vector<Beat> beats;
  friend void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.level; }
};

class TitanLadderTimeline : public ::testing::TestWithParam<TimelineCase> {};

}  // namespace bs::testing::skirmish
