/*
 * Plays one level's scripts against a simulated host, turning player actions and the passing of
 * time into calls of named script handlers. An action either dispatches a handler at once or
 * changes the host, and settle then delivers the events the host queued, raises the destroyed-side
 * events and applies the win and loss rules. runUntil moves the clock from one due moment to the
 * next, and automatic play puts its own actions on the same agenda. The host is built before the
 * script state, which runs on it. The preview functions need no Battle: they run one handler on a
 * temporary host and return its spawn requests.
 */
#include "sim/battle.hpp"

#include <algorithm>
#include <stdexcept>

#include "scripting/registry.hpp"

namespace bs::sim {

namespace {
// The trace line of one call, such as "> QueueAssets()" when there are no arguments; several are
// separated by ", ". The namer lets function arguments appear under the names the script state
// knows.
std::string eventText(const std::string& handler, const std::vector<Value>& args,
                      const FunctionNamer& namer) {
  std::string out = "> " + handler + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    appendTraceValue(out, args[i], &namer);
  }
  out += ")";
  return out;
}

// Why the engine does not act on `unit`, or nullptr when it does: on a unit of the battle that lives.
const char* whyNotActedOn(const SimHost& host, UnitHandle unit) {
  const SimHost::UnitRec* r = host.unit(unit);
  if (!r) return "no such unit";
  if (r->health <= 0) return "the unit is dead";
  return nullptr;
}

// The same for an event that reports the player's input about a unit: one naming no unit at all (which
// only a test's own call gives) is raised as given.
const char* whyNotReported(const SimHost& host, UnitHandle unit) {
  return unit.valid() ? whyNotActedOn(host, unit) : nullptr;
}

std::string unitText(UnitHandle unit) { return traceValue(Value(unit)); }

ScriptState::Options stateOptions(const BattleOptions& o) {
  ScriptState::Options s;
  s.seed = o.seed;
  // Captured by value, so the script's wall clock stands still for the whole run and does not
  // depend on how long these options or the Battle's live.
  const std::int64_t wall = o.wallclock;
  s.wallClock = [wall] { return wall; };
  return s;
}
}  // namespace

Battle::Battle(const LevelRegistry& levels, std::string_view level, BattleOptions options)
    : options_(std::move(options)) {
  init(&levels, level, nullptr);
}

Battle::Battle(const LevelFactory& makeLevel, BattleOptions options) : options_(std::move(options)) {
  init(nullptr, {}, &makeLevel);
}

Battle::~Battle() = default;

// Shared by both constructors: a non-null `make` builds the level from the factory, otherwise
// `levels` must be non-null and `level` is looked up there. The autoPlay defaults go in first,
// since the host is constructed from options_.host, and they replace only what the caller left
// unset.
void Battle::init(const LevelRegistry* levels, std::string_view level, const LevelFactory* make) {
  if (options_.autoPlay) {
    if (!options_.host.autoDismissSeconds) options_.host.autoDismissSeconds = 3;
    if (!options_.host.autoBoxCloseSeconds) options_.host.autoBoxCloseSeconds = 2;
  }
  host_ = std::make_unique<SimHost>(options_.host);
  host_->trace().streamTo(options_.traceSink);
  // Installed before the script state exists, and state_ stays null until ScriptState's
  // constructor has returned. A function traced while the level is being built is therefore shown
  // by its own name().
  host_->setFunctionNamer(
      [this](const Function& fn) { return state_ ? state_->nameOf(fn) : std::string(fn.name()); });
  if (make)
    state_ = std::make_unique<ScriptState>(*host_, *make, stateOptions(options_));
  else
    state_ = std::make_unique<ScriptState>(*host_, *levels, level, stateOptions(options_));
  host_->watchTimerCallbacks(state_->library());
}

int Battle::scriptErrors() const { return trace().errors(); }

std::vector<UnitHandle> Battle::units(const std::string& groupPattern) const {
  std::vector<UnitHandle> out;
  // The handles come from the living units, so the record lookup is dereferenced without a check.
  for (UnitHandle u : host_->living())
    if (matchPattern(groupPattern, host_->unit(u)->spawnId)) out.push_back(u);
  return out;
}

// ---- calls into the script state ------------------------------------------------------------------

void Battle::call(const PendingEvent& e) {
  if (runaway_) return;
  // Calls that keep arising at one moment without the clock moving (a callback re-arming itself with
  // no delay from an event, a chain of area entries) would hold the clock forever.
  if (now() != momentTime_) {
    momentTime_ = now();
    momentCalls_ = 0;
  }
  // The count starts again whenever the clock has moved, so only calls at one and the same time
  // add up. The call that reaches the limit still runs; the next one ends the run, and runaway_
  // then turns away whatever is called later.
  if (++momentCalls_ > SimHost::kRunawayLimit) {
    runaway_ = true;
    host_->stop("# runaway: more than 100000 calls into the scripts at one moment; run stopped");
    return;
  }
  Trace& trace = host_->trace();
  const bool timer = e.handler == "Tul_Timer";
  host_->beginCall(timer);
  const TraceParts parts{e.handler, e.args, nullptr, {}, &host_->functionNamer()};
  const TraceParts* withParts = trace.wantsParts() ? &parts : nullptr;
  try {
    // An event that carries its own function runs that function, with `handler` serving as its
    // label in the trace. Otherwise the handler is looked up by name, and a level that lacks it
    // still gets a trace line, marked "(no handler)".
    if (e.direct) {
      trace.add(now(), TraceEntry::Kind::Event, eventText(e.handler, e.args, host_->functionNamer()),
                withParts);
      state_->invoke(e.handler, e.direct, Args(e.args));
    } else {
      std::string text = eventText(e.handler, e.args, host_->functionNamer());
      if (!state_->defines(e.handler)) text += " (no handler)";
      trace.add(now(), TraceEntry::Kind::Event, std::move(text), withParts);
      // A timer call that an error ended after it ran a callback may have left timers due at its time
      // without a request for them: the host calls again for them.
      if (state_->call(e.handler, Args(e.args)) == ScriptState::CallResult::Failed && timer &&
          host_->timerCallbacksThisCall() != 0)
        host_->callTimersAgain();
    }
  } catch (const RunawayStop& r) {
    runaway_ = true;
    host_->stop("# " + r.message);
  }
  // Placed after the catch so that the timer mark set by beginCall is also taken back when a
  // runaway stop cut the call short.
  host_->beginCall(false);
}

// Runs the handler at once, ahead of events already queued, and only then drains the queue: with A
// pending, dispatching B runs B and then A. The empty third member of the event makes call look
// the handler up by name.
void Battle::dispatch(const std::string& handler, std::vector<Value> args) {
  if (stoppedOrEnded()) return;
  call({handler, std::move(args), {}});
  settle();
}

// Drains the host's queue, then looks for a side that has just lost its last unit, then applies
// the rules; any event delivered starts the round again. An action taken while this loop runs
// comes back here and returns at once, leaving its events to the outer loop, so that they are
// delivered in queue order and not nested.
void Battle::settle() {
  if (settling_) return;
  settling_ = true;
  for (;;) {
    if (stoppedOrEnded()) break;
    if (!host_->pending().empty()) {
      // Taken off the queue before the call, because the handler may queue further events while it
      // runs.
      PendingEvent e = std::move(host_->pending().front());
      host_->pending().pop_front();
      call(e);
      continue;
    }
    if (host_->phase() == Phase::Battle) {
      bool raised = false;
      for (int side = 0; side < 2; ++side) {
        const bool has = host_->anyLiving(side);
        // Only the change from some units to none raises the event, so a side that never had units
        // raises nothing, and one that is refilled can be destroyed again later. If both sides are
        // empty, side 0 is reported first; side 1 keeps its mark and is reported in a later round.
        if (sideHadUnits_[side] && !has) {
          sideHadUnits_[side] = false;
          call({side == 1 ? "onDefenderDestroyed" : "onAttackerDestroyed", {}, {}});
          raised = true;
          break;
        }
        sideHadUnits_[side] = has;
      }
      // The rules wait for a round without a destroyed event. A handler that brings in new units
      // on onAttackerDestroyed thus averts the defeat that applyRules would otherwise decide.
      if (raised) continue;
      applyRules();
    }
    break;
  }
  settling_ = false;
  if (options_.autoPlay && !stoppedOrEnded()) autoAfterSettle();
}

// Decides at most one outcome, and none once the scripts or the battle clock have set one. Side 0
// is examined first, so with both sides empty the result is a defeat; a victory also needs the
// host to call the battle winnable.
void Battle::applyRules() {
  if (host_->outcome() || stoppedOrEnded()) return;
  if (!host_->anyLiving(0)) {
    host_->decide(Outcome::Kind::Defeat, "rule");
    host_->afterRule();
    return;
  }
  if (host_->winnable() && !host_->anyLiving(1)) {
    host_->decide(Outcome::Kind::Victory, "rule");
    host_->afterRule();
  }
}

// ---- phases -----------------------------------------------------------------------------------------

void Battle::deploy() {
  if (host_->phase() != Phase::Setup) return;
  host_->setPhase(Phase::Deploy);
  host_->placeStartGroups();
  host_->pending().clear();  // the map's own placement raises no area entries before the scripts run
  dispatch("QueueAssets");
  dispatch("onDeployStart");
  if (options_.autoPlay) {
    host_->schedule(now() + 3, [this] {
      cameraFinished("CAMERA_INTRO*");
      // Set after the camera event, so the settling inside that dispatch cannot schedule Fight
      // yet; the call that follows looks at the button again with the intro over.
      introDone_ = true;
      autoAfterSettle();
    });
  }
}

bool Battle::fight() {
  if (stoppedOrEnded()) return false;
  if (host_->phase() != Phase::Deploy) {
    host_->trace().add(now(), TraceEntry::Kind::Note, "# Fight refused: not in the deploy phase");
    return false;
  }
  if (!host_->fightEnabled()) {
    host_->trace().add(now(), TraceEntry::Kind::Note, "# Fight refused: the Fight button is disabled");
    return false;
  }
  host_->trace().add(now(), TraceEntry::Kind::Note, "# Fight");
  host_->setPhase(Phase::Battle);
  host_->recreateUnitsForBattle();
  host_->placeArmy();
  // A deadline that is already set is kept; otherwise the clock counts from the press of Fight:
  // 120 seconds pressed at time 30 run out at 150.
  if (auto secs = host_->battleClockSeconds(); secs && !host_->battleClockDeadline())
    host_->battleClockDeadline() = now() + *secs;
  // Taken once the units stand and before onLevelStart, whose settling already compares against
  // these marks. A stale mark would report a side destroyed that had no units, or miss one that
  // did.
  sideHadUnits_[0] = host_->livingCount(0) > 0;
  sideHadUnits_[1] = host_->livingCount(1) > 0;
  dispatch("onLevelStart");
  if (options_.autoPlay) {
    host_->schedule(now() + 3, [this] { cameraFinished("BATTLE_START"); });
    scheduleAutoKill(now() + 2);
    // Areas whose walk-in fell due while no attacker stood on the field are walked into once the
    // army has had the same time to get there.
    std::vector<std::string> waiting = std::move(areasAwaitingArmy_);
    // A vector that has been moved from has no specified content, so it is emptied explicitly;
    // otherwise an area could be scheduled again.
    areasAwaitingArmy_.clear();
    for (const std::string& area : waiting) scheduleAutoEntry(area, now() + 10);
  }
  return true;
}

// ---- actions ----------------------------------------------------------------------------------------

void Battle::cameraFinished(const std::string& name) { dispatch("onCameraAnimationFinish", {Value(name)}); }

// Leaves a note in the trace for an action that could not be carried out. It neither calls the
// scripts nor settles, so a refused action leaves the battle as it was.
void Battle::nothingDone(const std::string& action, const char* why) {
  if (stoppedOrEnded()) return;
  host_->trace().add(now(), TraceEntry::Kind::Note, "# " + action + ": " + why);
}

void Battle::kill(UnitHandle unit) {
  if (const char* why = whyNotActedOn(*host_, unit)) return nothingDone("kill " + unitText(unit), why);
  // The host is changed directly and no handler is named here; settle delivers what the host
  // queued and notices if this was the side's last unit.
  host_->kill(unit);
  settle();
}

void Battle::enter(const std::string& area, UnitHandle unit) {
  if (const char* why = whyNotActedOn(*host_, unit))
    return nothingDone("enter " + area + " " + unitText(unit), why);
  host_->enterArea(area, unit);
  settle();
}

void Battle::leave(const std::string& area, UnitHandle unit) {
  if (const char* why = whyNotActedOn(*host_, unit))
    return nothingDone("leave " + area + " " + unitText(unit), why);
  host_->leaveArea(area, unit);
  settle();
}

void Battle::select(UnitHandle unit) {
  if (const char* why = whyNotReported(*host_, unit)) return nothingDone("select " + unitText(unit), why);
  dispatch("onUnitSelected", {Value(unit)});
}
void Battle::deselect() { dispatch("onUnitDeselected"); }
void Battle::multiselect() { dispatch("onMultiSelectStarted"); }
void Battle::order(UnitHandle unit, const std::string& orderType) {
  if (const char* why = whyNotReported(*host_, unit))
    return nothingDone("order " + unitText(unit) + " " + orderType, why);
  dispatch("onUnitOrderGiven", {Value(unit), Value(orderType)});
}
void Battle::cast(const std::string& spell, double level) {
  host_->recordCast(spell, level);  // the cast being reported already counts for GetSpellCast
  dispatch("onSpellCast", {Value(spell), Value(level)});
}
void Battle::collect(const std::string& spell, double level) {
  dispatch("onSpellCollected", {Value(spell), Value(level)});
}
void Battle::drop(const std::string& id) { dispatch("onBattleDropCollected", {Value(id)}); }
void Battle::talkEnd() {
  host_->closeDialogue();
  settle();
}
void Battle::boxClose() {
  host_->closeMessageBox();
  settle();
}
void Battle::movieEnd(const std::string& path) {
  host_->endMovie(path);
  settle();
}
void Battle::skip() {
  if (!host_->skipperEnabled()) {
    host_->trace().add(now(), TraceEntry::Kind::Note,
                       "# skip refused: the cutscene skip button is not shown");
    return;
  }
  dispatch("onCutsceneSkip");
}
void Battle::reinforce() {
  if (!host_->reinforcementsEnabled()) {
    host_->trace().add(now(), TraceEntry::Kind::Note,
                       "# reinforce refused: the reinforcements button is not shown");
    return;
  }
  dispatch("onScriptedReinforce");
}
void Battle::key(const std::string& k) { dispatch("onKeyDown", {Value(k)}); }
void Battle::health(UnitHandle unit, double percent) {
  if (const char* why = whyNotActedOn(*host_, unit))
    return nothingDone("health " + unitText(unit) + " " + traceValue(Value(percent)), why);
  // Percent becomes a fraction for the host, 50 giving 0.5, while the event carries the percent
  // itself. At zero or below no onHealthChanged is raised from here, and settle sees to the
  // consequences of the loss.
  host_->setHealth(unit, percent / 100.0);
  if (percent > 0) host_->raise("onHealthChanged", {Value(unit), Value(percent)});
  settle();
}
void Battle::engaged(UnitHandle unit) {
  if (const char* why = whyNotReported(*host_, unit)) return nothingDone("engaged " + unitText(unit), why);
  dispatch("onEngaged", {Value(unit)});
}
void Battle::cinematicEnd() { dispatch("onCinematicCameraEnd"); }

// ---- time -------------------------------------------------------------------------------------------

void Battle::at(double t, std::function<void()> action) { host_->schedule(t, std::move(action)); }

// Handles one due item per round and looks at the host afresh each time, since a handler may
// request timers, add to the agenda or set the battle clock. Ends when nothing is due up to the
// limit or the run has stopped.
void Battle::runUntil(double until) {
  // The end of the run is a hard limit: nothing runs past it, whatever a caller asks for.
  const double t = std::min(until, options_.end);
  while (!stoppedOrEnded()) {
    const auto& request = host_->timerRequest();
    auto& agenda = host_->agenda();
    const auto& deadline = host_->battleClockDeadline();
    double next = t;
    bool any = false;
    auto consider = [&](double when) {
      // The comparison includes equality, so work due exactly at the limit still runs: with a
      // limit of 10, an item at 10 is done and one at 10.5 is left for a later call.
      if (when <= next) {
        next = when;
        any = true;
      }
    };
    if (request) consider(*request);
    if (!agenda.empty()) consider(agenda.begin()->first.first);
    if (deadline) consider(*deadline);
    if (!any) break;
    // The clock never goes back: if it stands at 5 and something was due at 3, that runs at 5.
    host_->setNow(std::max(now(), next));
    // At one moment: level timers first, then the host's and scenario's work, then the battle clock.
    if (request && *request <= now()) {
      // Taken before the dispatch, so that a request made by the timer handler itself is not lost
      // and the old one is not served twice.
      host_->takeTimerRequest();
      dispatch("Tul_Timer", {Value(now())});
      continue;
    }
    if (!agenda.empty() && agenda.begin()->first.first <= now()) {
      // Moved out and erased before it runs: the work may add to the agenda, even at this same
      // moment, and must not be destroyed while it is running.
      auto run = std::move(agenda.begin()->second);
      agenda.erase(agenda.begin());
      run();
      settle();  // what the host's own work raised (a camera's end, a line closing) is delivered now
      continue;
    }
    if (deadline && *deadline <= now()) {
      host_->battleClockDeadline().reset();
      host_->trace().add(now(), TraceEntry::Kind::Note, "# the battle clock ran out");
      host_->decide(options_.timeoutOutcome, "battle clock");
      host_->afterRule();
      continue;
    }
  }
  // With nothing left to do the clock still advances to the limit, so that a following action
  // happens at the time the caller asked for.
  if (!stoppedOrEnded() && t > now()) host_->setNow(t);
  // Only a request reaching options_.end closes the run. With an end of 60, runUntil(10) leaves it
  // open, while runUntil(100) stops the clock at 60 and ends it.
  if (until >= options_.end && !stoppedOrEnded()) {
    ended_ = true;
    host_->trace().add(now(), TraceEntry::Kind::Note, "# end of run");
  }
}

void Battle::run() { runUntil(options_.end); }

// ---- automatic play ---------------------------------------------------------------------------------

void Battle::scheduleAutoKill(double t) {
  host_->schedule(t, [this, t] {
    for (UnitHandle u : host_->living(1)) {
      if (host_->unit(u)->invincible) continue;
      kill(u);
      break;
    }
    scheduleAutoKill(t + 2);
  });
}

void Battle::autoAfterSettle() {
  // Fight is pressed 1 s after the button is enabled once the intro is over.
  if (host_->phase() == Phase::Deploy && introDone_ && host_->fightEnabled() && !fightScheduled_) {
    // Settling happens many times within that second, and this mark keeps it to one scheduled
    // press. The button is checked again when the time comes, as a script may have disabled it
    // meanwhile; the mark is cleared first so that another press can be scheduled.
    fightScheduled_ = true;
    host_->schedule(now() + 1, [this] {
      fightScheduled_ = false;
      if (host_->phase() == Phase::Deploy && host_->fightEnabled())
        fight();
      else
        autoAfterSettle();
    });
  }
  // A living attacker walks into each area 10 s after callbacks are registered for it.
  Library& lib = state_->library();
  for (const std::string& area : lib.triggerNames()) {
    const TriggerTable& t = lib.triggerTable(area);
    auto it = std::find_if(watchedAreas_.begin(), watchedAreas_.end(),
                           [&](const auto& w) { return w.area == area; });
    if (it == watchedAreas_.end()) it = watchedAreas_.insert(watchedAreas_.end(), {area, {}, {}});
    // Schedules a walk-in only when the callbacks differ from those last seen. Registering the
    // same function again changes nothing, but a lambda written anew has a new identity and counts
    // as a change. Cleared callbacks are recorded too, so a later registration is noticed.
    if (t.callback == it->enter && t.callbackLeave == it->leave) continue;
    it->enter = t.callback;
    it->leave = t.callbackLeave;
    if (!t.callback && !t.callbackLeave) continue;
    host_->addArea(area);
    scheduleAutoEntry(area, now() + 10);
  }
  // Units ordered into an area arrive there 10 s later, unless a later order sent them elsewhere.
  for (UnitHandle u : host_->takeMovers()) {
    SimHost::UnitRec& r = *host_->unit(u);
    if (r.moveTarget.empty() || r.health <= 0) continue;
    std::string target = std::move(r.moveTarget);
    // The target is consumed here, so one order leads to at most one arrival. A target that is
    // neither a known area nor one with triggers is dropped.
    r.moveTarget.clear();
    const std::vector<std::string> triggers = lib.triggerNames();
    if (!host_->knownArea(target) && std::find(triggers.begin(), triggers.end(), target) == triggers.end())
      continue;
    const std::uint64_t order = r.moveOrder;
    host_->schedule(now() + 10, [this, u, target, order] {
      // The record is looked up again because 10 s have passed: the unit may be gone, dead or
      // under a newer order. If the order number was 4 when this was scheduled and is now 5, the
      // arrival is dropped. The local `now` hides the method of that name.
      const SimHost::UnitRec* now = host_->unit(u);
      if (now && now->health > 0 && now->moveOrder == order) enter(target, u);
    });
  }
}

// The callbacks and the phase are examined when the time comes, not when scheduling. Outside the
// battle phase the area is put aside, and fight schedules it again 10 s after its start.
void Battle::scheduleAutoEntry(const std::string& area, double t) {
  host_->schedule(t, [this, area] {
    const TriggerTable& table = state_->library().triggerTable(area);
    if (!table.callback && !table.callbackLeave) return;  // the level gave the area up meanwhile
    if (host_->phase() != Phase::Battle) {
      areasAwaitingArmy_.push_back(area);
      return;
    }
    // The first living attacker not yet in the area walks in, and only that one; if all of them
    // are inside already, nothing happens.
    for (UnitHandle u : host_->living(0)) {
      if (host_->unit(u)->areas.count(area)) continue;
      enter(area, u);
      break;
    }
  });
}

// ---- preview ----------------------------------------------------------------------------------------

namespace {
// Runs createStartingTroops(true) in the preview phase without any event loop: queued events are
// not delivered and the clock is not moved. The handler's trace line goes in before the call, so
// what the call itself records follows it.
std::vector<SpawnRequest> previewWith(SimHost& host, ScriptState& state, Trace* trace) {
  host.setFunctionNamer([&state](const Function& fn) { return state.nameOf(fn); });
  host.setPhase(Phase::Preview);
  std::string text = "> createStartingTroops(true)";
  if (!state.lookup("createStartingTroops")) text += " (no handler)";
  host.trace().add(host.now(), TraceEntry::Kind::Event, std::move(text));
  state.callWith("createStartingTroops", true);
  // The trace and the requests are handed out as copies, since the host belongs to the calling
  // preview function and is gone when that returns. A null `trace` means the caller does not want
  // it.
  if (trace) *trace = host.trace();
  return host.spawnRequests();
}
}  // namespace

std::vector<SpawnRequest> preview(const LevelRegistry& levels, std::string_view level,
                                  const SimSettings& settings, Trace* trace) {
  // The host is declared before the state that refers to it, so it is also destroyed after it.
  SimHost host(settings);
  ScriptState state(host, levels, level);
  return previewWith(host, state, trace);
}

std::vector<SpawnRequest> preview(const LevelFactory& makeLevel, const SimSettings& settings, Trace* trace) {
  SimHost host(settings);
  ScriptState state(host, makeLevel);
  return previewWith(host, state, trace);
}

}  // namespace bs::sim
