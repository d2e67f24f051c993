// The two capture zones under a terror storm: the one-second capture check, the final arrivals at the
// second capture, the loops that end with it, and the defeat at the sixth skeleton raising.
#include <regex>

#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

int matching(const Calls& calls, const std::string& pattern) {
  const std::regex re(pattern);
  int n = 0;
  // The whole call must match, not just a part of it, and each match adds 1.
  for (const std::string& c : calls) n += std::regex_match(c, re);
  return n;
}

// The place is one of three and not fixed in advance, so a cast is recognised by pattern and not
// by its exact text.
const std::string kTerror = R"(CastSpell\("Terror", 8, "terror[1-3]", 3\))";

TEST(LateTerrorStorm, DeployRaisesTheSkeletonsAndStartsTheStorm) {
  sim::Battle b("campaign9d_6", withCamp(0));
  const std::size_t mark = b.mark();
  b.deploy();
  Calls calls = ops(b, mark);
  // The size must hold before going on, because the next lines take the last call off the list and
  // read it.
  ASSERT_EQ(calls.size(), 6u);
  // The first five calls are compared word for word; the sixth is the Terror cast, whose place
  // varies, and is checked by pattern below.
  EXPECT_THAT(Calls(calls.begin(), calls.end() - 1),
              ElementsAreArray(Calls{"QueueVFX(\"PA_SpawnReinforcement\")", spawn("Enemy", 24),
                                     "AddTargetCircle(\"capturezone_1\")",
                                     "AddTargetCircle(\"capturezone_2\")", respawn("spawn1", 24)}));
  EXPECT_EQ(matching({calls.back()}, kTerror), 1);
  EXPECT_THAT(
      previewOf("campaign9d_6"),
      ElementsAreArray(Calls{"Enemy@24", "finalspawn@24", "finaltitan@34", "spawn1@24 again",
                             "spawn1@24 again", "spawn1@24 again", "spawn1@24 again", "spawn1@24 again"}));
}

TEST(LateTerrorStorm, SixthRaisingLosesAtThreeHundredSeconds) {
  sim::Battle b("campaign9d_6", withCamp(0));
  b.deploy();
  // Fight starts 20 s into the deploy phase while the limits below are absolute battle times, so
  // the count of raisings is seen to run from the deploy phase and not from Fight.
  b.advance(20);
  ASSERT_TRUE(b.fight());
  b.enter("capturezone_1", b.attackers().front());  // one zone alone changes nothing
  b.runUntil(299.9);
  EXPECT_FALSE(b.over());
  // Mark 0 reads the battle from its very beginning, so the raising of the deploy phase is the
  // first of these five. The sixth comes by 300.1 s, together with the defeat.
  EXPECT_EQ(matching(ops(b, 0), R"(SpawnUnitsInternal\("spawn1", true, 24, -1, true\))"), 5);
  b.runUntil(300.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
  EXPECT_EQ(matching(ops(b, 0), R"(SpawnUnitsInternal\("spawn1", true, 24, -1, true\))"), 6);
}

TEST(LateTerrorStorm, BothZonesBringTheFinalArrivalsAndEndTheLoops) {
  // The battle is played with and without an earlier entry into spawntrigger, and the arrivals
  // expected at the second capture are the same.
  for (bool early : {false, true}) {
    sim::Battle b("campaign9d_6", withCamp(0));
    b.deploy();
    ASSERT_TRUE(b.fight());
    std::vector<UnitHandle> army = b.attackers();
    if (early) b.enter("spawntrigger", army[3]);
    // A unit that leaves within the second takes nothing; a defender inside does not prevent it.
    b.enter("capturezone_1", b.defenders().front());
    b.enter("capturezone_1", army[0]);
    // The attacker is gone again after half a second, so the check one second after its entry
    // finds no attacker in the zone.
    b.advance(0.5);
    b.leave("capturezone_1", army[0]);
    b.advance(1);
    // Two other attackers take one zone each, and the mark comes after both entries, so just the
    // result of the capture check is read.
    b.enter("capturezone_1", army[1]);
    b.enter("capturezone_2", army[2]);
    std::size_t mark = b.mark();
    b.advance(1.05);
    Calls arrivals = {spawn("finalspawn", 24), warning("titan")};
    Calls now;
    // The storm may still cast inside this window, so Terror is filtered out before comparing.
    for (const std::string& c : ops(b, mark))
      if (matching({c}, kTerror) == 0) now.push_back(c);
    EXPECT_THAT(now, ElementsAreArray(arrivals)) << "early " << early;
    mark = b.mark();
    // The titan follows its warning by one second, and the rule comes back only after the titan
    // has been spawned.
    b.advance(1);
    Calls titan;
    for (const std::string& c : ops(b, mark))
      if (matching({c}, kTerror) == 0) titan.push_back(c);
    EXPECT_THAT(titan, ElementsAreArray(Calls{spawn("finaltitan", 34), winnable(true)}));
    b.advance(5);
    mark = b.mark();
    // Runs well past 300 s, where the sixth raising would have meant defeat; the battle must still
    // be open then.
    b.runUntil(400);
    EXPECT_THAT(ops(b, mark), ::testing::IsEmpty()) << "storm and raisings have ended";
    EXPECT_FALSE(b.over());
  }
}

}  // namespace
}  // namespace bs::testing::ch911
