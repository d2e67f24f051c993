#include "app/runner.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>
#include <set>

#include "sim/battle.hpp"
#include "sim/scenario.hpp"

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

// Keeps nothing: `check` reads only the counts, so its memory stays small whatever a level traces.
class CountOnly final : public sim::TraceSink {
 public:
  void write(const sim::TraceEntry&, const sim::TraceParts*) override {}
};

int checkCommand(const std::vector<std::string>& names, const LevelRegistry& levels, std::ostream& out,
                 std::ostream& err, bool progress) {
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
  CLI::App* checkCmd = app.add_subcommand("check", "Play levels under automatic play and sum up");
  checkCmd->add_option("LEVEL", checkLevels, "Levels to check (all by default)");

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
  return checkCommand(checkLevels, levels, out, err, progress);
}

}  // namespace bs
