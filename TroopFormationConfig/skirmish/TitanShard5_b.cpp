// TitanShard5_b: one group at deploy; from 12 s an accelerating chain of warned arrivals brings
// fourteen groups, the titan with the last four; the 24th kill wins, the host's victory never returns.
#include <string>
#include <vector>

#include "TroopFormationConfig/skirmish/skirmish.hpp"
#include "TroopFormationConfig/skirmish/titan_trial.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::skirmish {
namespace {

class TitanShard5b final : public Level {
  // One link of the chain: `vfxN` warns at its locators, `spawnN` follows `spawnDelay` later with its
  // groups and queues the next warning `nextDelay` after that.
  struct Link {
    // Locator names. They look like the step names built in the constructor but are separate: the
    // last link is the single step "vfx11", yet it warns at five locators.
    std::vector<std::string> warnAt;
    double spawnDelay;
    // Each group is paired with a pointer to a level field, not a number, so the shared table can
    // read the level from whichever instance is running.
    std::vector<std::pair<std::string, int TitanShard5b::*>> groups;
    double nextDelay;
  };

 public:
  // The chain counts links from 0 and names them from 1: link 0 becomes the steps "vfx1" and
  // "spawn1". Its callbacks capture `this`, so they are valid only as long as this object stays
  // where it is.
  TitanShard5b()
      : chain_(
            *this, chain().size(), [](std::size_t k) { return "vfx" + std::to_string(k + 1); },
            [](std::size_t k) { return "spawn" + std::to_string(k + 1); }, [this](std::size_t k) { warn(k); },
            [this](std::size_t k) { arrive(k); },
            [this](std::string_view name, const Function& step) { define(name, step); }) {
    define(handler::QueueAssets, &TitanShard5b::QueueAssets);
    define(handler::onDeployStart, &TitanShard5b::onDeployStart);
    define(handler::createStartingTroops, &TitanShard5b::createStartingTroops);
    define(handler::onLevelStart, &TitanShard5b::onLevelStart);
    define(handler::onUnitDestroyed, &TitanShard5b::onUnitDestroyed);
  }

 private:
  static const std::vector<Link>& chain() {
    using T = TitanShard5b;
    // Built once, on the first call, and without touching an instance. That is why the constructor
    // can ask for its size before the level fields below are initialised.
    static const std::vector<Link> links = [] {
      std::vector<Link> out = {
          {{"vfx1"}, 1, {{"enemy1", &T::Army3}}, 2},
          {{"vfx2"}, 1, {{"enemy2", &T::Army3}}, 1.7},
          {{"vfx3"}, 1, {{"enemy3", &T::Army3}}, 1.4},
          {{"vfx4"}, 1, {{"enemy4", &T::Army2}}, 1.1},
          {{"vfx5"}, 2.4, {{"enemy5", &T::Army2}}, 0.9},
          {{"vfx6"}, 1, {{"enemy6", &T::Army2}}, 0.8},
          {{"vfx7"}, 1, {{"enemy7", &T::Army1}}, 0.6},
          {{"vfx8"}, 1, {{"enemy8", &T::Army1}}, 0.5},
          {{"vfx9"}, 1, {{"enemy9", &T::Army1}}, 0.4},
          {{"vfx10"}, 1, {{"enemy10", &T::Army}}, 9},
          {{"vfx11", "vfx12", "vfx13", "vfx14", "vfx15"},
           1,
           {{"enemy11", &T::Army},
            {"enemy12", &T::Army},
            {"enemy13", &T::Army},
            {"enemy14", &T::Army},
            {"titan", &T::Titan}},
           0},
      };
      return out;
    }();
    return links;
  }

  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    createStartingTroops(false);
    holdVictory(*this);
  }
  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("enemy", Army);
    if (!forPlinthInspector) return;
    // The titan is also in the last link, so it is placed once here and skipped by name in the
    // loop.
    SpawnUnits("titan", Titan);
    for (const Link& l : chain())
      for (const auto& [group, level] : l.groups)
        if (group != "titan") SpawnUnits(group, this->*level);
  }
  void onLevelStart() {
    idioms::losingClock(*this, kTrialSeconds);
    // Both delays of every link add up from here: the first warning at 12 s, "enemy1" at 13 s, the
    // second warning at 15 s, "enemy2" at 16 s, and so on to the last warning at 41.8 s and the
    // titan at 42.8 s.
    AddTimer(12, chain_.warning(0));
  }
  void onUnitDestroyed(UnitHandle unit) {
    // Equality with 24 lets Win run for one death only; later deaths return here.
    if (!countEnemyDeath(unit, destroyed) || destroyed != 24) return;
    SetWinnable(false);
    Win();
  }
  // Queues the arrival of the same link, while arrive queues the warning of the next one. The two
  // take turns, so a single link is pending at a time.
  void warn(std::size_t k) {
    idioms::warn(*this, chain()[k].warnAt);
    chain_.arriveAfter(k, chain()[k].spawnDelay);
  }
  void arrive(std::size_t k) {
    // The level is looked up at the moment of arrival, through the pointer stored in the table.
    for (const auto& [group, level] : chain()[k].groups) SpawnUnits(group, this->*level);
    chain_.nextAfter(k, chain()[k].nextDelay);
  }

  idioms::SpawnChain chain_;
  int destroyed = 0;
  int Army = 14;
  int Army1 = 13;
  int Army2 = 12;
  int Army3 = 11;
  int Titan = 30;
};

}  // namespace

std::vector<LevelEntry> titanShard5bLevels() { return {level<TitanShard5b>("TitanShard5_b")}; }

}  // namespace bs::levels::skirmish
