// The outposts whose reinforcements answer the battle: the kill-count outposts bring groups at fixed
// counts of defender deaths, the trigger outposts when the first attacker enters "trigger1". Every
// group comes without a level.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels {

struct OutpostThreshold {
  int kills = 0;
  std::vector<std::string> groups{};
};

struct Outpost {
  // Kill-count outposts: the counts and what each brings. Trigger outposts have none.
  std::vector<OutpostThreshold> thresholds{};
  bool countsFromLoad = false;  // the counter exists from load on, not only from Fight
  bool preview = true;          // onDeployStart and createStartingTroops exist
  // Trigger outposts: what the first attacker in "trigger1" brings.
  std::vector<std::string> triggerGroups{};
};

// Refuses (TableError) an outpost `name` with a kill count no count of defender deaths reaches: a
// threshold's `kills` below 1, so its groups would never come.
void checkOutpost(std::string_view name, const Outpost& outpost);

class OutpostLevel final : public Level {
 public:
  explicit OutpostLevel(const Outpost& outpost);

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void trigger1_onTriggerEnter(UnitHandle unit);

  void spawnAll(const std::vector<std::string>& groups);

  const Outpost outpost_;
  int destroyed = 0;
};

}  // namespace bs::levels
