// What the faction-campaign tests have of their own: how long their intros keep the HUD, and tables of
// deploys, previews and kill thresholds played row by row.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/levels/campaign/campaign_support.hpp"
#include "tests/support/battle_steps.hpp"
#include "tests/support/expected_calls.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::faction_test {

using campaign_test::Lines;
using campaign_test::ops;

using testing::bigGroups;
using testing::respawn;
using testing::spawn;
using testing::warning;

inline void toFight(sim::Battle& b) { testing::toFight(b, 10); }  // past every intro's HUD lock

// Kills living defenders one after the other until `count` of them have died.
inline void killDefenders(sim::Battle& b, int count) {
  ASSERT_EQ(testing::killDefenders(b, count), count) << "too few defenders for " << count << " kills";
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
