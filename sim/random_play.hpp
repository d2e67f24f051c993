// Sequence-break play: random but valid scenarios for a level, made from what the level itself uses
// (its groups, areas, cameras, movies, spells and drops, and the moments it acts), so that the random
// events reach its handlers. A scenario is text in the scenario language: the same seed gives the same
// text, and a saved scenario replays with `battlescript run LEVEL --scenario FILE`.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "scripting/script_state.hpp"

namespace bs::sim {

// What one automatic run and the preview of a level show it using.
struct LevelSurvey {
  struct Group {
    std::string name, type;
    int side = 1, count = 1;
  };
  struct Moment {
    double time = 0;
    std::uint32_t unit = 0;  // a unit the call named, 0 for none
  };
  std::vector<Group> groups;  // by first appearance
  std::set<std::string> areas, cameras, movies, spells, drops;
  std::vector<Moment> orders;    // calls that named a unit (orders, moves, spawns...)
  std::vector<double> dialogue;  // talking heads and message boxes shown
  std::uint32_t units = 0;       // units made in the automatic run
};

LevelSurvey survey(const LevelFactory& makeLevel);

// A scenario for `seed`: half of the seeds play on top of automatic play, half instead of it.
std::string randomScenario(const LevelSurvey& survey, std::uint64_t seed);

}  // namespace bs::sim
