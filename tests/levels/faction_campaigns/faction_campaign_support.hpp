// Shared pieces of the faction-campaign tests: a map whose groups hold enough defenders for every
// threshold, the way to Fight, and defender kills one at a time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/levels/campaign/campaign_support.hpp"
#include "tests/support/trace_matchers.hpp"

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
  b.advance(10);  // past every intro's HUD lock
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

// A row's deploy: the host calls of onDeployStart in order, and the inspector's spawn requests as
// "group@level" ("R" after a respawn).
struct PreviewCase {
  const char* level;
  Lines deploy;
  Lines preview;
};

inline Lines previewOf(const char* level) {
  Lines out;
  for (const sim::SpawnRequest& r : sim::preview(level, {})) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "%s@%g%s", r.spawnId.c_str(), r.level, r.respawn ? "R" : "");
    out.push_back(buf);
  }
  return out;
}

inline void checkDeployAndPreview(const PreviewCase& c) {
  sim::Battle b(c.level);
  b.deploy();
  EXPECT_THAT(ops(b), bs::testing::ContainsInOrder(c.deploy));
  EXPECT_EQ(previewOf(c.level), c.preview);
}

// A row's thresholds: after the defender death `kills` (and `wait` seconds more) the host calls
// `released`, in order.
struct Stage {
  int kills;
  Lines released;
  double wait = 0;
};
struct ThresholdCase {
  const char* level;
  std::vector<Stage> stages;
};

inline void playStages(const ThresholdCase& c) {
  sim::Battle b(c.level, bigGroups());
  toFight(b);
  int killed = 0;
  std::size_t sinceLast = b.mark();
  for (const Stage& s : c.stages) {
    if (s.kills > killed) {
      killDefenders(b, s.kills - 1 - killed);
      sinceLast = b.mark();
      killDefenders(b, 1);
      killed = s.kills;
    }
    b.advance(s.wait);
    EXPECT_THAT(ops(b, sinceLast), bs::testing::ContainsInOrder(s.released)) << "at kill " << s.kills;
  }
  // The death after the last threshold releases nothing.
  std::size_t m = b.mark();
  if (!b.defenders().empty() && !b.outcome()) {
    killDefenders(b, 1);
    b.advance(10);
    for (const std::string& l : ops(b, m)) EXPECT_FALSE(l.starts_with("SpawnUnitsInternal")) << l;
  }
}

}  // namespace bs::faction_test
