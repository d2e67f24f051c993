// The faction-campaign template: starting groups from deploy, victory held back, kill thresholds and
// traps that bring the later groups (at once or behind the arrival warning), the end rule at the last
// stage, and the optional clock, WAVES bar, intro step and HUD lock.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

#include <algorithm>
#include <variant>

#include "TroopFormationConfig/shared/table_refs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {

CampaignAction::CampaignAction(Variant a) : action(std::move(a)) {}
CampaignAction::CampaignAction(const CampaignAction&) = default;
CampaignAction::CampaignAction(CampaignAction&&) noexcept = default;
CampaignAction& CampaignAction::operator=(const CampaignAction&) = default;
CampaignAction& CampaignAction::operator=(CampaignAction&&) noexcept = default;
CampaignAction::~CampaignAction() = default;

// Widens the smaller action variant into the step variant by moving out whichever alternative it
// holds. The constructor is implicit, which lets a row mix plain actions with later() and call()
// in one list.
CampaignStep::CampaignStep(CampaignAction a)
    : action(std::visit([](auto&& x) -> Variant { return std::move(x); }, std::move(a.action))) {}
CampaignStep::CampaignStep(Variant s) : action(std::move(s)) {}
CampaignStep::CampaignStep(const CampaignStep&) = default;
CampaignStep::CampaignStep(CampaignStep&&) noexcept = default;
CampaignStep& CampaignStep::operator=(const CampaignStep&) = default;
CampaignStep& CampaignStep::operator=(CampaignStep&&) noexcept = default;
CampaignStep::~CampaignStep() = default;

CampaignAction spawnGroup(std::string group, LevelGlobal level) {
  return CampaignAction(CampaignSpawn{std::move(group), level, false});
}
CampaignAction respawnGroup(std::string group, LevelGlobal level) {
  return CampaignAction(CampaignSpawn{std::move(group), level, true});
}
CampaignAction effect(std::vector<std::string> at) { return CampaignAction(step::Warning{std::move(at)}); }
// Returns a CampaignStep, not a CampaignAction, so the type system itself keeps one timer from
// being put in the action list of another.
CampaignStep later(double delay, std::string function, std::vector<CampaignAction> then) {
  return CampaignStep(step::Later{delay, std::move(function), std::move(then)});
}
CampaignStep call(std::string function, std::vector<CampaignAction> then) {
  return CampaignStep(step::Call{std::move(function), std::move(then)});
}
CampaignAction spawnLater(double delay, std::string group, LevelGlobal level) {
  return CampaignAction(step::SpawnLater{delay, {std::move(group), level, false}});
}
CampaignAction hideDialog() { return CampaignAction(step::HideDialog{}); }
CampaignAction barType(std::string type) { return CampaignAction(step::BarType{std::move(type)}); }
CampaignAction circle(std::string at, bool arrow) {
  return CampaignAction(step::Circle{std::move(at), arrow});
}
std::vector<CampaignStep> warned(std::vector<std::string> at, std::vector<CampaignAction> then,
                                 std::string function) {
  // The warning is a plain action and runs at once; the spawn waits on a 1 s timer under the given
  // function name.
  return {effect(std::move(at)), later(1, std::move(function), std::move(then))};
}
CampaignAction fill(double f) { return CampaignAction(step::Fill{f}); }
CampaignAction winnable() { return CampaignAction(step::Winnable{}); }
CampaignAction endgameAfter(double delay) { return CampaignAction(step::EndgameAfter{delay}); }
CampaignAction endingAfter(double delay) { return CampaignAction(step::EndingAfter{delay}); }
CampaignAction dialog(std::string key) { return CampaignAction(step::Dialog{std::move(key)}); }
CampaignAction barEnabled(bool on) { return CampaignAction(step::BarEnabled{on}); }
// An empty button list is kept as it is and resolved to the row's hudLock only when the step runs.
CampaignAction hud(bool on, std::vector<idioms::Hud> buttons) {
  return CampaignAction(step::HudButtons{on, std::move(buttons)});
}
CampaignAction play(std::string effect, std::vector<std::string> at) {
  return CampaignAction(step::Play{std::move(effect), std::move(at)});
}
CampaignAction stop(std::string effect, std::vector<std::string> at) {
  return CampaignAction(step::Stop{std::move(effect), std::move(at)});
}
CampaignAction lose() { return CampaignAction(step::Lose{}); }
CampaignAction win() { return CampaignAction(step::Win{}); }
CampaignAction allies(int sideA, int sideB) { return CampaignAction(step::Allies{sideA, sideB}); }
CampaignAction enemies(int sideA, int sideB) { return CampaignAction(step::Enemies{sideA, sideB}); }
CampaignAction clockWithDefeat(double seconds) { return CampaignAction(step::ClockWithDefeat{seconds}); }
CampaignAction suspend() { return CampaignAction(step::Suspend{}); }
CampaignAction noAiSpells() { return CampaignAction(step::NoAiSpells{}); }
CampaignAction cast(std::string spell, double level, std::vector<std::string> at, int side) {
  return CampaignAction(step::Cast{std::move(spell), level, std::move(at), side});
}
CampaignAction order(std::string group, std::string place) {
  return CampaignAction(step::Order{std::move(group), std::move(place)});
}

std::vector<CampaignStep> joinSteps(std::initializer_list<std::vector<CampaignStep>> parts) {
  std::vector<CampaignStep> out;
  // Elements of an initializer_list are const, so the steps are copied. The joined copies must end
  // up in the row itself, because timers are later found by the address of their step.
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void checkFactionCampaignRow(std::string_view name, const FactionCampaignLevel& row) {
  checkReleaseCounts(name, "thresholds", row.thresholds, "kills", &CampaignThreshold::kills);
  checkReleaseCounts(name, "attackerThresholds", row.attackerThresholds, "kills", &CampaignThreshold::kills);
  // A count of 0 is a valid setting here, meaning each death, so it skips the check that would
  // refuse it.
  for (std::size_t g = 0; g < row.groupDeaths.size(); ++g)
    if (row.groupDeaths[g].count != 0)
      checkReleaseCount(name, "groupDeaths", g, "count", row.groupDeaths[g].count);
}

std::vector<LevelEntry> rowLevels(const std::vector<FactionCampaignRow>& rows, const char* file) {
  std::vector<LevelEntry> out;
  for (const FactionCampaignRow& r : rows) {
    // Each row is checked before its level is listed, so one bad row stops the whole table from
    // being built.
    checkFactionCampaignRow(r.name, r.level);
    // The level gets a reference, not a copy, so the vector passed in must outlive the levels made
    // from it.
    out.push_back(level<FactionCampaign>(LevelName(r.name, file), std::cref(r.level)));
  }
  return out;
}

namespace {

// The actions of `s` when it is a timer or a call, or none.
const std::vector<CampaignAction>* nestedActions(const CampaignStep& s) {
  if (const auto* later = std::get_if<step::Later>(&s.action)) return &later->then;
  if (const auto* call = std::get_if<step::Call>(&s.action)) return &call->then;
  return nullptr;
}

// Looks one level down, which is deep enough because a CampaignAction can't hold a Later or a
// Call. Step has to be one of the plain action types: holds_alternative doesn't compile for a type
// the action variant lacks.
template <class Step>
bool anyStep(const std::vector<CampaignStep>& steps) {
  for (const CampaignStep& s : steps) {
    if (std::holds_alternative<Step>(s.action)) return true;
    if (const auto* actions = nestedActions(s))
      for (const CampaignAction& a : *actions)
        if (std::holds_alternative<Step>(a.action)) return true;
  }
  return false;
}

// Whether any step of the row, nested ones included, is a `Step`.
template <class Step>
bool uses(const FactionCampaignLevel& row) {
  for (const CampaignThreshold& t : row.thresholds)
    if (anyStep<Step>(t.steps)) return true;
  for (const CampaignThreshold& t : row.attackerThresholds)
    if (anyStep<Step>(t.steps)) return true;
  for (const CampaignTrap& t : row.traps)
    if (anyStep<Step>(t.steps)) return true;
  for (const CampaignGroupDeath& g : row.groupDeaths)
    if (anyStep<Step>(g.steps)) return true;
  // A new list of steps in the row has to be added to this function as well. Otherwise a Warning,
  // EndgameAfter or EndingAfter used only there would leave its handler undefined.
  return anyStep<Step>(row.battleStart) || anyStep<Step>(row.deploySteps) || anyStep<Step>(row.levelStart) ||
         anyStep<Step>(row.afterTraps) || anyStep<Step>(row.intro);
}
}  // namespace

template <class F>
Function FactionCampaign::levelFunction(std::string name, F&& body) {
  // The Function and the definition use this raw pointer, so the string must never move. A deque
  // keeps its elements in place when it grows at the end; a vector would move them and leave
  // earlier pointers dangling.
  const char* stable = names_.emplace_back(std::move(name)).c_str();
  Function fn(std::forward<F>(body), stable);
  define(stable, fn);
  return fn;
}

// Defines only the handlers this row needs, then a function for each timer, call and trap, so that
// they exist before any step can run. The lambdas hold pointers into the row, which therefore has
// to outlive the level. The level globals are copied from the row once, here.
FactionCampaign::FactionCampaign(const FactionCampaignLevel& row)
    : row_(row),
      Army(row.army),
      Army1(row.army1),
      Army2(row.army2),
      Army3(row.army3),
      Titan(row.titan),
      SpellLevel(row.spellLevel) {
  // Steps nested in timers count too, so a warning that appears only inside a later() still gets
  // its effect queued.
  if (uses<step::Warning>(row_) || !row_.closeFx.empty() || !row_.effects.empty())
    define(handler::QueueAssets, &FactionCampaign::QueueAssets);
  define(handler::onDeployStart, &FactionCampaign::onDeployStart);
  if (row_.introStep > 0 || !row_.intro.empty() || !row_.battleStart.empty())
    define(handler::onCameraAnimationFinish, &FactionCampaign::onCameraAnimationFinish);
  if (row_.introStep > 0) define("startgame", &FactionCampaign::startgame);
  bool levelStartTrap = false;
  for (const CampaignTrap& t : row_.traps) levelStartTrap = levelStartTrap || t.atLevelStart;
  // A bar set up during deploy needs nothing at Fight, so wave markers alone don't ask for this
  // handler when Deploy::Bar is listed.
  if (row_.timeout > 0 || (!row_.waveMarkers.empty() && !barAtDeploy()) || !row_.levelStart.empty() ||
      !row_.afterTraps.empty() || levelStartTrap)
    define(handler::onLevelStart, &FactionCampaign::onLevelStart);
  // With all three lists empty the template doesn't define this handler, and then neither
  // `destroyed` nor onKill is driven by it. A subclass that relies on onKill needs at least one
  // such entry in its row.
  if (!row_.thresholds.empty() || !row_.attackerThresholds.empty() || !row_.groupDeaths.empty())
    define(handler::onUnitDestroyed, &FactionCampaign::onUnitDestroyed);
  define(handler::createStartingTroops, &FactionCampaign::createStartingTroops);
  if (uses<step::EndgameAfter>(row_)) define("endgame", &FactionCampaign::endgame);
  if (uses<step::EndingAfter>(row_)) define("ending", &FactionCampaign::ending);
  if (!row_.waveMarkers.empty()) define("SetupVictoryBar", &FactionCampaign::setupVictoryBar);

  for (const CampaignThreshold& t : row_.thresholds) defineLaterFunctions(t.steps);
  for (const CampaignThreshold& t : row_.attackerThresholds) defineLaterFunctions(t.steps);
  for (const CampaignTrap& t : row_.traps) defineLaterFunctions(t.steps);
  for (const CampaignGroupDeath& g : row_.groupDeaths) defineLaterFunctions(g.steps);
  // One counter per rule, in the same order as the row, so index g means the same rule in both.
  groupDeaths_.assign(row_.groupDeaths.size(), 0);
  defineLaterFunctions(row_.battleStart);
  defineLaterFunctions(row_.deploySteps);
  defineLaterFunctions(row_.levelStart);
  defineLaterFunctions(row_.afterTraps);
  defineLaterFunctions(row_.intro);
  for (std::size_t k = 0; k < row_.traps.size(); ++k) {
    const CampaignTrap& t = row_.traps[k];
    // With no callback named, an area "gate" gets the function "gate_onTriggerEnter". The lambda
    // keeps the index k, and trapEnter_ is filled in row order, so registerTrap can use the same
    // index.
    trapEnter_.push_back(levelFunction(t.callback.empty() ? t.area + "_onTriggerEnter" : t.callback,
                                       [this, k](UnitHandle unit) { trapEnter(k, unit); }));
  }
  if (!row_.closeLine.empty()) {
    define(handler::onTalkingHeadFinish, &FactionCampaign::onTalkingHeadFinish);
    closeSpawnFn_ = levelFunction("SpawnOnePlayerUnit", [this] { spawn(row_.closeSpawn); });
  }
}

// Gives each timer and call step a named level function that runs its actions. Only timers are
// remembered in laterFunctions_, because a call step is run directly and never looked up.
void FactionCampaign::defineLaterFunctions(const std::vector<CampaignStep>& steps) {
  for (const CampaignStep& s : steps) {
    if (const auto* later = std::get_if<step::Later>(&s.action))
      laterFunctions_.emplace_back(later,
                                   levelFunction(later->function, [this, later] { run(later->then); }));
    else if (const auto* call = std::get_if<step::Call>(&s.action))
      levelFunction(call->function, [this, call] { run(call->then); });
  }
}

// Finds the function by the address of the step, not by its name, so two timers that share a
// function name still run their own actions. The step must be the row's own object: a copy would
// match nothing and give an empty Function.
Function FactionCampaign::laterFunction(const step::Later& later) const {
  for (const auto& [s, fn] : laterFunctions_)
    if (s == &later) return fn;
  return Function();
}

// The globals are read at each call, so a value changed during the battle counts from the next
// spawn on.
Value FactionCampaign::level(LevelGlobal which) const {
  return idioms::LevelGlobals<Value>{
      .Army = Army, .Army1 = Army1, .Army2 = Army2, .Army3 = Army3, .Titan = Titan}
      .of(which);
}

void FactionCampaign::spawn(const CampaignSpawn& s) {
  if (s.respawn)
    RespawnUnits(s.group, level(s.level));
  else
    SpawnUnits(s.group, level(s.level));
}

// One specialization per step type. They have to stand before run(), whose visitors would
// otherwise instantiate the primary template first. That template has no body, so a step type
// added without its own apply fails at link time.
template <>
void FactionCampaign::apply(const CampaignSpawn& s) {
  spawn(s);
}
template <>
void FactionCampaign::apply(const step::Warning& s) {
  idioms::warn(*this, s.at);
}
template <>
void FactionCampaign::apply(const step::Later& s) {
  // Only starts the timer; the steps after this one run before the timer's actions do.
  AddTimer(s.delay, laterFunction(s));
}
template <>
void FactionCampaign::apply(const step::Call& s) {
  // Runs the actions on the spot, so they finish before the next step of the row begins.
  run(s.then);
}
template <>
void FactionCampaign::apply(const step::SpawnLater& s) {
  // The level is worked out now and handed to the timer, unlike in a later() step, whose spawn
  // reads the global when the timer fires.
  AddTimer(s.delay, SpawnUnits, s.spawn.group, level(s.spawn.level));
}
template <>
void FactionCampaign::apply(const step::Fill& s) {
  SetVictoryBarFill(s.fill);
}
template <>
void FactionCampaign::apply(const step::Winnable&) {
  SetWinnable(true);
}
template <>
void FactionCampaign::apply(const step::Suspend&) {
  SetWinnable(false);
}
template <>
void FactionCampaign::apply(const step::Win&) {
  Win();
}
template <>
void FactionCampaign::apply(const step::Lose&) {
  Lose();
}
template <>
void FactionCampaign::apply(const step::EndgameAfter& s) {
  // The timer calls a function that the constructor defines only because uses() found this step
  // type in the row.
  AddTimer(s.delay, &FactionCampaign::endgame);
}
template <>
void FactionCampaign::apply(const step::EndingAfter& s) {
  AddTimer(s.delay, &FactionCampaign::ending);
}
template <>
void FactionCampaign::apply(const step::Dialog& s) {
  ShowDialog(idioms::kGuardPortrait, s.key);
}
template <>
void FactionCampaign::apply(const step::HideDialog&) {
  HideDialog();
}
template <>
void FactionCampaign::apply(const step::BarEnabled& s) {
  SetVictoryBarEnabled(s.on);
}
template <>
void FactionCampaign::apply(const step::BarType& s) {
  SetVictoryBarType(s.type);
}
template <>
void FactionCampaign::apply(const step::HudButtons& s) {
  idioms::setHud(*this, s.buttons.empty() ? row_.hudLock : s.buttons, s.on);
}
template <>
void FactionCampaign::apply(const step::Order& s) {
  GiveNamedUnitMoveOrder(s.group, s.place);
}
template <>
void FactionCampaign::apply(const step::Play& s) {
  for (const std::string& at : s.at) PlayVFX(s.effect, at);
}
template <>
void FactionCampaign::apply(const step::Stop& s) {
  // With no locator listed, the effect is stopped by name alone and the loop below has nothing to
  // do.
  if (s.at.empty()) StopVFX(s.effect);
  for (const std::string& at : s.at) StopVFX(s.effect, at);
}
template <>
void FactionCampaign::apply(const step::NoAiSpells&) {
  DisableAiSpells();
}
template <>
void FactionCampaign::apply(const step::Cast& s) {
  for (const std::string& at : s.at) CastSpell(s.spell, s.level, at, s.side);
}
template <>
void FactionCampaign::apply(const step::Allies& s) {
  SetAlliedPlayers(s.sideA, s.sideB);
}
template <>
void FactionCampaign::apply(const step::Enemies& s) {
  SetEnemyPlayers(s.sideA, s.sideB);
}
template <>
void FactionCampaign::apply(const step::ClockWithDefeat& s) {
  idioms::losingClock(*this, s.seconds);
}
template <>
void FactionCampaign::apply(const step::Circle& s) {
  if (s.arrow)
    AddTargetCircleWithArrow(s.at);
  else
    AddTargetCircle(s.at);
}

// Runs the steps in list order without waiting for timers. For {later(1, ...), effect(...)} the
// effect plays at 0 s and the timer's actions follow at 1 s, although the timer is listed first.
void FactionCampaign::run(const std::vector<CampaignStep>& steps) {
  for (const CampaignStep& s : steps) std::visit([this](const auto& action) { apply(action); }, s.action);
}

// Used for the contents of timers and calls. Plain actions hold no further steps, so the recursion
// ends here.
void FactionCampaign::run(const std::vector<CampaignAction>& actions) {
  for (const CampaignAction& a : actions) std::visit([this](const auto& action) { apply(action); }, a.action);
}

void FactionCampaign::QueueAssets() {
  // A subclass that plays the warning from its own code isn't seen by uses(), so its row has to
  // list the effect under `effects`.
  if (uses<step::Warning>(row_) || !row_.closeFx.empty()) QueueVFX(idioms::kWarningEffect);
  for (const std::string& fx : row_.effects) QueueVFX(fx);
}

// Works through the row's deploy list in order and does nothing for a phase that isn't listed:
// without Suspend victory is left as it was, and without Traps or Steps those parts of the row
// stay idle.
void FactionCampaign::onDeployStart() {
  for (Deploy d : row_.deploy) switch (d) {
      case Deploy::Suspend:
        SetWinnable(false);
        break;
      case Deploy::StartingTroops:
        // This call is virtual, so a subclass's own starting troops are used; false leaves out the
        // preview groups.
        createStartingTroops(false);
        break;
      case Deploy::Bar:
        setupVictoryBar();
        break;
      case Deploy::Traps:
        registerDeployTraps();
        break;
      case Deploy::Steps:
        run(row_.deploySteps);
        break;
    }
}

bool FactionCampaign::barAtDeploy() const {
  return std::find(row_.deploy.begin(), row_.deploy.end(), Deploy::Bar) != row_.deploy.end();
}

void FactionCampaign::registerDeployTraps() {
  // Traps marked atLevelStart are passed over here and registered by onLevelStart, so each trap is
  // registered in one phase only.
  for (std::size_t k = 0; k < row_.traps.size(); ++k)
    if (!row_.traps[k].atLevelStart) registerTrap(k);
}

// Handles two cameras: the opening one runs battleStart, the intro one runs `intro` and starts the
// startgame timer. Timers among the intro steps count from the same moment as introStep.
void FactionCampaign::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName == "BATTLE_START") run(row_.battleStart);
  if (cameraName != "CAMERA_INTRO*") return;
  run(row_.intro);
  if (row_.introStep > 0) AddTimer(row_.introStep, &FactionCampaign::startgame);
}

void FactionCampaign::startgame() {
  HideDialog();
  // An empty lock means nothing was switched off by the row, so no buttons are touched.
  if (!row_.hudLock.empty()) idioms::setHud(*this, row_.hudLock, true);
}

// Sets the type and the markers but not the fill, which is left to the caller or to the row's
// steps.
void FactionCampaign::setupVictoryBar() {
  SetVictoryBarType("WAVES");
  for (double m : row_.waveMarkers) AddVictoryBarMarker(m);
}

// The order matters to rows: the clock, the bar, the levelStart steps, the traps of this phase,
// then afterTraps. A fill() in levelStart therefore has the last word over the 0 set here, and
// afterTraps can count on the traps being registered.
void FactionCampaign::onLevelStart() {
  if (row_.timeout > 0) {
    if (row_.loseAtTimeout)
      idioms::losingClock(*this, row_.timeout);
    else
      SetBattleTimeoutTime(row_.timeout, 0);
  }
  if (!row_.waveMarkers.empty() && !barAtDeploy()) {
    setupVictoryBar();
    // barFilled has effect only for a bar set up at Fight; one set up in deploy keeps its fill
    // unless a step changes it.
    if (row_.barFilled) SetVictoryBarFill(0);
  }
  run(row_.levelStart);
  for (std::size_t k = 0; k < row_.traps.size(); ++k)
    if (row_.traps[k].atLevelStart) registerTrap(k);
  run(row_.afterTraps);
}

void FactionCampaign::registerTrap(std::size_t k) { SetTriggerCallbacks(row_.traps[k].area, trapEnter_[k]); }

void FactionCampaign::trapEnter(std::size_t k, UnitHandle unit) {
  const CampaignTrap& t = row_.traps[k];
  // Player units release any trap and defenders only one marked anySide; a unit that is neither is
  // ignored and leaves the trap armed.
  if (!unit.attacker() && !(t.anySide && unit.defender())) return;
  auto disarm = [&] {
    // A list in `disarms` replaces the trap's own area instead of adding to it, so the list has to
    // name that area too if it should be disarmed.
    if (t.disarms.empty()) DisableTrigger(t.area);
    for (const std::string& area : t.disarms) DisableTrigger(area);
  };
  if (t.disarmFirst) disarm();
  run(t.steps);
  if (!t.disarmFirst) disarm();
}

// Counts a death and runs whatever it releases. Rules for any side come first, whoever died. For a
// defender, `destroyed` then rises, followed by the defenders' group rules, onKill and the
// thresholds, so all of these see the new count.
void FactionCampaign::onUnitDestroyed(UnitHandle unit) {
  for (std::size_t g = 0; g < row_.groupDeaths.size(); ++g) {
    const CampaignGroupDeath& rule = row_.groupDeaths[g];
    // A count of 0 short-circuits, so such a rule runs each time and its counter stays at 0.
    // Otherwise the counter goes on past the limit and matches once: with a count of 3 the steps
    // run at the third death and not at the fourth.
    if (rule.anySide && unit.spawnId() == rule.group && (rule.count == 0 || ++groupDeaths_[g] == rule.count))
      run(rule.steps);
  }
  if (unit.defender()) {
    ++destroyed;
    for (std::size_t g = 0; g < row_.groupDeaths.size(); ++g) {
      const CampaignGroupDeath& rule = row_.groupDeaths[g];
      if (!rule.anySide && unit.spawnId() == rule.group &&
          (rule.count == 0 || ++groupDeaths_[g] == rule.count))
        run(rule.steps);
    }
    onKill(unit);
    // The test is equality and the count rises by one per defender, so a threshold runs once. Two
    // entries with the same number both run, in row order.
    for (const CampaignThreshold& t : row_.thresholds)
      if (destroyed == t.kills) run(t.steps);
  } else if (unit.attacker() && !row_.attackerThresholds.empty()) {
    // Player losses are counted only when the row has attackerThresholds; without them `death`
    // stays at 0, which matters to a subclass that wants to read it.
    ++death;
    for (const CampaignThreshold& t : row_.attackerThresholds)
      if (death == t.kills) run(t.steps);
  }
}

// Deploy passes false and gets the starting groups alone. A true value adds the preview groups
// after them, so later arrivals can be shown without a battle.
void FactionCampaign::createStartingTroops(Value forPlinthInspector) {
  for (const CampaignSpawn& s : row_.starting) spawn(s);
  if (!forPlinthInspector.truthy()) return;
  for (const CampaignSpawn& s : row_.preview) spawn(s);
}

void FactionCampaign::onTalkingHeadFinish(std::string text) {
  // Other lines also end up here when they close, and must not bring the group.
  if (text != row_.closeLine) return;
  HideDialog();
  // The timer and the warning start in the same call, so the warning shows for a second before
  // closeSpawn appears.
  AddTimer(1, closeSpawnFn_);
  idioms::warn(*this, row_.closeFx);
}

// Lifts the suspension but declares no winner itself; the host's victory rule decides from here
// on.
void FactionCampaign::endgame() {
  HideDialog();
  SetWinnable(true);
}

// Has the same effect as endgame under a second name, which lets a row choose the level function
// its timer calls.
void FactionCampaign::ending() {
  HideDialog();
  SetWinnable(true);
}

}  // namespace bs::levels
