#include "app/fuzz.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "app/output.hpp"
#include "app/words.hpp"
#include "sim/battle.hpp"
#include "sim/printable.hpp"
#include "sim/scenario.hpp"

// Under AddressSanitizer (and UndefinedBehaviorSanitizer beside it) a report ends the process; the
// hook then names the random run that made it.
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

// Counts the entries and keeps the first script errors of one run.
class FuzzSink final : public sim::TraceSink {
 public:
  void write(const sim::TraceEntry& e, const sim::TraceParts*) override {
    if (++entries_ > kFuzzTraceBound) exceeded = true;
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
void setCurrentRun(const std::string& s) {
  std::snprintf(gCurrentRun, sizeof gCurrentRun, "%s", sim::printable(s).c_str());
}
#if defined(BS_SANITIZER_HOOKS)
void sayCurrentRun() {
  const std::string line = std::string("battlescript: the sanitizer stopped ") + gCurrentRun + "\n";
  [[maybe_unused]] auto n = write(2, line.data(), line.size());
}
#endif

// The level's name as a file name: characters other than letters, digits, `_` and `-` become `_`.
std::string fileWord(const std::string& level) {
  std::string out;
  for (char c : level) out += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
  return out;
}

// Writes `text` into the file at `path`, made or emptied first. 0 when it is all written, else the
// system's reason (an errno value) for the first step that failed. The file is closed before it is
// judged: what the system took in only when it was flushed (a full disk, a file-size limit) fails
// there.
int writeFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return errno;
  int error = 0;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) error = errno != 0 ? errno : EIO;
  errno = 0;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

}  // namespace

FuzzRun playRandomRun(const LevelEntry& level, const sim::LevelSurvey& survey, std::uint64_t seed) {
  FuzzRun run;
  run.seed = seed;
  run.scenario = sim::randomScenario(survey, seed);
  const std::string name = level.name + " seed " + std::to_string(seed);
  FuzzSink sink;
  try {
    const sim::Scenario scenario = sim::parseScenario(run.scenario, name);
    sim::BattleOptions options = scenario.options;
    options.traceSink = &sink;
    sim::Battle battle(level.make, options);
    sim::schedule(battle, scenario);
    battle.deploy();
    // In steps of a second, so a run past the trace bound stops; the steps change nothing the run does.
    for (double t = 1; !battle.over() && !battle.ended() && !sink.exceeded; t += 1) battle.runUntil(t);
    if (battle.runawayStopped()) {
      run.runaway = true;
      run.failure = "stopped by the runaway guard";
    } else if (sink.exceeded) {
      run.pastBound = true;
      run.failure = "more than " + std::to_string(kFuzzTraceBound) + " trace entries";
    }
  } catch (const sim::ScenarioError& ex) {
    run.crashed = true;
    run.failure = "made a bad scenario: " + ex.text();
  } catch (const std::exception& ex) {
    run.crashed = true;
    run.failure = std::string("crashed: ") + ex.what();
  } catch (...) {
    run.crashed = true;
    run.failure = "crashed";
  }
  if (!sink.errors.empty()) {
    run.scriptError = true;
    if (run.failure.empty()) run.failure = "script error: " + sink.errors.front();
  }
  return run;
}

int fuzzCommand(const std::vector<const LevelEntry*>& todo, const FuzzArgs& a, std::ostream& out,
                std::ostream& err, bool progress) {
#if defined(BS_SANITIZER_HOOKS)
  __sanitizer_set_death_callback(sayCurrentRun);
#endif
  std::uint64_t runs = 0, failed = 0, crashed = 0, runaway = 0, withErrors = 0, bounded = 0;
  Progress shown(out, err, progress, todo.size());
  // Stops at the first level after standard output failed: nobody would see the rest.
  for (std::size_t i = 0; i < todo.size() && out; ++i) {
    const LevelEntry& e = *todo[i];
    shown.show(i, e.name);
    sim::LevelSurvey survey;
    try {
      setCurrentRun(e.name + " (its survey under automatic play)");
      survey = sim::survey(e.make);
    } catch (const std::exception& ex) {
      shown.line(e.name + ": the survey crashed: " + ex.what());
      ++crashed;
      ++failed;
      continue;
    }
    // Stops before the next run once standard output failed, and so writes no more --save files.
    for (std::uint64_t k = 0; k < a.runs && out; ++k) {
      const std::uint64_t seed = a.firstSeed + k;  // the command line makes sure it does not wrap
      setCurrentRun(e.name + " seed " + std::to_string(seed) + " (battlescript check --fuzz 1 --seed " +
                    std::to_string(seed) + " " + e.name + ")");
      ++runs;
      const FuzzRun run = playRandomRun(e, survey, seed);
      crashed += run.crashed;
      runaway += run.runaway;
      bounded += run.pastBound;
      withErrors += run.scriptError;
      if (!run.failed()) continue;
      ++failed;
      std::string line = e.name + " seed " + std::to_string(seed) + ": " + run.failure;
      if (!a.saveDir.empty()) {
        const std::string path = a.saveDir + "/" + fileWord(e.name) + "-" + std::to_string(seed) + ".scn";
        const int error = writeFile(path, run.scenario);
        line += error == 0 ? " (scenario: " + path + ")"
                           : " (cannot write " + path + ": " + std::strerror(error) + ")";
      }
      shown.line(line);
    }
  }
  shown.done();
  out << counted(runs, "random run", "random runs") << " on " << counted(todo.size(), "level", "levels")
      << ": " << failed << " failed (" << crashed << " crashed, " << runaway
      << " stopped by the runaway guard, " << withErrors << " with script errors, " << bounded
      << " past the trace bound)\n";
  return failed ? 1 : 0;
}

}  // namespace bs
