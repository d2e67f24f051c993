// Drives one battle on the simulated host: builds the script state, runs the deploy phase, Fight and
// the battle phase, moves the clock from one due moment to the next, delivers the events that host
// operations cause after each call into the script state, and applies the host's outcome rules.
//
// Tests call the player and engine actions directly (each acts at the current time); scenarios and
// automatic play schedule them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scripting/registry.hpp"
#include "scripting/script_state.hpp"
#include "sim/sim_host.hpp"

namespace bs::sim {

struct BattleOptions {
  // The latest end a run may be given: a day of script time, far beyond any battle. Scenarios and the
  // runner refuse later ones (and NaN and the infinities), so every run is bounded and its clock still
  // moves by the smallest step any level uses.
  static constexpr double kMaxEnd = 86400;

  SimSettings host;
  std::uint64_t seed = RandomSource::kDefaultSeed;
  std::int64_t wallclock = 1700000000;
  // Automatic play: the intro ends, Fight is pressed, defenders die one by one, attackers walk into
  // the areas that have callbacks (see Battle::autoPlay).
  bool autoPlay = false;
  double end = 1800;
  Outcome::Kind timeoutOutcome = Outcome::Kind::Defeat;
  // Where the trace goes: kept in memory (nullptr), or written to the sink as it is made.
  TraceSink* traceSink = nullptr;
};

class Battle {
 public:
  // The level by name (or script location) from `levels`, which is read only while the battle is
  // built; throws std::invalid_argument for an unknown name.
  Battle(const LevelRegistry& levels, std::string_view level, BattleOptions options = {});
  // A level of the game by name, from bs::gameLevels(): a program that plays one links bs::levels,
  // which this library does not need for levels of an engine's own.
  explicit Battle(std::string_view level, BattleOptions options = {})
      : Battle(gameLevels(), level, std::move(options)) {}
  Battle(const LevelFactory& makeLevel, BattleOptions options = {});
  ~Battle();

  // ---- phases ----
  void deploy();  // the map's [START] groups, QueueAssets, onDeployStart
  bool fight();   // refused (noted in the trace) unless deploying with the Fight button enabled

  // ---- player and engine actions, at the current time ----
  // An action on a unit that is dead or not of this battle does nothing but leave a note.
  void cameraFinished(const std::string& name);
  void kill(UnitHandle unit);
  void enter(const std::string& area, UnitHandle unit);
  void leave(const std::string& area, UnitHandle unit);
  void select(UnitHandle unit);
  void deselect();
  void multiselect();
  void order(UnitHandle unit, const std::string& orderType);
  void cast(const std::string& spell, double level);
  void collect(const std::string& spell, double level);
  void drop(const std::string& id);
  void talkEnd();
  void boxClose();
  void movieEnd(const std::string& path);
  void skip();
  void reinforce();
  void key(const std::string& k);
  void health(UnitHandle unit, double percent);
  void engaged(UnitHandle unit);
  void cinematicEnd();

  // ---- time ----
  // Runs everything due up to `t` (timers, host work, scheduled actions, the battle clock), but never
  // past the end time: reaching it ends the run with a note, and nothing runs after.
  void runUntil(double t);
  void advance(double seconds) { runUntil(now() + seconds); }
  // Runs until the battle is over or the end time.
  void run();
  bool ended() const { return ended_; }
  void at(double t, std::function<void()> action);

  // ---- reading ----
  double now() const { return host_->now(); }
  SimHost& host() { return *host_; }
  ScriptState& state() { return *state_; }
  const Trace& trace() const { return host_->trace(); }
  std::size_t mark() const { return host_->trace().mark(); }
  const std::optional<Outcome>& outcome() const { return host_->outcome(); }
  bool over() const { return host_->stopped(); }
  std::vector<UnitHandle> attackers() const { return host_->living(0); }
  std::vector<UnitHandle> defenders() const { return host_->living(1); }
  std::vector<UnitHandle> units(const std::string& groupPattern) const;
  bool runawayStopped() const { return runaway_; }
  int scriptErrors() const;

  // Calls a handler by name as the host does: traced, then the events it caused, then the rules.
  void dispatch(const std::string& handler, std::vector<Value> args = {});

 private:
  void init(const LevelRegistry* levels, std::string_view level, const LevelFactory* make);
  // "# kill unit#3: the unit is dead": an action that did nothing, as a scenario line writes it.
  void nothingDone(const std::string& action, const char* why);
  void call(const PendingEvent& e);
  void settle();
  void applyRules();
  void autoAfterSettle();
  void scheduleAutoKill(double t);
  void scheduleAutoEntry(const std::string& area, double t);
  bool stoppedOrEnded() const { return host_->stopped() || ended_; }

  BattleOptions options_;
  std::unique_ptr<SimHost> host_;
  std::unique_ptr<ScriptState> state_;
  bool sideHadUnits_[2] = {false, false};
  bool introDone_ = false;
  bool fightScheduled_ = false;
  bool ended_ = false;
  bool runaway_ = false;
  bool settling_ = false;
  struct WatchedArea {
    std::string area;
    Function enter, leave;  // the callbacks last seen
  };
  std::vector<WatchedArea> watchedAreas_;
  std::vector<std::string> areasAwaitingArmy_;  // automatic walk-ins due before the army was placed
  double momentTime_ = -1;
  int momentCalls_ = 0;
};

// The plinth inspector's preview: a fresh state (library, then level), then createStartingTroops(true);
// the spawn requests it made, one per matching group (a pattern that matches none is listed as asked).
std::vector<SpawnRequest> preview(const LevelRegistry& levels, std::string_view level,
                                  const SimSettings& settings, Trace* trace = nullptr);
std::vector<SpawnRequest> preview(const LevelFactory& makeLevel, const SimSettings& settings,
                                  Trace* trace = nullptr);
// A level of the game by name, from bs::gameLevels() (which bs::levels brings).
inline std::vector<SpawnRequest> preview(std::string_view level, const SimSettings& settings,
                                         Trace* trace = nullptr) {
  return preview(gameLevels(), level, settings, trace);
}

}  // namespace bs::sim
