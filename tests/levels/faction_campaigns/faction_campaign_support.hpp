// What the faction-campaign tests have of their own: how long their intros keep the HUD, and tables of
// deploys, previews and kill thresholds played row by row.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/battle_steps.hpp"
#include "tests/support/call_readers.hpp"
#include "tests/support/expected_calls.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_matchers.hpp"
#include "tests/support/trace_select.hpp"

namespace bs::faction_test {

using testing::calls::Lines;
using testing::calls::ops;

using testing::bigGroups;
using testing::previewOf;
using testing::respawn;
using testing::spawn;
using testing::warning;

using testing::toFight;
inline constexpr testing::FightSteps kToFight = {.hudWait = 10};  // past every intro's HUD lock

// What a row lists: the level's host operations from `mark` on, but the timer queue's clock, the log and
// the reads of one unit's fields and of the castle level.
inline Lines acts(const sim::Battle& b, std::size_t mark = 0) {
  return testing::levelOps(b, mark,
                           {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnitId(",
                            "GetUnitSide(", "GetUnitSpawnId(", "GetUnitHealth(", "GetPlayerCastleLevel("});
}

// Kills living defenders one after the other until `count` of them have died.
inline void killDefenders(sim::Battle& b, int count) {
  ASSERT_EQ(testing::killDefenders(b, count), count) << "too few defenders for " << count << " kills";
}

// A row's deploy: the host calls of QueueAssets and onDeployStart in order, and nothing else, and the
// inspector's spawn requests as "group@level" ("R" after a respawn).
struct PreviewCase {
  const char* level;
  Lines deploy;
  Lines preview;
};

inline void checkDeployAndPreview(const PreviewCase& c) {
  sim::Battle b(c.level);
  b.deploy();
  EXPECT_THAT(acts(b), ::testing::ElementsAreArray(c.deploy));
  EXPECT_EQ(previewOf(c.level), c.preview);
}

// A row's thresholds: the defender death `kills` (and `wait` seconds more) makes the host calls `released`,
// in order, and no others. A stage at the count of the one before it reads only its own wait.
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
  toFight(b, kToFight);
  int killed = 0;
  for (const Stage& s : c.stages) {
    if (s.kills > killed) killDefenders(b, s.kills - 1 - killed);
    const std::size_t m = b.mark();
    if (s.kills > killed) {
      killDefenders(b, 1);
      killed = s.kills;
    }
    b.advance(s.wait);
    EXPECT_THAT(acts(b, m), ::testing::ElementsAreArray(s.released)) << "at kill " << s.kills;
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
