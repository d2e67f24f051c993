// The faction-campaign battles: enemy groups of fixed unit level that arrive in stages, released by
// the count of killed defenders or by the first player unit in a trap area, with the host's victory
// rule held back until the last stage. Every mission of every faction's campaign is one row of this
// shape; a row states only what its mission adds to the plain battle.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

// Which level global a spawn passes; None passes no level at all.
enum class Lv { Army, Army1, Army2, Army3, Titan, None };

// The global `which` names among a mission's unit-level globals (None: no value).
inline Value pickLevel(Lv which, const Value& Army, const Value& Army1, const Value& Army2,
                       const Value& Army3, const Value& Titan) {
  switch (which) {
    case Lv::Army:
      return Army;
    case Lv::Army1:
      return Army1;
    case Lv::Army2:
      return Army2;
    case Lv::Army3:
      return Army3;
    case Lv::Titan:
      return Titan;
    case Lv::None:
      break;
  }
  return Value();
}

struct CampaignSpawn {
  std::string group;
  Lv level = Lv::Army;
  bool respawn = false;  // RespawnUnits instead of SpawnUnits
};

enum class StepKind {
  Spawn,
  Effect,
  Later,
  Fill,
  Winnable,
  Endgame,
  Ending,
  Dialog,
  BarEnabled,
  Hud,
  CameraControl,
  Order,
  Play,
  Stop,
  Lose,
  Suspend,
  NoAiSpells,
  Cast,
  Guard,
  Awareness,
  Allies,
  Enemies,
  Clock,
  Win,
  EachUnit,
  Frame,
  ReturnCameraAfter,
  HideDialog,
  BarType,
  Circle,
  ClearCircles,
  DialogEternal,
  Timeout,
  Once,
  SpawnLater
};

// One action of a threshold, a trap or the battle's start, run in the order the mission writes them.
// What EachUnit does to every unit it finds, in the order listed.
enum class UnitAct {
  DisableDamage,
  EnableDamage,
  Invincible,
  Vulnerable,
  ToPlayer,
  ToEnemy,
  AllySide2WithPlayer,
  FrameIntro,  // the intro camera frames it
  AssassinationTarget
};

struct CampaignStep {
  StepKind kind = StepKind::Spawn;
  CampaignSpawn spawn{};               // Spawn
  std::vector<std::string> fx{};       // Effect: the locators of the arrival warning
  std::string function{};              // Later: the level function the timer runs
  std::vector<CampaignStep> then{};    // Later: what that function does
  double value = 0;                    // Later, Endgame, Ending: the delay; Fill: the bar's fill
  std::string text{};                  // Dialog: the text key; Order: the place; Play, Stop, Cast: the effect
  bool flag = false;                   // BarEnabled, Hud, CameraControl, Awareness
  std::vector<idioms::Hud> buttons{};  // Hud: the buttons when not the row's lock
  std::vector<UnitAct> acts{};         // EachUnit: what each unit of `text`/`fx[0]` on side `value` gets
};

inline CampaignStep S(std::string group, Lv level = Lv::Army) {
  return {.spawn = {std::move(group), level, false}};
}
inline CampaignStep R(std::string group, Lv level = Lv::Army) {
  return {.spawn = {std::move(group), level, true}};
}
// The arrival warning at the locators, now.
inline CampaignStep effect(std::vector<std::string> fx) {
  return {.kind = StepKind::Effect, .fx = std::move(fx)};
}
// A timer of `delay` seconds to the level function `function`, which runs `then`.
inline CampaignStep later(double delay, std::string function, std::vector<CampaignStep> then) {
  return {.kind = StepKind::Later, .function = std::move(function), .then = std::move(then), .value = delay};
}
// For every living unit of side `side` matching the patterns, the acts in order.
inline CampaignStep eachUnit(std::string group, std::string type, int side, std::vector<UnitAct> acts) {
  return {.kind = StepKind::EachUnit,
          .fx = {std::move(type)},
          .value = double(side),
          .text = std::move(group),
          .acts = std::move(acts)};
}
inline CampaignStep hideDialog() { return {.kind = StepKind::HideDialog}; }
inline CampaignStep barType(std::string type) { return {.kind = StepKind::BarType, .text = std::move(type)}; }
// A target circle on the place, with an arrow pointing at it or without.
inline CampaignStep circle(std::string at, bool arrow = false) {
  return {.kind = StepKind::Circle, .text = std::move(at), .flag = arrow};
}
inline CampaignStep clearCircles() { return {.kind = StepKind::ClearCircles}; }
// A talking head with the guard's portrait that stays until it is hidden.
inline CampaignStep dialogEternal(std::string key) {
  return {.kind = StepKind::DialogEternal, .text = std::move(key)};
}
// The battle clock alone: what happens when it runs out is the host's.
inline CampaignStep timeout(double seconds) { return {.kind = StepKind::Timeout, .value = seconds}; }
// The steps, the first time only: `flag` names the level's switch that records it.
inline CampaignStep once(std::string flag, std::vector<CampaignStep> then) {
  return {.kind = StepKind::Once, .then = std::move(then), .text = std::move(flag)};
}
// The library's own spawn as the timer callback, `delay` seconds on, with the group and the level
// that the named global holds now.
inline CampaignStep spawnLater(double delay, std::string group, Lv level = Lv::Army) {
  return {.kind = StepKind::SpawnLater, .spawn = {std::move(group), level, false}, .value = delay};
}
inline CampaignStep frame(std::string at) { return {.kind = StepKind::Frame, .text = std::move(at)}; }
inline CampaignStep returnCameraAfter(double s) { return {.kind = StepKind::ReturnCameraAfter, .value = s}; }
// The level function `function`, called at once, which runs `then`.
inline CampaignStep call(std::string function, std::vector<CampaignStep> then) {
  CampaignStep s = later(0, std::move(function), std::move(then));
  s.flag = true;
  return s;
}
// The warned spawn: the warning at the locators, and a second later the spawn function.
inline std::vector<CampaignStep> warned(std::vector<std::string> fx, std::vector<CampaignStep> then,
                                        std::string function = "SpawnOneEnemyUnit") {
  return {effect(std::move(fx)), later(1, std::move(function), std::move(then))};
}
inline CampaignStep fill(double f) { return {.kind = StepKind::Fill, .value = f}; }
inline CampaignStep winnable() { return {.kind = StepKind::Winnable}; }
inline CampaignStep endgameAfter(double s) { return {.kind = StepKind::Endgame, .value = s}; }
inline CampaignStep endingAfter(double s) { return {.kind = StepKind::Ending, .value = s}; }
// A talking head with the guard's portrait.
inline CampaignStep dialog(std::string key) { return {.kind = StepKind::Dialog, .text = std::move(key)}; }
inline CampaignStep barEnabled(bool on) { return {.kind = StepKind::BarEnabled, .flag = on}; }
// The row's HUD buttons, in its order, off or on.
inline CampaignStep hud(bool on, std::vector<idioms::Hud> buttons = {}) {
  return {.kind = StepKind::Hud, .flag = on, .buttons = std::move(buttons)};
}
// An effect other than the arrival warning, played at the locators; stopped there (everywhere: none).
inline CampaignStep play(std::string fx, std::vector<std::string> at) {
  return {.kind = StepKind::Play, .fx = std::move(at), .text = std::move(fx)};
}
inline CampaignStep stop(std::string fx, std::vector<std::string> at = {}) {
  return {.kind = StepKind::Stop, .fx = std::move(at), .text = std::move(fx)};
}
inline CampaignStep lose() { return {.kind = StepKind::Lose}; }
inline CampaignStep win() { return {.kind = StepKind::Win}; }
// The two sides become allies (enemies).
inline CampaignStep allies(int a, int b) {
  return {.kind = StepKind::Allies, .fx = {std::to_string(a), std::to_string(b)}};
}
inline CampaignStep enemies(int a, int b) {
  return {.kind = StepKind::Enemies, .fx = {std::to_string(a), std::to_string(b)}};
}
// The battle clock of `seconds`, with the level's own defeat when it runs out.
inline CampaignStep clockWithDefeat(double seconds) { return {.kind = StepKind::Clock, .value = seconds}; }
inline CampaignStep suspend() { return {.kind = StepKind::Suspend}; }
inline CampaignStep noAiSpells() { return {.kind = StepKind::NoAiSpells}; }
// The spell at `level` on each place, cast by `side`.
inline CampaignStep cast(std::string spell, double level, std::vector<std::string> at, double side) {
  CampaignStep s{.kind = StepKind::Cast, .fx = std::move(at), .value = level, .text = std::move(spell)};
  s.spawn.level = side == 0 ? Lv::Army : Lv::Army1;  // the casting side: 0 or 1
  return s;
}
// Stand guard for every living side-1 unit that the unit-type pattern `group` returns.
inline CampaignStep guard(std::string group) {
  return {.kind = StepKind::Guard, .spawn = {std::move(group)}};
}
inline CampaignStep awareness(std::string group, bool on) {
  return {.kind = StepKind::Awareness, .spawn = {std::move(group)}, .flag = on};
}
inline CampaignStep cameraControl(bool on) { return {.kind = StepKind::CameraControl, .flag = on}; }
// The move order of every living unit of the group to the place.
inline CampaignStep order(std::string group, std::string place) {
  return {.kind = StepKind::Order, .spawn = {std::move(group)}, .text = std::move(place)};
}

// Steps joined in order.
inline std::vector<CampaignStep> steps(std::initializer_list<std::vector<CampaignStep>> parts) {
  std::vector<CampaignStep> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct CampaignThreshold {
  int kills = 0;
  std::vector<CampaignStep> steps{};
};

struct CampaignTrap {
  std::string area;
  std::vector<CampaignStep> steps{};
  std::string callback{};                  // the enter callback's name when it is not "<area>_onTriggerEnter"
  bool anySide = false;                    // defenders release it too
  bool atLevelStart = false;               // registered at Fight instead of during deploy
  bool disarmFirst = false;                // DisableTrigger before the action instead of after
  std::vector<std::string> disarms{};      // the areas the first entry disarms; none named: its own
  std::optional<int> side{};               // the side whose units release it, when not the player's
  std::vector<CampaignStep> everyEntry{};  // for every unit that enters, after the release if any
};

// Deaths of one spawn group's units: `steps` at each such death, or when their count reaches `count`.
struct CampaignGroupDeath {
  std::string group;
  std::vector<CampaignStep> steps{};
  int count = 0;         // 0: every death of the group
  bool anySide = false;  // counts the group's units on every side, not its defenders alone
};

struct FactionCampaignLevel {
  std::optional<int> army{}, army1{}, army2{}, army3{}, titan{}, spellLevel{};
  std::vector<CampaignSpawn> starting{};
  // Run in onDeployStart before the starting groups.
  std::vector<CampaignStep> beforeTroops{};
  std::vector<CampaignThreshold> thresholds{};
  std::vector<CampaignThreshold> attackerThresholds{};  // tested against `death`, the player's losses
  std::vector<CampaignTrap> traps{};
  // Deaths of every side's units first; the defenders' ones after `destroyed` rises, before thresholds.
  std::vector<CampaignGroupDeath> groupDeaths{};
  bool hostRule = false;                    // victory never suspended
  bool winnableBeforeTroops = false;        // onDeployStart suspends victory before spawning
  bool trapsLast = false;                   // deploy traps registered after the deploy steps
  bool trapsFirst = false;                  // deploy traps registered before the starting groups
  int timeout = 0;                          // the battle clock from Fight, seconds; 0: none
  bool loseAtTimeout = false;               // the level's own defeat when the clock runs out
  std::vector<double> waveMarkers{};        // a WAVES bar; none when empty
  bool barAtDeploy = false;                 // the bar set up after the starting groups instead of at Fight
  bool barFilled = true;                    // the bar's fill set to 0 once it is set up
  std::vector<CampaignStep> deployStart{};  // run at the end of onDeployStart
  std::vector<CampaignStep> levelStart{};   // run at Fight after the clock and the bar
  std::vector<CampaignStep> afterTraps{};   // run at Fight after its traps are registered
  std::vector<CampaignStep> intro{};        // run when the intro camera ends
  std::vector<CampaignStep> battleStart{};  // run when the battle's opening camera ends
  double introStep = 0;                     // startgame this long after the intro camera; 0: none
  std::vector<idioms::Hud> hudLock{};       // the buttons that hud() steps switch; startgame unlocks them
  std::vector<CampaignSpawn> preview{};     // listed after the starting groups for the inspector
  std::vector<std::string> effects{};       // queued besides the arrival warning
  // A line whose close warns at `closeFx` and spawns `closeSpawn` a second later; none when empty.
  std::string closeLine{};
  std::vector<std::string> closeFx{};
  CampaignSpawn closeSpawn{};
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
  void onTalkingHeadFinish(std::string text);

  void endgame();
  void ending();
  void startgame();

  Value level(Lv which) const;
  void spawn(const CampaignSpawn& s);
  void run(const std::vector<CampaignStep>& steps);
  void trapEnter(std::size_t trap, UnitHandle unit);
  void registerTrap(std::size_t trap);
  void registerDeployTraps();
  void defineLaterFunctions(const std::vector<CampaignStep>& steps);
  Function laterFunction(const CampaignStep& step) const;
  void setupVictoryBar();
  template <class F>
  Function levelFunction(std::string name, F&& body);

  const FactionCampaignLevel& row_;
  std::deque<std::string> names_;
  std::vector<Function> trapEnter_;
  std::vector<std::pair<const CampaignStep*, Function>> laterFunctions_;  // one per delayed step
  Function closeSpawnFn_;
  std::vector<int> groupDeaths_;  // per group-death rule, the deaths counted so far
  std::set<std::string> flags_;   // the once() switches already thrown

  int destroyed = 0;
  int death = 0;
  Value Army, Army1, Army2, Army3, Titan, SpellLevel;
  [[maybe_unused]] int Rank = 0;  // read by no mission
};

}  // namespace bs::levels
