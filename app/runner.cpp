#include "app/runner.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

#include "app/fuzz.hpp"
#include "app/output.hpp"
#include "app/words.hpp"
#include "sim/battle.hpp"
#include "sim/printable.hpp"
#include "sim/scenario.hpp"

namespace bs {

namespace {

// Every refusal of the runner: one line on `err`, "battlescript: " and what was wrong; exit code 2.
int refuse(std::ostream& err, std::string_view message) {
  err << "battlescript: " << sim::printable(message) << '\n';
  return 2;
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
  if (!e) refuse(err, "unknown level " + sim::quotedWord(name));
  return e;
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
  if (!v) refuse(err, name + ": " + why(word));
  return v;
}

// A castle or plinth level given on the command line into `to`; false (with the reason) when bad.
bool levelOption(const CLI::Option* opt, const std::string& word, double& to, std::ostream& err) {
  if (!opt->count()) return true;
  auto v = optionValue(opt->get_name(), word, sim::parseLevelNumber, sim::notALevelNumber, err);
  if (v) to = *v;
  return v.has_value();
}

// Thrown at the first trace entry after standard output failed, to end the run there: nobody would
// see the rest. It is no std::exception, so no guard around a handler takes it for the handler's own
// failure, and only the runner catches it.
struct OutputFailed {};

// Passes the entries on to `sink` while `out` can be written; at the first entry after a write to it
// failed, ends the run by OutputFailed, and from then on drops the entries (anything written while the
// run is taken down goes nowhere, and throws no more).
class UntilOutputFails final : public sim::TraceSink {
 public:
  UntilOutputFails(sim::TraceSink& sink, const std::ostream& out) : sink_(sink), out_(out) {}
  void write(const sim::TraceEntry& entry, const sim::TraceParts* parts) override {
    if (failed_) return;
    if (!out_.good()) {
      failed_ = true;
      throw OutputFailed{};
    }
    sink_.write(entry, parts);
  }
  bool wantsParts() const override { return sink_.wantsParts(); }

 private:
  sim::TraceSink& sink_;
  const std::ostream& out_;
  bool failed_ = false;
};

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
    if (a.scenario.empty()) return refuse(err, "--scenario: '' is not a file name");
    try {
      scenario = sim::loadScenario(a.scenario, until);
    } catch (const sim::ScenarioError& e) {
      return refuse(err, e.text());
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
  UntilOutputFails sink(a.json ? static_cast<sim::TraceSink&>(json) : text, out);
  options.traceSink = &sink;

  std::unique_ptr<sim::Battle> battle;
  std::optional<std::string> crash;  // ": REASON", or "" for an exception that gives none
  try {
    battle = std::make_unique<sim::Battle>(entry->make, options);
    sim::schedule(*battle, scenario);
    battle->deploy();
    battle->run();
  } catch (const OutputFailed&) {
    // Said once all is written, as for any command (see finish).
  } catch (const std::exception& e) {
    crash = ": " + sim::printable(e.what());
  } catch (...) {
    crash = "";
  }
  // The trace first, then what ended it, so a screen that shows both streams shows them in order.
  out.flush();
  int code = 0;
  if (crash) {
    err << "battlescript: the run crashed" << *crash << '\n';
    code = 1;
  }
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
    err << "battlescript: the preview crashed: " << sim::printable(e.what()) << '\n';
    return 1;
  } catch (...) {
    err << "battlescript: the preview crashed\n";
    return 1;
  }
  if (requests.empty()) {
    out << "(no spawn requests)\n";
  } else {
    std::vector<std::string> groups;
    std::size_t width = 5;
    for (const auto& r : requests)
      width = std::max(width, groups.emplace_back(sim::printable(r.spawnId)).size());
    padTo(out, "GROUP", width + 2);
    out << "LEVEL  RESPAWN\n";
    for (std::size_t i = 0; i < requests.size(); ++i) {
      padTo(out, groups[i], width + 2);
      padTo(out, sim::traceValue(Value(requests[i].level)), 7);
      out << (requests[i].respawn ? "true" : "false") << '\n';
    }
  }
  for (const sim::TraceEntry& e : trace.entries())
    if (e.kind == sim::TraceEntry::Kind::Error) out << sim::printable(e.text) << '\n';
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
    std::string why = "no level of kind " + sim::quotedWord(kind);
    if (!kinds.empty()) {
      why += "; the kinds are:";
      for (const std::string& k : kinds) why += " " + k;
    }
    return refuse(err, why);
  }
  struct Row {
    std::string name, kind, location;
  };
  std::vector<Row> rows;
  std::size_t nameWidth = 0, kindWidth = 0;
  for (const LevelEntry* e : shown) {
    const Row& row = rows.emplace_back(
        Row{sim::printable(e->name), sim::printable(e->kind), sim::printable(LevelRegistry::location(*e))});
    nameWidth = std::max(nameWidth, row.name.size());
    kindWidth = std::max(kindWidth, row.kind.size());
  }
  for (const Row& row : rows) {
    padTo(out, row.name, nameWidth + 2);
    padTo(out, row.kind, kindWidth + 2);
    out << row.location << '\n';
  }
  return 0;
}

// The directory of --save, checked before any run, so a failed run's scenario is never lost. The
// reasons are the system's own (stat's and access's), so `FILE/` is "Not a directory" as `FILE` is.
bool saveDirWritable(const std::string& dir, std::ostream& err) {
  int error = 0;
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0)
    error = errno;
  else if (!S_ISDIR(st.st_mode))
    error = ENOTDIR;
  else if (access(dir.c_str(), W_OK | X_OK) != 0)
    error = errno;
  if (error) refuse(err, "--save: " + sim::quotedWord(dir) + ": " + std::strerror(error));
  return error == 0;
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
  Progress shown(out, err, progress, todo.size());
  // Stops at the first level after standard output failed: nobody would see the rest.
  for (std::size_t i = 0; i < todo.size() && out; ++i) {
    const LevelEntry& e = *todo[i];
    shown.show(i, e.name);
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
      line += outcomeText(o) + " at " + sim::traceTime(battle.now()) + ", " +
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
    shown.line(line);
  }
  shown.done();
  out << counted(todo.size(), "level", "levels") << ": " << counted(victories, "victory", "victories") << ", "
      << counted(defeats, "defeat", "defeats") << ", " << undecided << " without outcome; " << withErrors
      << " with script errors; " << crashed << " crashed; " << runaway << " stopped by the runaway guard\n";
  return crashed || runaway || withErrors ? 1 : 0;
}

int command(int argc, const char* const* argv, const LevelRegistry& levels, std::ostream& out,
            std::ostream& err, bool progress) {
  CLI::App app("Plays battle scripts on the simulated battle host.", "battlescript");
  app.require_subcommand(1);
  app.set_help_flag("-h,--help", "Print this help message and exit");

  RunArgs run;
  CLI::App* runCmd = app.add_subcommand("run", "Play a battle and print its trace");
  runCmd->add_option("LEVEL", run.level, "Level name or script location")->required()->type_name("LEVEL");
  run.scenarioOpt = runCmd->add_option("--scenario", run.scenario, "Scenario file")->type_name("FILE");
  run.castleOpt =
      runCmd->add_option("--castle", run.castle, "Castle level (overrides the scenario)")->type_name("N");
  run.plinthOpt =
      runCmd->add_option("--plinth", run.plinth, "Plinth level (overrides the scenario)")->type_name("N");
  run.seedOpt = runCmd->add_option("--seed", run.seed, "Random seed, 0 to 2^64-1 (overrides the scenario)")
                    ->type_name("N");
  run.untilOpt = runCmd
                     ->add_option("--until", run.until,
                                  "Stop at this script time, 0 to 86400 s (overrides the scenario's end)")
                     ->type_name("T");
  runCmd->add_flag("--json", run.json, "Write the trace as JSON Lines");

  std::string previewLevel, previewCastle, previewPlinth;
  CLI::App* previewCmd =
      app.add_subcommand("preview", "List the spawn requests of the plinth inspector's preview");
  previewCmd->add_option("LEVEL", previewLevel, "Level name or script location")
      ->required()
      ->type_name("LEVEL");
  CLI::Option* pCastle = previewCmd->add_option("--castle", previewCastle, "Castle level")->type_name("N");
  CLI::Option* pPlinth = previewCmd->add_option("--plinth", previewPlinth, "Plinth level")->type_name("N");

  std::string kind;
  CLI::App* listCmd = app.add_subcommand("list", "List the registered levels");
  CLI::Option* kindOpt = listCmd->add_option("--kind", kind, "Only levels of this kind")->type_name("KIND");

  std::vector<std::string> checkLevels;
  std::string fuzzRuns, fuzzSeed;
  FuzzArgs fuzz;
  CLI::App* checkCmd = app.add_subcommand("check", "Play levels under automatic play and sum up");
  checkCmd->add_option("LEVEL", checkLevels, "Levels to check (all by default)")->type_name("LEVEL");
  CLI::Option* fuzzOpt =
      checkCmd->add_option("--fuzz", fuzzRuns, "Play each level under N random scenarios instead")
          ->type_name("N");
  CLI::Option* fuzzSeedOpt =
      checkCmd->add_option("--seed", fuzzSeed, "The first random scenario's seed (default 1)")
          ->type_name("S")
          ->needs(fuzzOpt);
  CLI::Option* saveOpt = checkCmd
                             ->add_option("--save", fuzz.saveDir,
                                          "Write the scenarios of failed random runs into this directory")
                             ->type_name("DIR")
                             ->needs(fuzzOpt);

  // A first word that names no command is refused here, by name: the parser would only say that a
  // command is required.
  constexpr std::string_view kCommands[] = {"run", "preview", "list", "check"};
  if (argc < 2) return refuse(err, "a command is required: run, preview, list or check");
  const std::string_view first = argv[1];
  if (first != "-h" && first != "--help" &&
      std::find(std::begin(kCommands), std::end(kCommands), first) == std::end(kCommands))
    return refuse(err, (first.starts_with("-") ? "unknown option " : "unknown command ") +
                           sim::quotedWord(first) + "; the commands are run, preview, list and check");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    return refuse(err, std::string(first) + ": " + e.what());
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
    // The seeds run from S to S+N-1 and never wrap past 2^64-1.
    if (fuzz.runs > 0 && fuzz.firstSeed > std::numeric_limits<std::uint64_t>::max() - (fuzz.runs - 1))
      return refuse(err, "--seed: " + std::to_string(fuzz.firstSeed) + " with --fuzz " +
                             std::to_string(fuzz.runs) + " would run past the last seed, " +
                             std::to_string(std::numeric_limits<std::uint64_t>::max()) + " (2^64-1)");
    if (saveOpt->count() && !saveDirWritable(fuzz.saveDir, err)) return 2;
  }
  return checkCommand(checkLevels, fuzzOpt->count() ? &fuzz : nullptr, levels, out, err, progress);
}

// The command's exit code once all it wrote is out: a write to `out` that failed is one line on `err`
// and exit 1. A reader that closed the pipe early (EPIPE, where SIGPIPE is ignored) ends the runner
// quietly, as it would under SIGPIPE's default.
int finish(int code, std::ostream& out, std::ostream& err) {
  out.flush();
  const int error = writeError(out);
  if (error == 0) return code;
  if (error != EPIPE) err << "battlescript: standard output: " << std::strerror(error) << '\n';
  return 1;
}

}  // namespace

int runBattlescript(int argc, const char* const* argv, const LevelRegistry& levels, std::ostream& out,
                    std::ostream& err, bool progress) {
  return finish(command(argc, argv, levels, out, err, progress), out, err);
}

int runBattlescript(int argc, const char* const* argv, const LevelRegistry& (*levels)(), std::ostream& out,
                    std::ostream& err, bool progress) {
  const LevelRegistry* registry = nullptr;
  try {
    registry = &levels();
  } catch (const RegistryError& e) {
    return finish(refuse(err, e.what()), out, err);
  }
  return runBattlescript(argc, argv, *registry, out, err, progress);
}

}  // namespace bs
