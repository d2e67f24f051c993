// The steps level tests take a battle through: to Fight, and defenders killed one at a time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/battle.hpp"

namespace bs::testing {

// Deploy, end the intro camera, wait `hudWait` seconds for the level to hand the HUD back, press Fight.
inline void toFight(sim::Battle& b, double hudWait) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(hudWait);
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

}  // namespace bs::testing
