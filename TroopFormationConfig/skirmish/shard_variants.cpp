// The compact titan shard variants: their handlers and their rows.
#include "TroopFormationConfig/skirmish/shard_variants.hpp"

#include <string>
#include <vector>

#include "TroopFormationConfig/shared/table_refs.hpp"
#include "TroopFormationConfig/skirmish/titan_trial.hpp"

namespace bs::levels::skirmish {

// Turns a table of compact trials into levels that share one class, ShardVariant, which reads its
// row for what to place, when to reinforce and when the victory counts. shardVariantLevels builds
// the rows once, checks each one here and registers it with a pointer to its row, which the level
// refers to from then on. At construction a level defines just the handlers its row needs. In
// battle, enemy deaths move the `destroyed` count, a matching step brings its groups at once or
// through two chained timers, and the titan's step makes the victory winnable again.
void checkShardVariantRow(std::string_view name, const ShardVariantRow& row) {
  checkReleaseCounts(name, "steps", row.steps, "kill", &ShardStep::kill);
}

namespace {

class ShardVariant final : public Level {
 public:
  explicit ShardVariant(const ShardVariantRow* row) : row_(*row) {
    define(handler::onDeployStart, &ShardVariant::onDeployStart);
    define(handler::createStartingTroops, &ShardVariant::createStartingTroops);
    // A row with Victory::On gets no onLevelStart, so a clock or spawnArea set on such a row would
    // never be started.
    if (row_.victory != Victory::On) define(handler::onLevelStart, &ShardVariant::onLevelStart);
    if (row_.spawnArea) define("spawn_onTriggerEnter", &ShardVariant::spawn_onTriggerEnter);
    if (!row_.steps.empty()) {
      define(handler::QueueAssets, &ShardVariant::QueueAssets);
      define(handler::onUnitDestroyed, &ShardVariant::onUnitDestroyed);
    }
    for (std::size_t k = 0; k < row_.steps.size(); ++k) {
      const ShardStep& s = row_.steps[k];
      if (s.warnFn.empty()) {
        // Empty slots keep warn_ and spawn_ in line with row_.steps, so index k means the same
        // step in all three, and onUnitDestroyed reads an empty slot as "no warning".
        warn_.emplace_back();
        spawn_.emplace_back();
        continue;
      }
      // The callbacks look their step up by k when they run. The name pointers stay valid because
      // the row lives in a static table.
      warn_.emplace_back([this, k] { warn(k); }, s.warnFn.c_str());
      spawn_.emplace_back([this, k] { arrive(k); }, s.spawnFn.c_str());
      define(s.warnFn.c_str(), warn_.back());
      define(s.spawnFn.c_str(), spawn_.back());
    }
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    createStartingTroops(false);
    if (row_.victory == Victory::On) SetWinnable(true);
    if (row_.victory == Victory::SuspendedAtDeploy) holdVictory(*this);
  }
  void createStartingTroops(bool forPlinthInspector) {
    for (const GroupAt& g : row_.start) SpawnUnits(g.id, g.level);
    if (!forPlinthInspector) return;
    for (const GroupAt& g : row_.preview) SpawnUnits(g.id, g.level);
  }
  void onLevelStart() {
    // Registered before the victory is suspended: an attacker already inside restores it at once,
    // and the next entry has to restore it again.
    if (row_.spawnArea) SetTriggerCallbacks("spawn", &ShardVariant::spawn_onTriggerEnter);
    if (row_.victory == Victory::SuspendedAtBattleStart) holdVictory(*this);
    if (row_.clock) idioms::losingClock(*this, kTrialSeconds);
  }
  void spawn_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // Takes the level of the first starting group, so a row with spawnArea needs at least one:
    // TitanShard2_a starts with "enemy" at 6, and "enemy1" comes at 6 too.
    SpawnUnits("enemy1", row_.start.front().level);
    SetWinnable(true);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!countEnemyDeath(unit, destroyed)) return;
    for (std::size_t k = 0; k < row_.steps.size(); ++k) {
      // Equality lets a step fire as the count reaches its number and not on later deaths; steps
      // that share a number all fire, in row order.
      if (destroyed != row_.steps[k].kill) continue;
      if (warn_[k])
        AddTimer(row_.steps[k].warnDelay, warn_[k]);
      else
        arrive(k);
    }
  }
  void warn(std::size_t k) {
    idioms::warn(*this, row_.steps[k].warnAt);
    // This second wait runs from the warning, not from the kill: TitanShard5_a's step at 4 deaths
    // warns after 1 s and brings "enemy1" after 2 s.
    AddTimer(1, spawn_[k]);
  }
  void arrive(std::size_t k) {
    if (row_.steps[k].restoresVictory) SetWinnable(true);
    for (const GroupAt& g : row_.steps[k].groups) SpawnUnits(g.id, g.level);
  }

  const ShardVariantRow& row_;
  std::vector<Function> warn_, spawn_;
  int destroyed = 0;
};

// The titan's arrival behind one warning callback `vfx1` and `spawnTitan`, with the stage's last group.
ShardStep titanStep(int kill, double delay, std::vector<std::string> at, double army, double titan,
                    const char* last = "enemy3", std::string warnFn = "vfx1") {
  // `warnFn` names a callback while `at` names places for the effect, though both may hold "vfx1".
  // TitanShard5_a passes "vfx3" because its earlier steps already use "vfx1" and "vfx2" as
  // callbacks.
  return {.kill = kill,
          .groups = {{"titan", titan}, {last, army}},
          .warnDelay = delay,
          .warnAt = std::move(at),
          .warnFn = std::move(warnFn),
          .spawnFn = "spawnTitan",
          .restoresVictory = true};
}

// Kill steps at `a` and `b` bring "enemy1" and "enemy2"; at `c` the titan arrives 4 s later.
ShardVariantRow wavesToTitan(int a, int b, int c, double army, double titan,
                             std::vector<std::string> warnAt) {
  return {.start = {{"enemy", army}},
          .preview = {{"titan", titan}, {"enemy1", army}, {"enemy2", army}, {"enemy3", army}},
          .steps = {{.kill = a, .groups = {{"enemy1", army}}},
                    {.kill = b, .groups = {{"enemy2", army}}},
                    titanStep(c, 3, std::move(warnAt), army, titan)}};
}

std::vector<std::pair<const char*, ShardVariantRow>> makeRows() {
  const ShardVariantRow stage1 = {.start = {{"start", 4}, {"start1", 4}, {"Titan", 10}},
                                  .preview = {},
                                  .victory = Victory::On,
                                  .clock = false};
  ShardVariantRow shard2b = wavesToTitan(5, 8, 13, 6, 14, {"vfx1", "vfx2", "vfx3", "vfx4"});
  shard2b.preview = {{"titan", 14}, {"enemy1", 6}};
  // The row defaults would suspend the victory at deploy and run the losing clock; this row waits
  // until the battle starts and has no clock.
  shard2b.victory = Victory::SuspendedAtBattleStart;
  shard2b.clock = false;
  const std::vector<std::string> vfx1 = {"vfx1"};
  auto range = [](int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k) out.push_back("vfx" + std::to_string(k));
    return out;
  };
  return {
      {"TitanShard1_a", stage1},
      {"TitanShard1_b", stage1},
      {"TitanShard2_a",
       {.start = {{"enemy", 6}, {"titan", 14}},
        .preview = {{"enemy1", 6}},
        .victory = Victory::SuspendedAtBattleStart,
        .clock = false,
        .spawnArea = true}},
      {"TitanShard2_b", shard2b},
      {"TitanShard3_a", wavesToTitan(5, 8, 13, 8, 18, vfx1)},
      {"TitanShard4_a", wavesToTitan(4, 9, 14, 11, 25, vfx1)},
      {"TitanShard4_b", wavesToTitan(6, 9, 14, 11, 25, vfx1)},
      {"TitanShard5_a",
       {.start = {{"enemy", 14}},
        .preview = {{"titan", 30}, {"enemy1", 14}, {"enemy2", 12}, {"enemy3", 14}, {"enemy4", 12}},
        .steps = {{.kill = 4,
                   .groups = {{"enemy1", 14}},
                   .warnDelay = 1,
                   .warnAt = range(1, 5),
                   .warnFn = "vfx1",
                   .spawnFn = "spawnWave1"},
                  {.kill = 8, .groups = {{"enemy2", 12}}},
                  {.kill = 13,
                   .groups = {{"enemy3", 14}},
                   .warnDelay = 1,
                   .warnAt = range(6, 8),
                   .warnFn = "vfx2",
                   .spawnFn = "spawnWave2"},
                  titanStep(17, 3, range(9, 13), 12, 30, "enemy4", "vfx3")}}},
  };
}

}  // namespace

std::vector<LevelEntry> shardVariantLevels() {
  // Static, because each level keeps a reference to its row: the vector must not grow or be
  // rebuilt after the addresses are handed out below.
  static const std::vector<std::pair<const char*, ShardVariantRow>> rows = makeRows();
  std::vector<LevelEntry> out;
  for (const auto& [name, row] : rows) {
    checkShardVariantRow(name, row);
    out.push_back(level<ShardVariant>(name, &row));
  }
  return out;
}

}  // namespace bs::levels::skirmish
