// An engine's own tests on the simulated host, linked as docs/EMBEDDING.md's table says: bs::sim with
// bs::scripting and nothing of the game's levels. A level of the engine's own is played by its name from
// the engine's registry and by its factory, and previewed. A reference from the simulated host to the
// game's registry fails this program's link, so the build stops there.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripting/level.hpp"
#include "scripting/registry.hpp"
#include "sim/battle.hpp"

namespace {

// A watchtower's guards stand from the start; 5 s after Fight the battle is won, while they stand.
class Watchtower final : public bs::Level {
 public:
  Watchtower() {
    define("createStartingTroops", &Watchtower::createStartingTroops);
    define("onDeployStart", &Watchtower::onDeployStart);
    define("onLevelStart", &Watchtower::onLevelStart);
  }

 private:
  void createStartingTroops(bool) { SpawnUnits("guards", 2); }
  void onDeployStart() { createStartingTroops(false); }
  void onLevelStart() { AddTimer(5, Win); }
};

int failures = 0;

void expect(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "sim_alone: %s\n", what.c_str());
  ++failures;
}

void play(bs::sim::Battle& battle, const std::string& how) {
  battle.deploy();
  expect(battle.fight(), how + ": Fight was refused");
  battle.run();
  const auto& outcome = battle.outcome();
  expect(outcome && outcome->kind == bs::sim::Outcome::Kind::Victory && outcome->reason == "Win" &&
             battle.now() == 5,
         how + ": the battle was not won by Win 5 s after Fight");
}

}  // namespace

int main() {
  const bs::LevelFactory makeWatchtower = [] { return std::make_unique<Watchtower>(); };
  bs::LevelRegistry levels;
  levels.add(bs::LevelEntry("Watchtower", "engine", makeWatchtower, __FILE__));

  bs::sim::Battle byName(levels, "Watchtower");
  play(byName, "by its name");
  bs::sim::Battle byFactory(makeWatchtower);
  play(byFactory, "by its factory");

  const std::vector<bs::sim::SpawnRequest> spawned = bs::sim::preview(levels, "Watchtower", {});
  expect(spawned.size() == 1 && spawned[0].spawnId == "guards" && spawned[0].level == 2,
         "the preview did not spawn the guards at level 2");
  try {
    bs::sim::Battle unknown(levels, "AdventureElithen1");
    expect(false, "a level the engine's registry lacks was played");
  } catch (const std::invalid_argument&) {
  }
  return failures == 0 ? 0 : 1;
}
