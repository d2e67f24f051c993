#include "app/runner.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>

#include "sim/battle.hpp"
#include "sim/random_play.hpp"
#include "sim/scenario.hpp"

// Under AddressSanitizer (and UndefinedBehaviorSanitizer beside it) a report ends the process; the
// runner's hook then names the random run that made it.
#if defined(__SANITIZE_ADDRESS__)
#define BS_SANITIZER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BS_SANITIZER_HOOKS 1
#endif
#endif
#if defined(BS_SANITIZER_HOOKS)
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>
#endif

namespace bs {

namespace {

std::string seconds(double t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.3f", t);
  return buf;
}

std::string outcomeText(const std::optional<sim::Outcome>& o) {
  if (!o) return "no outcome";
  const char* kind = o->kind == sim::Outcome::Kind::Victory  ? "victory"
                     : o->kind == sim::Outcome::Kind::Defeat ? "defeat"
                                                             : "silent victory";
  return std::string(kind) + " (" + o->reason + ")";
}

const LevelEntry* findLevel(const LevelRegistry& levels, const std::string& name, std::ostream& err) {
  const LevelEntry* e = levels.find(name);
  if (!e) err << "battlescript: unknown level '" << name << "'\n";
  return e;
}

std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

void padTo(std::ostream& out, const std::string& s, std::size_t width) {
  out << s << std::string(width > s.size() ? width - s.size() : 0, ' ');
}

// The options' values follow the scenario's own rules for the same settings (sim::parseWhole,
// sim::parseTime), so the command line and a scenario file accept and refuse the same values.
struct RunArgs {
  std::string level, scenario, castle, plinth, seed, until;
  bool json = false;
  CLI::Option *castleOpt = nullptr, *plinthOpt = nullptr, *seedOpt = nullptr, *untilOpt = nullptr,
              *scenarioOpt = nullptr;
};

// The option's value by `parse`, or a one-line reason on `err`.
template <class Parse>
auto optionValue(const std::string& name, const std::string& word, Parse parse,
                 std::string (*why)(std::string_view), std::ostream& err) -> decltype(parse(word)) {
  auto v = parse(word);
  if (!v) err << "battlescript: " << name << ": " << why(word) << '\n';
  return v;
}

// A castle or plinth level given on the command line into `to`; false (with the reason) when bad.
bool levelOption(const CLI::Option* opt, const std::string& word, double& to, std::ostream& err) {
  if (!opt->count()) return true;
  auto v = optionValue(opt->get_name(), word, sim::parseWhole, sim::notAWholeNumber, err);
  if (v) to = static_cast<double>(*v);
  return v.has_value();
}

int runCommand(const RunArgs& a, const LevelRegistry& levels, std::ostream& out, std::ostream& err) {
  double castle = 0, plinth = 0;
  std::optional<std::uint64_t> seed;
  std::optional<double> until;
  if (!levelOption(a.castleOpt, a.castle, castle, err) || !levelOption(a.plinthOpt, a.plinth, plinth, err))
    return 2;
  if (a.seedOpt->count() &&
      !(seed = optionValue("--seed", a.seed, sim::parseWhole, sim::notAWholeNumber, err)))
    return 2;
  if (a.untilOpt->count() && !(until = optionValue("--until", a.until, sim::parseTime, sim::notATime, err)))
    return 2;
  const LevelEntry* entry = findLevel(levels, a.level, err);
  if (!entry) return 2;
  sim::Scenario scenario;
  if (a.scenarioOpt->count()) {
    try {
      scenario = sim::loadScenario(a.scenario);
    } catch (const sim::ScenarioError& e) {
      err << e.what() << '\n';
      return 2;
    }
  }
  sim::BattleOptions options = scenario.options;
  if (a.castleOpt->count()) options.host.castleLevel = castle;
  if (a.plinthOpt->count()) options.host.plinthLevel = plinth;
  if (seed) options.seed = *seed;
  if (until) options.end = *until;

  // The trace is written as it is made, so a long run's memory does not grow with it.
  sim::TextSink text(out);
  sim::JsonLinesSink json(out);
  options.traceSink = a.json ? static_cast<sim::TraceSink*>(&json) : &text;

  std::unique_ptr<sim::Battle> battle;
  int code = 0;
  try {
    battle = std::make_unique<sim::Battle>(entry->make, options);
    sim::schedule(*battle, scenario);
    battle->deploy();
    battle->run();
  } catch (const std::exception& e) {
    err << "battlescript: the run crashed: " << e.what() << '\n';
    code = 1;
  } catch (...) {
    err << "battlescript: the run crashed\n";
    code = 1;
  }
  out.flush();
  if (battle && battle->runawayStopped()) {
    err << "battlescript: the run was stopped by the runaway guard\n";
    code = 1;
  }
  return code;
}

int previewCommand(const std::string& name, const sim::SimSettings& settings, const LevelRegistry& levels,
                   std::ostream& out, std::ostream& err) {
  const LevelEntry* entry = findLevel(levels, name, err);
  if (!entry) return 2;
  sim::Trace trace;
  std::vector<sim::SpawnRequest> requests;
  try {
    requests = sim::preview(entry->make, settings, &trace);
  } catch (const std::exception& e) {
    err << "battlescript: the preview crashed: " << e.what() << '\n';
    return 1;
  } catch (...) {
    err << "battlescript: the preview crashed\n";
    return 1;
  }
  if (requests.empty()) {
    out << "(no spawn requests)\n";
  } else {
    std::size_t width = 5;
    for (const auto& r : requests) width = std::max(width, r.spawnId.size());
    padTo(out, "GROUP", width + 2);
    out << "LEVEL  RESPAWN\n";
    for (const auto& r : requests) {
      padTo(out, r.spawnId, width + 2);
      padTo(out, sim::traceValue(Value(r.level)), 7);
      out << (r.respawn ? "true" : "false") << '\n';
    }
  }
  for (const sim::TraceEntry& e : trace.entries())
    if (e.kind == sim::TraceEntry::Kind::Error) out << e.text << '\n';
  return 0;
}

int listCommand(const std::string& kind, bool filtered, const LevelRegistry& levels, std::ostream& out,
                std::ostream& err) {
  std::vector<const LevelEntry*> shown;
  std::set<std::string> kinds;
  for (const LevelEntry& e : levels.all()) {
    kinds.insert(e.kind);
    if (!filtered || e.kind == kind) shown.push_back(&e);
  }
  if (filtered && shown.empty()) {
    err << "battlescript: no level of kind '" << kind << "'";
    if (!kinds.empty()) {
      err << "; the kinds are:";
      for (const std::string& k : kinds) err << ' ' << k;
    }
    err << '\n';
    return 2;
  }
  std::size_t nameWidth = 0, kindWidth = 0;
  for (const LevelEntry* e : shown) {
    nameWidth = std::max(nameWidth, e->name.size());
    kindWidth = std::max(kindWidth, e->kind.size());
  }
  for (const LevelEntry* e : shown) {
    padTo(out, e->name, nameWidth + 2);
    padTo(out, e->kind, kindWidth + 2);
    out << LevelRegistry::location(*e) << '\n';
  }
  return 0;
}

// ---- sequence-break play --------------------------------------------------------------------------

// Script errors that random play raises on purpose and that are no fault: what a level does, as its
// battle is written, when the player does what the battle never expects. `level` and `message` are
// patterns (`*` matches anything).
struct ExpectedError {
  const char* level;
  const char* message;
  const char* reason;
};
constexpr std::array<ExpectedError, 1> kExpectedErrors{{
    // Not how the battle is described: a fault of the level, raised under automatic play as well, and
    // listed only until the level is mended (it ends onLevelStart after everything else it does).
    {"Void_1", "! error in onLevelStart: AddTimer requires a function to be passed",
     "onLevelStart schedules spawnSecondWave, which the level never defines"},
}};

bool expectedError(const std::string& level, const std::string& text) {
  for (const ExpectedError& e : kExpectedErrors)
    if (sim::matchPattern(e.level, level) && sim::matchPattern(e.message, text)) return true;
  return false;
}

// What one random run left: its script errors and how much it traced. A run that traces more than
// kBound entries has run away in all but name (each moment is bounded by the runaway guard, but not the
// run); it is stopped at the next second of script time and counted as a failure.
class FuzzSink final : public sim::TraceSink {
 public:
  static constexpr std::size_t kBound = 2000000;
  void write(const sim::TraceEntry& e, const sim::TraceParts*) override {
    if (++entries_ > kBound) exceeded = true;
    if (e.kind == sim::TraceEntry::Kind::Error && errors.size() < 16) errors.push_back(e.text);
  }
  std::vector<std::string> errors;
  bool exceeded = false;

 private:
  std::size_t entries_ = 0;
};

// The run in progress, for the sanitizers' last words: a report ends the process, and the line names
// the level and seed that replay it.
char gCurrentRun[512] = "";
void setCurrentRun(const std::string& s) { std::snprintf(gCurrentRun, sizeof gCurrentRun, "%s", s.c_str()); }
#if defined(BS_SANITIZER_HOOKS)
void sayCurrentRun() {
  const std::string line = std::string("battlescript: the sanitizer stopped ") + gCurrentRun + "\n";
  [[maybe_unused]] auto n = write(2, line.data(), line.size());
}
#endif

std::string fileWord(const std::string& level) {
  std::string out;
  for (char c : level) out += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
  return out;
}

struct FuzzArgs {
  std::uint64_t runs = 0, firstSeed = 1;
  std::string saveDir;
};

int fuzzCommand(const std::vector<const LevelEntry*>& todo, const FuzzArgs& a, std::ostream& out,
                std::ostream& err, bool progress) {
#if defined(BS_SANITIZER_HOOKS)
  __sanitizer_set_death_callback(sayCurrentRun);
#endif
  std::uint64_t runs = 0, failed = 0, crashed = 0, runaway = 0, withErrors = 0, bounded = 0, expected = 0;
  for (std::size_t i = 0; i < todo.size(); ++i) {
    const LevelEntry& e = *todo[i];
    if (progress) err << "\r[" << i + 1 << '/' << todo.size() << "] " << e.name << "\x1b[K" << std::flush;
    sim::LevelSurvey survey;
    try {
      setCurrentRun(e.name + " (its survey under automatic play)");
      survey = sim::survey(e.make);
    } catch (const std::exception& ex) {
      out << e.name << ": the survey crashed: " << ex.what() << '\n';
      ++crashed;
      ++failed;
      continue;
    }
    for (std::uint64_t k = 0; k < a.runs; ++k) {
      const std::uint64_t seed = a.firstSeed + k;
      const std::string name = e.name + " seed " + std::to_string(seed);
      setCurrentRun(name + " (battlescript check --fuzz 1 --seed " + std::to_string(seed) + " " + e.name +
                    ")");
      ++runs;
      const std::string text = sim::randomScenario(survey, seed);
      std::string failure;
      FuzzSink sink;
      try {
        const sim::Scenario scenario = sim::parseScenario(text, name);
        sim::BattleOptions options = scenario.options;
        options.traceSink = &sink;
        sim::Battle battle(e.make, options);
        sim::schedule(battle, scenario);
        battle.deploy();
        // In steps of a second, so a run past the trace bound stops; the steps change nothing the
        // run does.
        for (double t = 1; !battle.over() && !battle.ended() && !sink.exceeded; t += 1) battle.runUntil(t);
        if (battle.runawayStopped()) {
          ++runaway;
          failure = "stopped by the runaway guard";
        } else if (sink.exceeded) {
          ++bounded;
          failure = "more than " + std::to_string(FuzzSink::kBound) + " trace entries";
        }
      } catch (const sim::ScenarioError& ex) {
        ++crashed;
        failure = std::string("made a bad scenario: ") + ex.what();
      } catch (const std::exception& ex) {
        ++crashed;
        failure = std::string("crashed: ") + ex.what();
      } catch (...) {
        ++crashed;
        failure = "crashed";
      }
      bool unexpected = false;
      for (const std::string& error : sink.errors) {
        if (expectedError(e.name, error)) {
          ++expected;
          continue;
        }
        if (!unexpected && failure.empty()) failure = "script error: " + error;
        unexpected = true;
      }
      withErrors += unexpected;
      if (failure.empty()) continue;
      ++failed;
      out << name << ": " << failure;
      if (!a.saveDir.empty()) {
        const std::string path = a.saveDir + "/" + fileWord(e.name) + "-" + std::to_string(seed) + ".scn";
        std::ofstream file(path, std::ios::binary);
        file << text;
        out << (file ? " (scenario: " + path + ")" : " (cannot write " + path + ")");
      }
      out << '\n';
    }
  }
  if (progress) err << "\r\x1b[K" << std::flush;
  out << runs << " random runs on " << counted(static_cast<int>(todo.size()), "level", "levels") << ": "
      << failed << " failed (" << crashed << " crashed, " << runaway << " stopped by the runaway guard, "
      << withErrors << " with unexpected script errors, " << bounded << " past the trace bound); " << expected
      << " expected script errors\n";
  return failed ? 1 : 0;
}

// Keeps nothing: `check` reads only the counts, so its memory stays small whatever a level traces.
class CountOnly final : public sim::TraceSink {
 public:
  void write(const sim::TraceEntry&, const sim::TraceParts*) override {}
};

int checkCommand(const std::vector<std::string>& names, const FuzzArgs* fuzz, const LevelRegistry& levels,
                 std::ostream& out, std::ostream& err, bool progress) {
  std::vector<const LevelEntry*> todo;
  if (names.empty()) {
    for (const LevelEntry& e : levels.all()) todo.push_back(&e);
  } else {
    for (const std::string& n : names) {
      const LevelEntry* e = findLevel(levels, n, err);
      if (!e) return 2;
      todo.push_back(e);
    }
  }
  if (fuzz) return fuzzCommand(todo, *fuzz, out, err, progress);
  int victories = 0, defeats = 0, undecided = 0, withErrors = 0, crashed = 0, runaway = 0;
  for (std::size_t i = 0; i < todo.size(); ++i) {
    const LevelEntry& e = *todo[i];
    if (progress) err << "\r[" << i + 1 << '/' << todo.size() << "] " << e.name << "\x1b[K" << std::flush;
    std::string line = e.name + ": ";
    try {
      CountOnly sink;
      sim::BattleOptions options = sim::Scenario::defaultOptions();
      options.traceSink = &sink;
      sim::Battle battle(e.make, options);
      battle.deploy();
      battle.run();
      const int errors = battle.scriptErrors();
      const auto& o = battle.outcome();
      if (!o)
        ++undecided;
      else if (o->kind == sim::Outcome::Kind::Defeat)
        ++defeats;
      else
        ++victories;
      withErrors += errors > 0;
      line += outcomeText(o) + " at " + seconds(battle.now()) + ", " +
              counted(errors, "script error", "script errors");
      if (battle.runawayStopped()) {
        ++runaway;
        line += ", stopped by the runaway guard";
      }
    } catch (const std::exception& ex) {
      ++crashed;
      line += std::string("crashed: ") + ex.what();
    } catch (...) {
      ++crashed;
      line += "crashed";
    }
    out << line << '\n';
  }
  if (progress) err << "\r\x1b[K" << std::flush;
  out << counted(static_cast<int>(todo.size()), "level", "levels") << ": "
      << counted(victories, "victory", "victories") << ", " << counted(defeats, "defeat", "defeats") << ", "
      << undecided << " without outcome; " << withErrors << " with script errors; " << crashed << " crashed; "
      << runaway << " stopped by the runaway guard\n";
  return crashed || runaway ? 1 : 0;
}

}  // namespace

int runBattlescript(int argc, const char* const* argv, const LevelRegistry& levels, std::ostream& out,
                    std::ostream& err, bool progress) {
  CLI::App app("Plays battle scripts on the simulated battle host.", "battlescript");
  app.require_subcommand(1);

  RunArgs run;
  CLI::App* runCmd = app.add_subcommand("run", "Play a battle and print its trace");
  runCmd->add_option("LEVEL", run.level, "Level name or script location")->required();
  run.scenarioOpt = runCmd->add_option("--scenario", run.scenario, "Scenario file");
  run.castleOpt = runCmd->add_option("--castle", run.castle, "Castle level (overrides the scenario)");
  run.plinthOpt = runCmd->add_option("--plinth", run.plinth, "Plinth level (overrides the scenario)");
  run.seedOpt = runCmd->add_option("--seed", run.seed, "Random seed, 0 to 2^64-1 (overrides the scenario)");
  run.untilOpt = runCmd->add_option("--until", run.until,
                                    "Stop at this script time, 0 to 86400 s (overrides the scenario's end)");
  runCmd->add_flag("--json", run.json, "Write the trace as JSON Lines");

  std::string previewLevel, previewCastle, previewPlinth;
  CLI::App* previewCmd =
      app.add_subcommand("preview", "List the spawn requests of the plinth inspector's preview");
  previewCmd->add_option("LEVEL", previewLevel, "Level name or script location")->required();
  CLI::Option* pCastle = previewCmd->add_option("--castle", previewCastle, "Castle level");
  CLI::Option* pPlinth = previewCmd->add_option("--plinth", previewPlinth, "Plinth level");

  std::string kind;
  CLI::App* listCmd = app.add_subcommand("list", "List the registered levels");
  CLI::Option* kindOpt = listCmd->add_option("--kind", kind, "Only levels of this kind");

  std::vector<std::string> checkLevels;
  std::string fuzzRuns, fuzzSeed;
  FuzzArgs fuzz;
  CLI::App* checkCmd = app.add_subcommand("check", "Play levels under automatic play and sum up");
  checkCmd->add_option("LEVEL", checkLevels, "Levels to check (all by default)");
  CLI::Option* fuzzOpt =
      checkCmd->add_option("--fuzz", fuzzRuns, "Play each level under N random scenarios instead");
  CLI::Option* fuzzSeedOpt =
      checkCmd->add_option("--seed", fuzzSeed, "The first random scenario's seed (default 1)")
          ->needs(fuzzOpt);
  checkCmd
      ->add_option("--save", fuzz.saveDir, "Write the scenarios of failed random runs into this directory")
      ->needs(fuzzOpt);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, out, err);
    return code == 0 ? 0 : 2;
  }

  if (runCmd->parsed()) return runCommand(run, levels, out, err);
  if (previewCmd->parsed()) {
    sim::SimSettings settings;
    if (!levelOption(pCastle, previewCastle, settings.castleLevel, err) ||
        !levelOption(pPlinth, previewPlinth, settings.plinthLevel, err))
      return 2;
    return previewCommand(previewLevel, settings, levels, out, err);
  }
  if (listCmd->parsed()) return listCommand(kind, kindOpt->count() > 0, levels, out, err);
  if (fuzzOpt->count()) {
    auto runs = optionValue("--fuzz", fuzzRuns, sim::parseWhole, sim::notAWholeNumber, err);
    if (!runs) return 2;
    fuzz.runs = *runs;
    if (fuzzSeedOpt->count()) {
      auto seed = optionValue("--seed", fuzzSeed, sim::parseWhole, sim::notAWholeNumber, err);
      if (!seed) return 2;
      fuzz.firstSeed = *seed;
    }
  }
  return checkCommand(checkLevels, fuzzOpt->count() ? &fuzz : nullptr, levels, out, err, progress);
}

}  // namespace bs
