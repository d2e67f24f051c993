// The simulated battle host: units and groups, sides, the clock and its single timer request, the
// HUD, dialogue, message boxes, cameras, movies and the outcome. It stands in for the game's engine,
// headless and deterministic, and records every operation in the trace.
//
// Choices where the engine's behaviour is not fixed by the scripts' contract (the same for every level):
// Map and units
// - A spawn id the map does not declare becomes, on first request, a group of three side-1 units whose
//   type is the group name; a name holding "Titan" (letter case counts) becomes one titan. A pattern
//   holding `*` matches only groups already known (declared or made up) and makes none up.
// - Spawn level -1 and 0 are recorded as given; a group's size does not depend on its level.
// - A group brought on by a respawn, or placed by the map as a [START]/[start] group, counts as spawned:
//   a later SpawnUnits request for it spawns nothing.
// - The map places its [START]/[start] groups before QueueAssets; their units stand in their areas
//   from the start, and, being placed rather than spawned by the scripts, report no area entry.
// - GetUnits: an empty group pattern means every group, and the unit-type pattern also matches the
//   group name (levels find a group's leader by type, as "Leader", where the map names the group so).
// - A unit that dies inside a trigger area raises no leave; it is no longer listed in the area.
// - Recreation at Fight keeps a unit's side, group, type, titan flag and areas (no entry or leave is
//   reported); health, hiding, orders and per-unit settings start afresh. A deploy handle then reads
//   as a dead unit (health 0). The player's army is placed after the recreated units, group
//   "PlayerArmy".
// - The player and the engine act on living units only: a kill, an area entry or leave, a selection,
//   an order, a health change or an engagement for a unit that is dead (or that the battle does not
//   know) does nothing but leave a note in the trace, `# kill unit#3: the unit is dead` (`...: no such
//   unit`). A selection, order or engagement naming no unit at all, which only a test's own call can
//   give, is raised with nil. Automatic play never acts on a dead unit: a unit that dies on its way to
//   an area arrives nowhere.
// - KillUnit and RadialDamageUnit kill at once, invincible or not; CastSpell damages nothing: spells
//   are recorded, deaths come from the scenario or automatic play. Automatic kills pass over
//   invincible units.
// Events and outcome
// - Events that an operation causes (deaths, area entries, dialogue closes) are delivered after the
//   current call into the script state returns, in the order they arose; so are those of the host's
//   own timed work (a camera's end, a line closing by itself, a box closed by automatic play).
// - A side that empties raises onDefenderDestroyed / onAttackerDestroyed once those events are
//   delivered, then the rules are judged, so the level's handlers for the last death run first (and
//   may still spawn the next wave). Defeat (army gone) is judged before victory (no defender left).
// - Deaths and area crossings are reported in deploy as in battle; only the outcome rules and the
//   side-emptied events wait for the battle phase. onCinematicCameraEnd comes only from a scenario.
// - Once Win, Lose or a rule has ended the battle, the events still queued are dropped, those of the
//   call that decided it among them: nothing is delivered after the outcome.
// - SetWinnable(false) suspends only the victory rule; defeat by loss of the army still applies.
// - WinIfLose(true) turns every later defeat (Lose, the army lost, the battle clock) into victory,
//   with the defeat's reason; WinIfLose(false) undoes it.
// - After WinSilently the run goes on; a later Win or Lose is recorded, changes nothing and ends the
//   run.
// - The battle clock runs out as a defeat unless the scenario says `timeout victory`; the level's
//   timers and the host's work due at that moment run first.
// Timers
// - The host keeps the library's latest ScriptSetNextTimer request, and a Tul_Timer call for it uses
//   it up: the library asks again at the end of the call for whatever is left.
// - A Tul_Timer call that a script error ended after it ran a timer callback is followed by another
//   at the same time, before the host's own work at that moment: the timers the error left due run,
//   and the later ones (the next wave, the level's own Lose) are asked for again. A call that failed
//   without running a callback (a level's own Tul_Timer) is not repeated.
// Dialogue, boxes, movies
// - ShowDialog with a function as its third argument calls it (by that function's name in the trace)
//   after the line closes and its onTalkingHeadFinish; any other third value has no effect.
// - HideDialog closes the line showing; the lines waiting behind it then show in turn.
// - A talking head's close does not call Tul_MessageBoxFinished. Message boxes close in the order
//   they opened when the player closes one; automatic play closes each 2 s after it opened.
// - CloseTutorialMovie removes the overlay without reporting onSwfMovieEnd.
// - An operation given "no unit" (the first of an empty unit list) is recorded and otherwise ignored.
// - Effect names are matched as written (letter case counts); PlayVFX answers 1, 2, 3 ... per battle.
// Automatic play
// - An area whose walk-in falls due before Fight is walked into 10 s after Fight; an area whose
//   callbacks were removed meanwhile is not walked into. A move order to a known area brings the
//   unit in 10 s later unless a later order replaced it; orders to locators move nobody.
// Corners that only the example and test levels reach
// - ShowDialog takes any text as its portrait (a plain word included) and shows the line as usual.
// - ForceSelectAlly selects the unit without raising onUnitSelected; an open message box does not
//   keep the player from pressing Fight.
// - GiveUnitAttackOrder(unit, target) orders the first unit to attack the second; like CastSpellOnUnit
//   with a locator and CastSpell with any fourth number, it is recorded and moves or harms nobody.
// - A battle clock of 0 seconds (SetBattleTimeoutTime(0, 0)) runs out at once.
// - onKeyDown, onHealthChanged, onEngaged and onBattleDropCollected come only from a scenario (or a
//   test's own call), never from automatic play.
// Runaway guard
// - A Tul_Timer call that has run more than 100000 timer callbacks (as the library counts them) is
//   stopped at its next clock read: a callback that keeps the call going re-arms itself, and queuing a
//   timer reads the clock. More than 100000 calls into the scripts at one moment of the clock stop the
//   run too: a timer that fails and re-arms itself with no delay brings a new call at each failure,
//   all at one moment, and is stopped so.
// - The run's end time is a hard limit: the clock never moves past it, whoever asks.
// Trace
// - A function prints as fn:NAME with the name the level defined it under (when it stands under
//   several, the one of them defined first), else its own name (a library function or host
//   operation), else "anonymous". A function the host calls back (a line's close callback) shows as
//   `> NAME()`.
// - A script error's line names, after the host's call, the callback the library ran for the level
//   when the error came out of it, as functions print: `! error in Tul_Timer (fn:spawnwave2): MESSAGE`.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scripting/library.hpp"
#include "sim/battle_map.hpp"
#include "sim/recording_host.hpp"

namespace bs::sim {

struct SimSettings {
  double castleLevel = 10;
  double plinthLevel = 1;
  bool restarted = false;
  double dialogueSeconds = 4;  // ShowDialog lines close by themselves after this
  double cameraSeconds = 3;    // PlayCameraAnimation ends after this
  double movieSeconds = 3;     // story and tutorial movies end after this
  std::vector<GroupDecl> groups;
  int madeUpGroupUnits = 3;  // units of a group the map does not declare (a titan group has one)
  std::vector<UnitKind> army = {{"Soldier", 6}};
  // Automatic play: the player dismisses Dismiss lines and closes message boxes after these.
  std::optional<double> autoDismissSeconds;
  std::optional<double> autoBoxCloseSeconds;
};

enum class Phase { Setup, Deploy, Battle, Preview };

struct Outcome {
  enum class Kind { Victory, Defeat, SilentVictory };
  Kind kind;
  std::string reason;  // Win, Lose, rule, battle clock, WinSilently
};

struct SpawnRequest {
  std::string spawnId;
  double level;
  bool respawn;
  int units;
};

// An event that a host operation caused, delivered after the current call into the script state.
struct PendingEvent {
  std::string handler;
  std::vector<Value> args;
  Function direct;  // when set, this function is called instead of a handler by name
};

class SimHost final : public RecordingHost {
 public:
  // A unit's health and side change only through the host, which keeps count of the living on each
  // side.
  struct UnitRec {
    std::string type;
    std::string spawnId;
    double side = 1;
    bool titan = false;
    double health = 1;
    bool hidden = false;
    bool replaced = false;  // a deploy unit recreated at Fight
    bool standGuard = false, invincible = false, noDamage = false, assassinationTarget = false, inert = false;
    std::set<std::string> areas;
    std::string moveTarget;       // the last move order not yet taken up by automatic play
    std::uint64_t moveOrder = 0;  // serial of the last move order given to this unit
  };

  explicit SimHost(SimSettings settings);

  // ---- state the battle driver reads and changes ----
  const SimSettings& settings() const { return settings_; }
  Phase phase() const { return phase_; }
  void setPhase(Phase p) { phase_ = p; }
  void setNow(double t) { now_ = t; }
  std::optional<double> takeTimerRequest() {
    auto r = timerRequest_;
    timerRequest_.reset();
    return r;
  }
  const std::optional<double>& timerRequest() const { return timerRequest_; }

  std::deque<PendingEvent>& pending() { return pending_; }
  void raise(std::string handler, std::vector<Value> args = {}) {
    pending_.push_back({std::move(handler), std::move(args), {}});
  }

  // Work the host schedules for later: dialogue closes, camera and movie ends, box closes.
  std::multimap<std::pair<double, std::uint64_t>, std::function<void()>>& agenda() { return agenda_; }
  void schedule(double time, std::function<void()> run) {
    agenda_.emplace(std::make_pair(time, seq_++), std::move(run));
  }

  const std::optional<Outcome>& outcome() const { return outcome_; }
  bool stopped() const { return stopped_; }  // Win, Lose or a rule ended the battle
  void decide(Outcome::Kind kind, std::string reason);
  void stop(std::string why);

  bool winnable() const { return winnable_; }
  bool winIfLose() const { return winIfLose_; }
  bool fightEnabled() const { return fightEnabled_; }
  bool skipperEnabled() const { return skipperEnabled_; }
  bool reinforcementsEnabled() const { return reinforcementsEnabled_; }
  std::optional<double> battleClockSeconds() const { return battleClockSeconds_; }
  std::optional<double>& battleClockDeadline() { return battleClockDeadline_; }

  // ---- units ----
  UnitHandle handle(std::uint32_t id) { return UnitHandle(this, id); }
  const UnitRec* unit(UnitHandle u) const;
  UnitRec* unit(UnitHandle u);
  std::size_t unitCount() const { return units_.size(); }
  std::vector<UnitHandle> living(std::optional<int> side = {}) const;
  // Counted as units are placed, die and change sides, so the rules a battle judges after every event
  // cost the same however many units stand on the field.
  int livingCount(int side) const;
  bool anyLiving(int side) const { return livingCount(side) > 0; }
  // The units given a move order since the last call (automatic play takes them up).
  std::vector<UnitHandle> takeMovers();
  void kill(UnitHandle u);
  void setHealth(UnitHandle u, double fraction);
  void enterArea(const std::string& area, UnitHandle u);
  void leaveArea(const std::string& area, UnitHandle u);
  bool knownArea(const std::string& area) const { return areas_.count(area) > 0; }
  void addArea(const std::string& area) { areas_.insert(area); }
  UnitHandle placeUnit(const std::string& type, const std::string& spawnId, double side, bool titan,
                       const std::string& area);
  void placeStartGroups();
  void recreateUnitsForBattle();
  void placeArmy();

  // ---- player-facing state ----
  void recordCast(const std::string& spell, double level) { casts_.insert({spell, level}); }
  void closeDialogue();  // the line showing closes (dismissed, or by itself)
  bool dialogueShowing() const { return current_.has_value(); }
  void closeMessageBox();
  void endMovie(const std::string& path);

  const std::vector<SpawnRequest>& spawnRequests() const { return spawnRequests_; }
  const std::vector<std::string>& log() const { return log_; }

  // The runaway guard reads how many timer callbacks the library has run, to stop a callback that
  // re-arms itself forever: set once the script state is built.
  void watchTimerCallbacks(const Library& library) { library_ = &library; }
  // A call into the script state begins; a Tul_Timer call's callbacks are counted from here.
  void beginCall(bool timerCall) {
    inTimerCall_ = timerCall;
    callbacksAtCall_ = library_ ? library_->timerCallbacksRun() : 0;
  }
  static constexpr int kRunawayLimit = 100000;
  // The timer callbacks the Tul_Timer call begun last has run so far (0 outside a Tul_Timer call).
  std::uint64_t timerCallbacksThisCall() const {
    return inTimerCall_ && library_ ? library_->timerCallbacksRun() - callbacksAtCall_ : 0;
  }
  // After a Tul_Timer call that failed: the host asks itself for a call at the time of that call, so the
  // timers the error left due there still run (an earlier request stands).
  void callTimersAgain() {
    if (!timerRequest_ || *timerRequest_ > now_) timerRequest_ = now_;
  }

  // Writes an outcome decided outside an operation (a rule, the battle clock) into the trace.
  void afterRule() { afterOperation(); }

  void ReportScriptError(std::string_view handler, std::string_view callback,
                         std::string_view message) override;

 protected:
  Num act_SpawnUnitsInternal(Text spawnId, Flag respawn, Num level, Num aggroOverride,
                             Flag applyBuffs) override;
  void act_RespawnUnit(Text spawnId, OptNum level) override;
  Num act_CountSpawnUnits(Text spawnIdPattern) override;
  UnitList act_GetUnits(Text spawnIdPattern, OptText unitTypePattern, OptNum side) override;
  UnitList act_GetUnitsWithSpawnId(Text spawnId) override;
  UnitList act_GetUnitsInTrigger(Text trigger, Any side) override;
  Text act_GetUnitId(Unit unit) override;
  Num act_GetUnitSide(Unit unit) override;
  Num act_GetUnitHealth(Unit unit) override;
  bool act_GetUnitHidden(Unit unit) override;
  Text act_GetUnitSpawnId(Unit unit) override;
  bool act_GetUnitIsTitan(Unit unit) override;

  void act_GiveNamedUnitMoveOrder(Text spawnId, Text target) override;
  void act_GiveUnitMoveOrder(Any unit, Text target) override;
  void act_SetUnitStandGuard(Unit unit, Flag flag) override;
  void act_SetUnitStandGround(Unit unit, Flag flag) override;
  void act_SetUnitInert(Unit unit, Flag flag) override;
  void act_SwitchSide(Unit unit, Num side) override;
  void act_EnableInvincibility(Unit unit) override;
  void act_DisableInvincibility(Unit unit) override;
  void act_EnableAttackDamage(Unit unit) override;
  void act_DisableAttackDamage(Unit unit) override;
  void act_KillUnit(Unit unit, OptFlag flag) override;
  void act_RadialDamageUnit(Unit unit, Num damage, Num radius, Num force) override;
  void act_HideDeadUnit(Unit unit) override;
  bool act_GetSpellCast(Text spell, Num level) override;

  Num act_GetPlayerCastleLevel() override { return settings_.castleLevel; }
  Num act_GetPlinthLevel() override { return settings_.plinthLevel; }
  bool act_HasBattleBeenRestarted() override { return settings_.restarted; }

  void act_SetWinnable(Flag flag) override { winnable_ = flag; }
  void act_Win() override;
  void act_WinSilently() override;
  void act_WinIfLose(Flag flag) override { winIfLose_ = flag; }
  void act_Lose() override;
  void act_SetBattleTimeoutTime(Num seconds, OptNum mode) override;
  void act_AddAssassinationTarget(Unit unit) override;
  void act_SetFightButtonEnabled(Flag flag) override { fightEnabled_ = flag; }
  void act_SetCutsceneSkipperEnabled(Flag flag) override { skipperEnabled_ = flag; }
  void act_SetScriptedReinforcementsEnabled(Flag flag) override { reinforcementsEnabled_ = flag; }

  void act_PlayCameraAnimation(Text camera) override;

  void act_ShowDialog(Text portrait, Text text, OptAny extra) override;
  void act_ShowDialogInPosition(Text portrait, Text text, Text position) override;
  void act_ShowDialogEternal(Text portrait, Text text) override;
  void act_ShowDialogEternalInPosition(Text portrait, Text text, Text position) override;
  void act_ShowDialogDismiss(Text portrait, Text text) override;
  void act_ShowDialogDismissInPosition(Text portrait, Text text, Text position) override;
  void act_HideDialog() override;
  void act_ScriptShowMessageBox(Text title, Text text) override;

  void act_PlayTutorialMovieOnUnit(Text movie, Unit unit) override;
  void act_PlayTutorialMovie(Text movie) override;
  void act_CloseTutorialMovie(OptText movie) override;
  void act_ShowUIGuideArrow(Text element) override { guideArrows_.insert(std::string(element)); }
  void act_HideUIGuideArrow(Text element) override { guideArrows_.erase(std::string(element)); }
  bool act_GetUIGuideArrowVisible(Text element) override {
    return guideArrows_.count(std::string(element)) > 0;
  }
  void act_ForceSelectAlly(Unit unit) override {
    if (this->unit(unit)) selected_ = unit;
  }
  void act_DeselectAll() override { selected_ = UnitHandle(); }

  Num act_PlayVFX(Text, Any) override { return ++vfxIds_; }
  void act_PlaySwfMovie(Text movie) override;

  Num act_ScriptGetTime() override;
  void act_ScriptSetNextTimer(Num time) override { timerRequest_ = time; }
  void act_ScriptPrint(Text line) override { log_.emplace_back(line); }

  void afterOperation() override;

 private:
  enum class LineKind { Timed, Eternal, Dismiss };
  struct Line {
    std::uint64_t serial;
    std::string text;
    LineKind kind;
    Function callback;
  };
  struct Group {
    GroupDecl decl;
    bool spawned = false;
  };
  Group& group(std::string_view name);
  void giveMoveOrder(UnitRec& r, std::string_view target);
  std::vector<Group*> matchingGroups(std::string_view pattern);
  int spawnGroup(Group& g);
  void showLine(Line line);
  void startLine();
  void startMovie(const std::string& path);

  SimSettings settings_;
  Phase phase_ = Phase::Setup;
  std::vector<std::uint32_t> movers_;
  std::vector<UnitRec> units_;  // unit id N is units_[N - 1]
  // The living units of sides 0 to 3 (a side the scripts set to another number is counted by a scan).
  static constexpr int kCountedSides = 4;
  int livingOnSide_[kCountedSides] = {};
  int* livingCounter(double side);
  void countLiving(const UnitRec& r, int change);
  std::vector<Group> groups_;  // declaration order, then made-up groups in order of first request
  std::set<std::string> areas_;
  std::optional<double> timerRequest_;
  std::deque<PendingEvent> pending_;
  std::multimap<std::pair<double, std::uint64_t>, std::function<void()>> agenda_;
  std::uint64_t seq_ = 0;
  std::uint64_t orderSerial_ = 0;

  std::optional<Outcome> outcome_;
  std::optional<std::string> outcomeLine_;
  bool stopped_ = false;
  bool winnable_ = true;
  bool winIfLose_ = false;
  bool fightEnabled_ = true;
  bool skipperEnabled_ = false;
  bool reinforcementsEnabled_ = false;
  std::optional<double> battleClockSeconds_;
  std::optional<double> battleClockDeadline_;

  std::optional<Line> current_;
  std::deque<Line> waitingLines_;
  std::uint64_t lineSerial_ = 0;
  std::deque<std::uint64_t> openBoxes_;
  std::uint64_t boxSerial_ = 0;
  std::map<std::string, std::uint64_t> movies_;  // path -> serial of the showing movie
  std::uint64_t movieSerial_ = 0;

  std::set<std::string> guideArrows_;
  std::set<std::pair<std::string, double>> casts_;
  UnitHandle selected_;
  double vfxIds_ = 0;
  std::vector<SpawnRequest> spawnRequests_;
  std::vector<std::string> log_;

  const Library* library_ = nullptr;
  bool inTimerCall_ = false;
  std::uint64_t callbacksAtCall_ = 0;
};

// Thrown out of the script state when a Tul_Timer call runs away; the battle driver stops the run.
struct RunawayStop {
  std::string message;
};

}  // namespace bs::sim
