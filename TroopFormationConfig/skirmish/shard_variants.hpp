// The compact titan shard variants: starting groups placed by createStartingTroops, kill steps that
// bring further groups (at once, or behind arrival warnings), and the host's victory restored when the
// titan arrives; the first stage's variants leave it on throughout, TitanShard2_a restores it when
// the player's army reaches its area.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TroopFormationConfig/skirmish/skirmish.hpp"

namespace bs::levels::skirmish {

struct GroupAt {
  std::string id;
  double level;
};

// A kill step: at `kill`, the groups at once; or, where the step warns, its warning callback
// `warnDelay` seconds later plays the effect at `warnAt` and its spawn callback follows 1 s after.
struct ShardStep {
  int kill;
  std::vector<GroupAt> groups;
  double warnDelay = 0;
  std::vector<std::string> warnAt = {};
  std::string warnFn = {}, spawnFn = {};
  bool restoresVictory = false;  // SetWinnable(true) before the groups: the titan's arrival
};

enum class Victory { On, SuspendedAtBattleStart, SuspendedAtDeploy };

struct ShardVariantRow {
  std::vector<GroupAt> start;
  std::vector<GroupAt> preview;  // asked after the starting groups with a true flag
  std::vector<ShardStep> steps = {};
  Victory victory = Victory::SuspendedAtDeploy;
  bool clock = true;
  bool spawnArea = false;  // "spawn": every attacker asks for "enemy1" and restores the victory
};

// Refuses (TableError) a variant `name` with a kill step no count of enemy deaths reaches: its `kill`
// below 1, so its groups, its warnings and the victory's return where the titan arrives would never
// come.
void checkShardVariantRow(std::string_view name, const ShardVariantRow& row);

}  // namespace bs::levels::skirmish
