// Shared pieces of the faction-campaign tests: a map whose groups hold enough defenders for every
// threshold, the way to Fight, and defender kills one at a time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/levels/campaign/campaign_support.hpp"

namespace bs::faction_test {

using campaign_test::Lines;
using campaign_test::ops;

// Made-up groups of eight defenders: the starting groups alone outlast the early thresholds.
inline sim::BattleOptions bigGroups() {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = 8;
  return o;
}

inline void toFight(sim::Battle& b) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(6);
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

// Kills living defenders one after the other until `count` of them have died.
inline void killDefenders(sim::Battle& b, int count) {
  for (int k = 0; k < count; ++k) {
    std::vector<UnitHandle> d = b.defenders();
    ASSERT_FALSE(d.empty()) << "no defender left for kill " << k + 1;
    b.kill(d.front());
  }
}

inline std::string spawn(const std::string& group, double level, bool respawn = false) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "SpawnUnitsInternal(\"%s\", %s, %g, %d, true)", group.c_str(),
                respawn ? "true" : "false", level, respawn ? -1 : 0);
  return buf;
}
inline std::string respawn(const std::string& group, double level) { return spawn(group, level, true); }
inline std::string warning(const std::string& at) {
  return "PlayVFX(\"PA_SpawnReinforcement\", \"" + at + "\")";
}

}  // namespace bs::faction_test
