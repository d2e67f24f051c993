// The steps level tests take a battle through: to Fight, and defenders killed one at a time.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/battle.hpp"

namespace bs::testing {

// How a kind's battles are taken to Fight: the intro camera is ended (unless the kind's levels have none
// to end) and `hudWait` seconds pass for the level to hand the HUD back.
struct FightSteps {
  double hudWait = 0;
  bool endIntroCamera = true;
};

// Deploy, take the steps, press Fight, which must be enabled by then. `beforeFight`, when given, is set
// to the trace's mark just before Fight is pressed.
inline void toFight(sim::Battle& b, FightSteps steps, std::size_t* beforeFight = nullptr) {
  b.deploy();
  if (steps.endIntroCamera) b.cameraFinished("CAMERA_INTRO*");
  b.advance(steps.hudWait);
  if (beforeFight) *beforeFight = b.mark();
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

// Kills the first living defender; false when there is none.
inline bool killOne(sim::Battle& b) {
  auto d = b.defenders();
  if (d.empty()) return false;
  b.kill(d.front());
  return true;
}

// Kills up to `n` defenders, the first living one each time; returns how many died.
inline int killDefenders(sim::Battle& b, int n) {
  int done = 0;
  while (done < n && killOne(b)) ++done;
  return done;
}

inline UnitHandle firstOf(const sim::Battle& b, const std::string& group) {
  std::vector<UnitHandle> us = b.units(group);
  return us.empty() ? UnitHandle() : us.front();
}

inline UnitHandle attacker(const sim::Battle& b) {
  auto units = b.attackers();
  return units.empty() ? UnitHandle() : units.front();
}

// The run under automatic play, as played: no script error and no stop by the runaway guard; then the
// outcome `kind` with `reason`, or (no kind) the end of the run without an outcome.
inline void expectAutoPlayEnd(const sim::Battle& b, std::optional<sim::Outcome::Kind> kind,
                              const std::string& reason) {
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  if (kind) {
    ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
    EXPECT_EQ(b.outcome()->kind, *kind);
    EXPECT_EQ(b.outcome()->reason, reason);
  } else {
    EXPECT_FALSE(b.outcome().has_value()) << b.outcome()->reason;
  }
}

// Plays `level` under automatic play to `o.end`, then asks for its plinth preview: neither raises a
// script error, and the runaway guard never stops the run.
inline void expectPlaysCleanly(const std::string& level, sim::BattleOptions o) {
  o.autoPlay = true;
  sim::Battle b(level, o);
  b.deploy();
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  sim::Trace preview;
  sim::preview(level, o.host, &preview);
  for (const sim::TraceEntry& e : preview.entries())
    EXPECT_NE(e.kind, sim::TraceEntry::Kind::Error) << e.text;
}

}  // namespace bs::testing
