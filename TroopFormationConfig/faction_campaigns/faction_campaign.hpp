// The faction-campaign battles: enemy groups of fixed unit level that arrive in stages, released by
// the count of killed defenders or by the first player unit in a trap area, with the host's victory
// rule held back until the last stage. A mission of this shape is a row that states only what it adds
// to the plain battle; a mission that needs control flow of its own (a switch, a chain of timers, a
// count of its own) is a small subclass in the file of its name.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

// Which level global a spawn passes (Army to Army3 or Titan); None passes no level at all.
using idioms::LevelGlobal;

// A spawn group at the level one of the mission's globals holds.
struct CampaignSpawn {
  std::string group;
  LevelGlobal level = LevelGlobal::Army;
  bool respawn = false;  // RespawnUnits instead of SpawnUnits
};

// The actions of a threshold, a trap or a phase of the battle, each a type whose fields mean one thing.
// A CampaignSpawn is one of them: the group spawned (or respawned) at once.
namespace step {
struct Warning {  // the arrival warning at each locator, now
  std::vector<std::string> at;
};
struct SpawnLater {  // the library's own spawn as the timer callback, with the level the global holds now
  double delay;
  CampaignSpawn spawn;
};
struct Fill {
  double fill;
};
struct Winnable {};
struct Suspend {};  // SetWinnable(false)
struct Win {};
struct Lose {};
struct EndgameAfter {  // a timer to `endgame`, which hides the line and makes the battle winnable
  double delay;
};
struct EndingAfter {  // the same through `ending`
  double delay;
};
struct Dialog {  // a talking head with the guard's portrait
  std::string key;
};
struct HideDialog {};
struct BarEnabled {
  bool on;
};
struct BarType {
  std::string type;
};
struct HudButtons {  // the buttons off or on, in their order; none listed: the row's HUD lock
  bool on;
  std::vector<idioms::Hud> buttons;
};
struct Order {  // the move order of every living unit of the group to the place
  std::string group;
  std::string place;
};
struct Play {  // an effect other than the arrival warning, played at each locator
  std::string effect;
  std::vector<std::string> at;
};
struct Stop {  // the effect stopped at each locator; none listed: everywhere
  std::string effect;
  std::vector<std::string> at;
};
struct NoAiSpells {};
struct Cast {  // the spell at `level` on each place, cast by `side`
  std::string spell;
  double level;
  std::vector<std::string> at;
  int side;
};
struct Allies {  // the two sides become allies
  int sideA;
  int sideB;
};
struct Enemies {  // the two sides become enemies
  int sideA;
  int sideB;
};
struct ClockWithDefeat {  // the battle clock, with the level's own defeat when it runs out
  double seconds;
};
struct Circle {  // a target circle on the place, with an arrow pointing at it or without
  std::string at;
  bool arrow;
};
}  // namespace step

// The action types, listed once for the two variants below.
template <class... Actions>
struct StepTypes {
  using Action = std::variant<Actions...>;
  template <class... More>
  using With = std::variant<Actions..., More...>;
};
using CampaignStepTypes =
    StepTypes<CampaignSpawn, step::Warning, step::SpawnLater, step::Fill, step::Winnable, step::Suspend,
              step::Win, step::Lose, step::EndgameAfter, step::EndingAfter, step::Dialog, step::HideDialog,
              step::BarEnabled, step::BarType, step::HudButtons, step::Order, step::Play, step::Stop,
              step::NoAiSpells, step::Cast, step::Allies, step::Enemies, step::ClockWithDefeat, step::Circle>;

// One action, done at once. Rows make actions through the words below and copy them into their
// tables; the variant's copies and destructions are made once, in the template's own file, not in
// every row file.
struct CampaignAction {
  using Variant = CampaignStepTypes::Action;

  explicit CampaignAction(Variant a);
  CampaignAction(const CampaignAction&);
  CampaignAction(CampaignAction&&) noexcept;
  CampaignAction& operator=(const CampaignAction&);
  CampaignAction& operator=(CampaignAction&&) noexcept;
  ~CampaignAction();

  Variant action;
};

namespace step {
// A level function's actions: they start no level function of their own, so no row nests a timer in a
// timer; a mission that needs that is a subclass.
struct Later {  // a timer of `delay` seconds to the level function `function`, which runs `then`
  double delay;
  std::string function;
  std::vector<CampaignAction> then;
};
struct Call {  // the level function `function`, called at once, which runs `then`
  std::string function;
  std::vector<CampaignAction> then;
};
}  // namespace step

// One step: an action, or a level function that runs actions.
struct CampaignStep {
  using Variant = CampaignStepTypes::With<step::Later, step::Call>;

  CampaignStep(CampaignAction a);
  explicit CampaignStep(Variant s);
  CampaignStep(const CampaignStep&);
  CampaignStep(CampaignStep&&) noexcept;
  CampaignStep& operator=(const CampaignStep&);
  CampaignStep& operator=(CampaignStep&&) noexcept;
  ~CampaignStep();

  Variant action;
};

// The rows' words for the steps.
CampaignAction spawnGroup(std::string group, LevelGlobal level = LevelGlobal::Army);
CampaignAction respawnGroup(std::string group, LevelGlobal level = LevelGlobal::Army);
CampaignAction effect(std::vector<std::string> at);
CampaignStep later(double delay, std::string function, std::vector<CampaignAction> then);
CampaignStep call(std::string function, std::vector<CampaignAction> then);
CampaignAction spawnLater(double delay, std::string group, LevelGlobal level = LevelGlobal::Army);
CampaignAction hideDialog();
CampaignAction barType(std::string type);
CampaignAction circle(std::string at, bool arrow = false);
// The warned spawn: the warning at the locators, and a second later the spawn function.
std::vector<CampaignStep> warned(std::vector<std::string> at, std::vector<CampaignAction> then,
                                 std::string function = "SpawnOneEnemyUnit");
CampaignAction fill(double f);
CampaignAction winnable();
CampaignAction endgameAfter(double delay);
CampaignAction endingAfter(double delay);
CampaignAction dialog(std::string key);
CampaignAction barEnabled(bool on);
CampaignAction hud(bool on, std::vector<idioms::Hud> buttons = {});
CampaignAction play(std::string effect, std::vector<std::string> at);
CampaignAction stop(std::string effect, std::vector<std::string> at = {});
CampaignAction lose();
CampaignAction win();
CampaignAction allies(int sideA, int sideB);
CampaignAction enemies(int sideA, int sideB);
CampaignAction clockWithDefeat(double seconds);
CampaignAction suspend();
CampaignAction noAiSpells();
CampaignAction cast(std::string spell, double level, std::vector<std::string> at, int side);
CampaignAction order(std::string group, std::string place);

// Steps joined in order.
std::vector<CampaignStep> joinSteps(std::initializer_list<std::vector<CampaignStep>> parts);

// What onDeployStart does, in the mission's order.
enum class Deploy {
  Suspend,         // SetWinnable(false)
  StartingTroops,  // createStartingTroops(false)
  Bar,             // the WAVES bar set up here instead of at Fight
  Traps,           // the traps not armed at Fight
  Steps            // the row's deploySteps
};
// The deploy of a mission whose victory the host's rule decides (unless a later step suspends it).
inline const std::vector<Deploy> kHostRuleDeploy = {Deploy::StartingTroops, Deploy::Traps, Deploy::Steps};
// The deploy that suspends victory before the starting groups stand.
inline const std::vector<Deploy> kSuspendFirstDeploy = {Deploy::Suspend, Deploy::StartingTroops,
                                                        Deploy::Traps, Deploy::Steps};

// A kill count and what it brings.
struct CampaignThreshold {
  int kills = 0;                      // the count of deaths at which `steps` run
  std::vector<CampaignStep> steps{};  // in order
};

// A trap area: the first unit of the releasing side that enters it runs `steps` and disarms it.
struct CampaignTrap {
  std::string area;                    // the trigger area
  std::vector<CampaignStep> steps{};   // what the release does
  std::string callback{};              // the enter callback's name when it is not "<area>_onTriggerEnter"
  bool anySide = false;                // defenders release it too
  bool atLevelStart = false;           // registered at Fight instead of during deploy
  bool disarmFirst = false;            // DisableTrigger before the action instead of after
  std::vector<std::string> disarms{};  // the areas the first entry disarms; none named: its own
};

// Deaths of one spawn group's units: `steps` at each such death, or when their count reaches `count`.
struct CampaignGroupDeath {
  std::string group;                  // the spawn group whose units count
  std::vector<CampaignStep> steps{};  // what the death (or the count) brings
  int count = 0;                      // 0: every death of the group
  bool anySide = false;               // counts the group's units on every side, not its defenders alone
};

// A mission's row: what it adds to the plain battle.
struct FactionCampaignLevel {
  // The level globals Army to Titan and SpellLevel at load; unset: nil.
  std::optional<int> army{}, army1{}, army2{}, army3{}, titan{}, spellLevel{};
  std::vector<CampaignSpawn> starting{};                // what createStartingTroops spawns, in order
  std::vector<CampaignThreshold> thresholds{};          // tested against `destroyed`, the defenders' deaths
  std::vector<CampaignThreshold> attackerThresholds{};  // tested against `death`, the player's losses
  std::vector<CampaignTrap> traps{};                    // armed in deploy or at Fight, each its own callback
  // Deaths of every side's units first; the defenders' ones after `destroyed` rises, before thresholds.
  std::vector<CampaignGroupDeath> groupDeaths{};
  // What onDeployStart does, in order: by default victory is suspended after the starting groups stand.
  std::vector<Deploy> deploy = {Deploy::StartingTroops, Deploy::Suspend, Deploy::Traps, Deploy::Steps};
  int timeout = 0;                          // the battle clock from Fight, seconds; 0: none
  bool loseAtTimeout = false;               // the level's own defeat when the clock runs out
  std::vector<double> waveMarkers{};        // a WAVES bar; none when empty
  bool barFilled = true;                    // the bar's fill set to 0 once it is set up at Fight
  std::vector<CampaignStep> deploySteps{};  // run where `deploy` says Deploy::Steps
  std::vector<CampaignStep> levelStart{};   // run at Fight after the clock and the bar
  std::vector<CampaignStep> afterTraps{};   // run at Fight after its traps are registered
  std::vector<CampaignStep> intro{};        // run when the intro camera ends
  std::vector<CampaignStep> battleStart{};  // run when the battle's opening camera ends
  double introStep = 0;                     // startgame this long after the intro camera; 0: none
  std::vector<idioms::Hud> hudLock{};       // the buttons that hud() steps switch; startgame unlocks them
  std::vector<CampaignSpawn> preview{};     // listed after the starting groups for the inspector
  std::vector<std::string> effects{};       // queued besides the arrival warning
  // A line whose close warns at `closeFx` and spawns `closeSpawn` a second later; none when empty.
  std::string closeLine{};             // the line's text key
  std::vector<std::string> closeFx{};  // the warning's locators
  CampaignSpawn closeSpawn{};          // the group SpawnOnePlayerUnit brings
};

class FactionCampaign : public Level {
 public:
  explicit FactionCampaign(const FactionCampaignLevel& row);

 protected:
  void QueueAssets();
  void onDeployStart();
  void onCameraAnimationFinish(std::string cameraName);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  virtual void createStartingTroops(Value forPlinthInspector);
  // A mission's own work at a defender's death, after `destroyed` has risen and before the row's
  // thresholds.
  virtual void onKill(UnitHandle) {}
  void onTalkingHeadFinish(std::string text);

  void endgame();
  void ending();
  void startgame();

  Value level(LevelGlobal which) const;
  void spawn(const CampaignSpawn& s);
  void run(const std::vector<CampaignStep>& steps);
  void run(const std::vector<CampaignAction>& actions);
  // One step's host calls: one overload per step type.
  template <class Step>
  void apply(const Step& s);
  void trapEnter(std::size_t trap, UnitHandle unit);
  void registerTrap(std::size_t trap);
  void registerDeployTraps();
  void defineLaterFunctions(const std::vector<CampaignStep>& steps);
  Function laterFunction(const step::Later& later) const;
  void setupVictoryBar();
  bool barAtDeploy() const;
  template <class F>
  Function levelFunction(std::string name, F&& body);

  const FactionCampaignLevel& row_;
  std::deque<std::string> names_;
  std::vector<Function> trapEnter_;
  std::vector<std::pair<const step::Later*, Function>> laterFunctions_;  // one per timer step
  Function closeSpawnFn_;
  std::vector<int> groupDeaths_;  // per group-death rule, the deaths counted so far

  int destroyed = 0;
  int death = 0;
  Value Army, Army1, Army2, Army3, Titan, SpellLevel;
  [[maybe_unused]] int Rank = 0;  // read by no mission
};

// A member of the template: its level name and its row.
struct FactionCampaignRow {
  const char* name;
  FactionCampaignLevel level;
};

// Refuses (TableError) a mission `name` with a kill count no battle reaches: a threshold's `kills`
// below 1, which no count of deaths (from 1) equals, so its steps would never run; or a group-death
// rule's `count` below 0 (0 runs its steps at every death of the group).
void checkFactionCampaignRow(std::string_view name, const FactionCampaignLevel& row);

// The levels of a table of rows, in its order, each recorded under `file`: the file whose table of
// levels calls this, once each row is checked. The rows live as long as the program, so each level
// refers to its row.
std::vector<LevelEntry> rowLevels(const std::vector<FactionCampaignRow>& rows,
                                  const char* file = __builtin_FILE());

// The registration of a mission with a class of its own, `M`, whose constructor hands `row` to the
// template: the registration checks that row as rowLevels checks a table's, so a mission's own row is
// refused when the registry is built, like any other row.
template <class M>
LevelEntry missionLevel(LevelName name, const FactionCampaignLevel& row) {
  checkFactionCampaignRow(name.name, row);
  return level<M>(std::move(name));
}

}  // namespace bs::levels
