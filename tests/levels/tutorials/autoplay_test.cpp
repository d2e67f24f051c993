// Every tutorial level played to its end under automatic play, on its test map and on a map the host
// makes up: no script error, no runaway, and the outcome the road leads to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "sim/battle.hpp"
#include "tests/levels/tutorials/tutorial_maps.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/battle_steps.hpp"

namespace bs::testing::tutorials {
namespace {

using Kind = sim::Outcome::Kind;

struct AutoRow {
  const char* level;
  sim::BattleOptions (*map)();  // null: the host makes the map up
  bool restarted = false;
  std::optional<Kind> outcome = std::nullopt;  // none: the run reaches its end undecided
  const char* reason = "";
};

sim::BattleOptions madeUpMap() { return {}; }

std::ostream& operator<<(std::ostream& os, const AutoRow& r) {
  return os << r.level << (r.map == &madeUpMap ? " (made-up map)" : "")
            << (r.restarted ? " (restarted)" : "");
}

class TutorialAutoPlay : public ::testing::TestWithParam<AutoRow> {};

TEST_P(TutorialAutoPlay, PlaysToItsEndWithoutScriptErrors) {
  const AutoRow& row = GetParam();
  sim::BattleOptions o = row.map();
  o.autoPlay = true;
  o.end = 600;
  o.host.restarted = row.restarted;
  sim::Battle b(row.level, o);
  b.deploy();
  b.run();
  if (std::getenv("SHOW")) std::cout << b.trace().text();
  expectAutoPlayEnd(b, row.outcome, row.reason);
}

// Automatic play walks a player unit into every area that has a callback, so the scripted first
// battle meets "Losetrigger" and is lost; it never selects or orders, so a first attempt at an order
// lesson waits in the deploy phase for good, and a restarted one (lesson skipped) plays its fight.
INSTANTIATE_TEST_SUITE_P(
    EveryLevel, TutorialAutoPlay,
    ::testing::Values(AutoRow{"BattleTutorialFTUE", firstBattleMap, false, Kind::Defeat, "Lose"},
                      AutoRow{"BattleTutorialFTUE", madeUpMap, false, Kind::Defeat, "Lose"},
                      AutoRow{"BattleTutorial3", firstBattleMap, false, Kind::Defeat, "Lose"},
                      AutoRow{"BattleTutorial3", madeUpMap, false, Kind::Defeat, "Lose"},
                      AutoRow{"BattleTutorial4", cinematicBattleMap, false, Kind::SilentVictory,
                              "WinSilently"},
                      AutoRow{"BattleTutorial4", madeUpMap, false, Kind::SilentVictory, "WinSilently"},
                      AutoRow{"SecureYourCity", lessonMap},
                      AutoRow{"SecureYourCity", lessonMap, true, Kind::Victory, "rule"},
                      AutoRow{"SecureYourCity", madeUpMap, true, Kind::Victory, "rule"},
                      AutoRow{"SecureTheCityNew", lessonMap},
                      AutoRow{"SecureTheCityNew", lessonMap, true, Kind::Victory, "rule"},
                      AutoRow{"SecureTheCityNewVariant", lessonMap},
                      AutoRow{"SecureTheCityNewVariant", lessonMap, true, Kind::Victory, "rule"},
                      AutoRow{"SecureTheCityNewVariant", madeUpMap, true, Kind::Victory, "rule"},
                      AutoRow{"SP_mission8ALT_b", lessonMap, false, Kind::Victory, "Win"},
                      AutoRow{"SP_mission8ALT_b", madeUpMap}, AutoRow{"SP_mission8ALT_c", lessonMap},
                      AutoRow{"SP_mission8ALT_c", lessonMap, true, Kind::Victory, "Win"},
                      AutoRow{"SP_mission8ALT_c", madeUpMap, true, Kind::Victory, "Win"},
                      AutoRow{"Tutorial", prototypeMap}, AutoRow{"Tutorial", madeUpMap},
                      AutoRow{"FTUE_Concept_1", prototypeMap, false, Kind::Victory, "rule"},
                      AutoRow{"FTUE_Concept_1", madeUpMap},
                      AutoRow{"FTUE_Concept_2", prototypeMap, false, Kind::Victory, "rule"},
                      AutoRow{"FTUE_Concept_2", madeUpMap, false, Kind::Victory, "rule"}),
    ByPrintedRow());

}  // namespace
}  // namespace bs::testing::tutorials
