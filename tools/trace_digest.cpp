// trace_digest [--seeds N] [--show S] [LEVEL...]: one line per run of each level (all by default):
// automatic play as `battlescript run LEVEL` plays it, then random scenarios 1 to N (none by default)
// made as `battlescript check --fuzz` makes them, each with a 64-bit FNV-1a digest of the run's whole
// trace text as `run` prints it (after the scenario's text, for a random run). Two builds of the same
// source must print the same lines; CI compares them.
//
//   ScriptTest  automatic play  1a2b3c4d5e6f7a8b  212 entries
//   ScriptTest  seed 1  ...
//
// --show S prints, before each line, the text that run S (0: automatic play) digests, so the output of
// two builds diffs to the first line where they part.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "scripting/registry.hpp"
#include "sim/battle.hpp"
#include "sim/random_play.hpp"
#include "sim/scenario.hpp"
#include "sim/trace.hpp"

namespace {

class DigestSink final : public bs::sim::TraceSink {
 public:
  explicit DigestSink(bool show) : show_(show) {}
  void write(const bs::sim::TraceEntry& entry, const bs::sim::TraceParts*) override {
    add(bs::sim::Trace::line(entry) + "\n");
    ++entries_;
  }
  void add(std::string_view bytes) {
    for (unsigned char c : bytes) digest_ = (digest_ ^ c) * 0x100000001b3ULL;
    if (show_) std::cout << bytes;
  }
  std::string summary() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%016llx  %zu entries", static_cast<unsigned long long>(digest_), entries_);
    return buf;
  }

 private:
  std::uint64_t digest_ = 0xcbf29ce484222325ULL;
  std::size_t entries_ = 0;
  bool show_;
};

// Plays one run into `sink`; a crash ends the run and is part of what is compared.
std::string play(const bs::LevelFactory& make, const bs::sim::Scenario& scenario, DigestSink& sink) {
  try {
    bs::sim::BattleOptions options = scenario.options;
    options.traceSink = &sink;
    bs::sim::Battle battle(make, options);
    bs::sim::schedule(battle, scenario);
    battle.deploy();
    battle.run();
    return sink.summary() + (battle.runawayStopped() ? ", stopped by the runaway guard" : "");
  } catch (const std::exception& e) {
    return sink.summary() + ", crashed: " + e.what();
  }
}

int usage() {
  std::cerr << "usage: trace_digest [--seeds N] [--show S] [LEVEL...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seeds = 0;
  std::optional<std::uint64_t> show;
  std::vector<const bs::LevelEntry*> todo;
  const bs::LevelRegistry* registry = nullptr;
  try {
    registry = &bs::gameLevels();
  } catch (const bs::RegistryError& e) {
    std::cerr << "trace_digest: " << e.what() << "\n";
    return 2;
  }
  const bs::LevelRegistry& levels = *registry;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seeds" || arg == "--show") {
      if (++i == argc) return usage();
      const auto n = bs::sim::parseWhole(argv[i]);
      if (!n) return usage();
      (arg == "--seeds" ? seeds : show.emplace()) = *n;
    } else if (const bs::LevelEntry* e = levels.find(arg)) {
      todo.push_back(e);
    } else {
      std::cerr << "trace_digest: unknown level '" << arg << "'\n";
      return 2;
    }
  }
  if (todo.empty())
    for (const bs::LevelEntry& e : levels.all()) todo.push_back(&e);

  // Each line in one write, so the runs of several levels in parallel can share one pipe.
  auto emit = [](const bs::LevelEntry& e, const std::string& run, const std::string& result) {
    std::cout << e.name + "  " + run + "  " + result + "\n" << std::flush;
  };
  for (const bs::LevelEntry* e : todo) {
    if (!std::cout) break;  // nobody would read the rest
    {
      DigestSink sink(show == 0u);
      emit(*e, "automatic play", play(e->make, bs::sim::Scenario{}, sink));
    }
    if (seeds == 0) continue;
    bs::sim::LevelSurvey survey;
    try {
      survey = bs::sim::survey(e->make);
    } catch (const std::exception& ex) {
      emit(*e, "survey", std::string("crashed: ") + ex.what());
      continue;
    }
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
      const std::string run = "seed " + std::to_string(seed);
      const std::string text = bs::sim::randomScenario(survey, seed);
      DigestSink sink(show == seed);
      sink.add(text);  // a scenario that differs is a difference even where the trace is the same
      try {
        emit(*e, run, play(e->make, bs::sim::parseScenario(text, e->name + " " + run), sink));
      } catch (const bs::sim::ScenarioError& ex) {
        emit(*e, run, sink.summary() + ", bad scenario: " + ex.text());
      }
    }
  }
  // A comparison of two outputs cut short by a failed write would compare less than it says.
  if (!std::cout) {
    std::cerr << "trace_digest: cannot write standard output\n";
    return 1;
  }
  return 0;
}
