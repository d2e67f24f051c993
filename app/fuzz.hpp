// Sequence-break play for `battlescript check --fuzz`: each level under random scenarios made from
// what it uses, each run judged on its own (a crash, the runaway guard, a script error, or a trace
// past the bound fails it), and the failed runs named by level and seed with the scenario that replays
// them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "scripting/registry.hpp"
#include "sim/random_play.hpp"

namespace bs {

// What one random run left.
struct FuzzRun {
  std::uint64_t seed = 0;
  std::string scenario;  // the scenario's text, which `run LEVEL --scenario` replays
  bool crashed = false, runaway = false, scriptError = false, pastBound = false;
  std::string failure;  // the first reason the run failed, "" when it did not

  bool failed() const { return !failure.empty(); }
};

// A run past this many trace entries has run away in all but name (each moment is bounded by the
// runaway guard, but not the run); it is stopped at the next second of script time and fails.
inline constexpr std::size_t kFuzzTraceBound = 2000000;

// Plays `level` under the random scenario of `seed`, made from `survey`.
FuzzRun playRandomRun(const LevelEntry& level, const sim::LevelSurvey& survey, std::uint64_t seed);

struct FuzzArgs {
  std::uint64_t runs = 0, firstSeed = 1;
  std::string saveDir;  // where the scenarios of failed runs are written; "" for nowhere
};

// Every level of `todo` under `args.runs` random scenarios; a line for each failed run and a summary
// on `out`. Exit 1 when a run failed.
int fuzzCommand(const std::vector<const LevelEntry*>& todo, const FuzzArgs& args, std::ostream& out,
                std::ostream& err, bool progress);

}  // namespace bs
