#include "app/runner.hpp"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <ostream>
#include <set>

#include "app/fuzz.hpp"
#include "app/words.hpp"
#include "sim/battle.hpp"
#include "sim/scenario.hpp"

namespace bs {

namespace {

// A message's bytes as a terminal can show them: control characters, DEL and bytes that are not UTF-8
// become \xHH, so a word from the command line or a file can neither garble nor forge a line.
std::string printable(std::string_view s) {
  std::string out;
  const auto escape = [&](unsigned char c) {
    char buf[5];
    std::snprintf(buf, sizeof buf, "\\x%02X", c);
    out += buf;
  };
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // A UTF-8 sequence of a printable character passes whole: 2 to 4 bytes, no overlong form, no
    // surrogate, nothing past U+10FFFF, and no C1 control (U+0080 to U+009F).
    const std::size_t n = c >= 0xC2 && c <= 0xDF   ? 2
                          : c >= 0xE0 && c <= 0xEF ? 3
                          : c >= 0xF0 && c <= 0xF4 ? 4
                                                   : 0;
    bool whole = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; whole && k < n; ++k)
      whole = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (whole) {
      const auto c1 = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) || (c == 0xF0 && c1 < 0x90) ||
          (c == 0xF4 && c1 >= 0x90) || (c == 0xC2 && c1 < 0xA0))
        whole = false;
    }
    if (!whole) {
      escape(c);
      ++i;
      continue;
    }
    out.append(s.substr(i, n));
    i += n;
  }
  return out;
}

// Every refusal of the runner: one line on `err`, "battlescript: " and what was wrong; exit code 2.
int refuse(std::ostream& err, std::string_view message) {
  err << "battlescript: " << printable(message) << '\n';
  return 2;
}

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
      return refuse(err, e.what());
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
    err << "battlescript: the run crashed: " << printable(e.what()) << '\n';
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
    err << "battlescript: the preview crashed: " << printable(e.what()) << '\n';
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
    std::string why = "no level of kind " + sim::quotedWord(kind);
    if (!kinds.empty()) {
      why += "; the kinds are:";
      for (const std::string& k : kinds) why += " " + k;
    }
    return refuse(err, why);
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

// The directory of --save, checked before any run, so a failed run's scenario is never lost.
bool saveDirWritable(const std::string& dir, std::ostream& err) {
  int error = 0;
  std::error_code ec;
  if (dir.empty())
    error = ENOENT;
  else if (!std::filesystem::exists(dir, ec))
    error = ENOENT;
  else if (!std::filesystem::is_directory(dir, ec))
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
  out << counted(todo.size(), "level", "levels") << ": " << counted(victories, "victory", "victories") << ", "
      << counted(defeats, "defeat", "defeats") << ", " << undecided << " without outcome; " << withErrors
      << " with script errors; " << crashed << " crashed; " << runaway << " stopped by the runaway guard\n";
  return crashed || runaway ? 1 : 0;
}

}  // namespace

int runBattlescript(int argc, const char* const* argv, const LevelRegistry& levels, std::ostream& out,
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

}  // namespace bs
