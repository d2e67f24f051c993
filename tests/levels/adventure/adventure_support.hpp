// What the adventure level tests have of their own: the seven factions, the battle map they play on, how
// long their intros keep the HUD, the calls their trace leaves out and the way the guard speaks.
#pragma once

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/battle_steps.hpp"
#include "tests/support/expected_calls.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_lines.hpp"

namespace bs::testing::adventure {

inline const std::vector<std::string> kFactions = {"Elithen", "Human",  "Mossmane", "Ragnar",
                                                   "Unak",    "Viking", "Void"};

inline std::string levelName(const std::string& faction, int number) {
  return "Adventure" + faction + std::to_string(number);
}

// "start" and "wave1" to "wave20" of `perGroup` defenders each, and a titan.
inline std::vector<sim::GroupDecl> adventureMap(int perGroup) {
  std::vector<sim::GroupDecl> groups = {group({.name = "start", .units = perGroup, .type = "Guard"})};
  for (int k = 1; k <= 20; ++k)
    groups.push_back(group({.name = "wave" + std::to_string(k), .units = perGroup, .type = "Raider"}));
  groups.push_back(group({.name = "Titan", .units = 1, .titan = true}));
  return groups;
}

// The adventure map of `perGroup` defenders a group, beside the map of declared groups: a test that takes
// this onMap still writes onMap({group(...)}).
using bs::testing::onMap;
inline sim::BattleOptions onMap(int perGroup) { return bs::testing::onMap(adventureMap(perGroup)); }

// Every intro form has unlocked the HUD 14 s after its camera ends.
inline constexpr FightSteps kToFight = {.hudWait = 14};

inline const Prefixes kSkipped = {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnit",
                                  "GetPlayerCastleLevel("};

inline Lines ops(const sim::Battle& b, std::size_t mark) { return levelOps(b, mark, kSkipped); }
inline Lines timedOps(const sim::Battle& b, std::size_t mark, double zero,
                      const std::vector<std::string>& only = {}) {
  return timedLevelOps(b, mark, zero, kSkipped, only);
}

// The guard speaks from the corner and stays until dismissed.
inline std::string line(const std::string& key) {
  return "ShowDialogEternalInPosition(\"talkingheads/full/guard\", \"" + key + "\", \"BOTTOM_LEFT\")";
}

}  // namespace bs::testing::adventure
