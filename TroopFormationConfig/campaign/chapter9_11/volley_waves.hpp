// The wave-bar battles with allied fireball volleys: before each enemy wave advances, the player's side
// casts a volley of fireballs on it; a "WAVES" bar fills in fixed steps at each defender death and the
// twelfth death hands the battle back to the host's victory rule. A wave is a chain of timed stages
// (warning, spawn, volley, orders), each stage a given time after the one before.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

struct Stage {
  double delay;  // after the kill (or level start) for the first stage, after the stage before otherwise
  std::vector<const char*> warnAt = {};
  std::vector<campaign::Spawn> spawns = {};
  std::vector<const char*> fireAt = {};
  std::vector<Order> orders = {};
};

struct Wave {
  int kill = 0;  // 0: level start
  std::vector<Stage> stages;
};

// A line shown at the defender death that is its key in `lines`.
struct KillLine {
  const char* key;
  bool eternal = false;
};

struct VolleyWaves {
  campaign::LevelGlobals globals;
  bool queueWarning = false;
  std::vector<campaign::Spawn> atDeploy = {};
  std::vector<campaign::Spawn> previewOnly = {};
  double storyDelay = 7;
  const char* openingLine = "";
  std::array<double, 12> fills = {};
  std::map<int, KillLine> lines = {};
  std::vector<Wave> waves = {};
  double winnerDelay = 6;
  bool winnerHides = true;
};

// Refuses (TableError) a member `name` with a count no defender death reaches: a wave's `kill` below 0
// (0 is the level start) or a line's below 1, so that wave or line would never come.
void checkVolleyWaves(std::string_view name, const VolleyWaves& row);

}  // namespace bs::levels::ch911
