// The ranger campaign's missions: set pieces in which the army advances over the map and enemy groups
// arrive behind a warning one second ahead, when the army first crosses an area, at fixed times, or at
// kill counts. Victory is held back from deploy until the kill counter reaches the mission's total;
// a few seconds later the host's rule applies again. The moves they share are written here once; each
// mission is the file of its name: its numbers and its own events.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {

// A mission's numbers.
struct RangerMissionParams {
  std::optional<int> army{}, army1{}, army2{}, army3{}, titan{};
  double clock = 0;   // the battle clock that onLevelStart sets, seconds; 0: none
  int killTotal = 0;  // the count that makes the battle winnable again
  std::string finalCallback = "endgame";
  double finalDelay = 3;                 // from the kill total to SetWinnable(true)
  bool queuesGlow = true;                // QueueAssets also queues the portal glow
  std::vector<CampaignSpawn> preview{};  // the plinth inspector's list, in order
};

// An arrival with its warning: the warning step plays the arrival warning (and any glow) at once and
// runs the spawn step a second later, which spawns the groups in order (and lights any glow).
struct RangerArrival {
  std::string warning;
  std::vector<std::string> at{};  // where the warning plays; none: the step only schedules the spawn
  std::string spawnStep;
  std::vector<CampaignSpawn> groups{};
  std::vector<std::string> glowAtWarning{};
  std::vector<std::string> glowAtSpawn{};
};

class RangerMission : public Level {
 protected:
  explicit RangerMission(const RangerMissionParams& params);

  // Defines the two steps of the arrival under their names; returns the warning step.
  Function arrival(const RangerArrival& a);
  // The spawn step alone, for warnings played by an area or a kill itself: see warnThen.
  Function spawnStep(std::string_view name, const std::vector<CampaignSpawn>& groups,
                     const std::vector<std::string>& glowAfter = {});
  // The warning at the locators now, and `then` a second later.
  void warnThen(const std::vector<std::string>& at, const Function& then);
  // A level function under its name, for the timers that call it.
  template <class F>
  Function step(std::string_view name, F&& body) {
    Function fn(std::forward<F>(body), state().intern(name));
    define(name, fn);
    return fn;
  }

  void warn(const std::vector<std::string>& at);
  void glow(const std::vector<std::string>& at);
  void spawn(const CampaignSpawn& s);
  Value level(LevelGlobal which) const;
  void startClock() { SetBattleTimeoutTime(params_.clock, 0); }

  // The one-shot area: only a player unit sets it off; the action schedules its steps, then the
  // areas named (its own, and any it shuts with it) are disabled.
  template <class F>
  void oneShot(UnitHandle unit, std::initializer_list<const char*> areas, F&& action) {
    if (!unit.attacker()) return;
    action();
    for (const char* area : areas) DisableTrigger(area);
  }

  // The mission's own kill thresholds, tested after `destroyed` has risen.
  virtual void onKill() {}
  // What the final callback does after making the battle winnable again.
  virtual void onWinnableAgain() {}

  // The preview list, only with the flag set.
  void createStartingTroops(Value forPlinthInspector);

  const RangerMissionParams& params_;
  int destroyed = 0;
  Value Army, Army1, Army2, Army3, Titan;

 private:
  void QueueAssets();
  void onUnitDestroyed(UnitHandle unit);
  void winnableAgain();
};

}  // namespace bs::levels
