// The hero and large-battle prototypes: the lightning rain from the first moment of deploy, the held
// enemies and their release, the hero's army that stops when the hero falls, the blast after it, and
// the held groups released in turn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "sim/trace.hpp"
#include "tests/levels/prototypes/prototypes_support.hpp"

namespace bs::testing::prototypes {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

std::string brendon(const std::string& key) { return line(key, "talkingheads/full/brendon"); }

// ---- HeroSpawning ----------------------------------------------------------------------------------

sim::BattleOptions heroField() {
  // Five "start" units let three deaths bring the hero and still leave two for the blast. Each
  // later group is a single unit, which keeps the blast count easy to work out.
  sim::BattleOptions o =
      onMap({group({.name = "start", .units = 5}), group({.name = "EvilHero", .units = 1, .type = "Hero"}),
             group({.name = "rand1", .units = 1}), group({.name = "rand2", .units = 1}),
             group({.name = "rand3", .units = 1}), group({.name = "rand4", .units = 1})});
  o.end = 600;
  return o;
}

TEST(HeroSpawning, LightningFallsFromTheFirstMomentOfDeployOnSevenAreasOneToEightSecondsApart) {
  sim::BattleOptions o = heroField();
  o.end = 300;
  sim::Battle b("HeroSpawning", o);
  b.deploy();
  // The struck area varies, so the cast is matched by a pattern over strikes1 to strikes7 while
  // its neighbours are compared exactly.
  EXPECT_THAT(ops(b), ::testing::ElementsAre(
                          spawn("start", 17),
                          ::testing::MatchesRegex(R"(CastSpell\("Lightning", 13, "strikes[1-7]", 3\))"),
                          "SetFightButtonEnabled(true)"));
  b.advance(290);  // the rain goes on while the player deploys
  std::set<std::string> places;
  // A negative value means no strike seen yet, so the first one is not measured against a gap that
  // does not exist.
  double last = -1;
  for (const sim::TraceEntry& e : b.trace().entries()) {
    if (e.text.rfind("CastSpell(", 0) != 0) continue;
    // The search finds the opening quote, + 1 steps past it, and eight characters take a whole
    // name such as strikes3.
    places.insert(e.text.substr(e.text.find("\"strikes") + 1, 8));
    if (last >= 0) {
      EXPECT_GE(e.time - last, 1);
      EXPECT_LE(e.time - last, 8);
    }
    last = e.time;
  }
  // With gaps of at most 8 s, a rain still going at 290 s has its last strike no earlier than
  // about 282 s. A lower value would mean it had stopped.
  EXPECT_GT(last, 280);
  // At most 8 s apart, the strikes number more than thirty over this time, which gives all seven
  // areas ample chance to be hit.
  EXPECT_EQ(places, (std::set<std::string>{"strikes1", "strikes2", "strikes3", "strikes4", "strikes5",
                                           "strikes6", "strikes7"}));
}

TEST(HeroSpawning, TheFirstUnitOfEitherSideInTrigger1ReleasesEveryHeldEnemyOnce) {
  sim::Battle b("HeroSpawning", heroField());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // One hold call for each of the five "start" units, and the loop below confirms that the hold
  // took effect on the units themselves.
  EXPECT_EQ(callsOf(b, 0, {"SetUnitStandGuard"}).size(), 5u);
  for (UnitHandle u : b.defenders()) EXPECT_TRUE(b.host().unit(u)->standGuard);
  const std::size_t mark = b.mark();
  // The defender's entry comes first and must do the releasing. The attacker's entry after it must
  // add no calls, so the count from the mark stays at five and not ten.
  b.enter("trigger1", b.defenders().front());
  b.enter("trigger1", attacker(b));
  EXPECT_EQ(callsOf(b, mark, {"SetUnitStandGuard"}).size(), 5u);
  for (UnitHandle u : b.defenders()) EXPECT_FALSE(b.host().unit(u)->standGuard);
}

TEST(HeroSpawning, AHeroFallingTenSecondsInStopsItsArmyAndTheBlastThreeSecondsLaterClearsTheField) {
  sim::Battle b("HeroSpawning", heroField());
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.kill(b.attackers().front());  // player deaths do not count
  // These are the first two counted deaths. The third comes after the mark and is second 0, when
  // the hero and its line appear.
  killOne(b, "start");
  killOne(b, "start");
  const std::size_t mark = b.mark();
  killOne(b, "start");
  const double t = b.now();
  b.advance(10);
  b.kill(b.units("EvilHero").front());
  // The hero fell at 10 s, before rand3 was due at 13 s and rand4 at 18 s. Running to 40 s shows
  // that both were really cancelled and not just late.
  b.advance(30);
  const S calls =
      timedOps(b, mark, t, {"SpawnUnitsInternal", "ShowDialog", "HideDialog", "RadialDamageUnit"});
  // The check must stop the test when it fails, since the next statement takes an iterator six
  // places in.
  ASSERT_GE(calls.size(), 6u);
  EXPECT_THAT(S(calls.begin(), calls.begin() + 6),
              ElementsAreArray(S{"0 " + spawn("EvilHero", 25), "0 " + brendon("TXT_HEROSPAWNING_2"),
                                 "3 " + spawn("rand1", 17), "4 HideDialog()", "8 " + spawn("rand2", 17),
                                 "10 " + brendon("TXT_HEROSPAWNING_3")}));
  // The blast on every enemy then alive: two of "start", "rand1" and "rand2".
  S blasts;
  for (const std::string& c : calls)
    if (c.find("RadialDamageUnit") != std::string::npos) blasts.push_back(c);
  // Five "start" less three killed is two, and rand1 and rand2 add one each. The blast comes at 13
  // s, three seconds after the hero's death.
  ASSERT_EQ(blasts.size(), 4u);
  for (const std::string& c : blasts)
    EXPECT_THAT(c, ::testing::MatchesRegex(R"(13 RadialDamageUnit\(unit#[0-9]+, 100, 100, 4\))"));
  EXPECT_THAT(calls, ::testing::Not(::testing::Contains(::testing::HasSubstr("rand3"))));
  EXPECT_THAT(calls, ::testing::Not(::testing::Contains(::testing::HasSubstr("rand4"))));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

TEST(HeroSpawning, WhileTheHeroLivesItsArmyComesGroupByGroupAndTheHeroComesOnce) {
  sim::Battle b("HeroSpawning", heroField());
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // All five die at the same moment, so the count runs past three to five. The timeline must still
  // show a single hero, at 0.
  for (int i = 0; i < 5; ++i) killOne(b, "start");
  const double t = b.now();
  b.advance(20);
  // The first group follows the hero by 3 s and the others come every 5 s after it: 3, 8, 13 and
  // 18.
  EXPECT_THAT(
      timedOps(b, mark, t, {"SpawnUnitsInternal"}),
      ElementsAreArray(S{"0 " + spawn("EvilHero", 25), "3 " + spawn("rand1", 17), "8 " + spawn("rand2", 17),
                         "13 " + spawn("rand3", 17), "18 " + respawn("rand4", 17)}));
}

TEST(HeroSpawning, ThePreviewShowsTheHeroAndItsWholeArmy) {
  S shown;
  for (const sim::SpawnRequest& r : sim::preview("HeroSpawning", heroField().host))
    shown.push_back(r.spawnId + " " + num(r.level));
  EXPECT_THAT(shown,
              ElementsAreArray(S{"start 17", "EvilHero 25", "rand1 17", "rand2 17", "rand3 17", "rand4 17"}));
}

// ---- LargeScaleBattle_2 ----------------------------------------------------------------------------

sim::BattleOptions largeField() {
  return onMap({group({.name = "spawn3", .units = 2}), group({.name = "spawn4", .units = 2}),
                group({.name = "spawn5", .units = 2}), group({.name = "spawn2", .units = 2}),
                group({.name = "spawn1", .units = 2})});
}

TEST(LargeScaleBattle_2, TheHeldGroupsGoFreeThreeFiveAndTenSecondsIntoTheBattle) {
  sim::Battle b("LargeScaleBattle_2", largeField());
  b.deploy();
  // The same camera call is expected twice, once during deploy and once when the fight starts, so
  // its text is kept in one place.
  const std::string cam = "SetPanningCamera(25.6, -112.2, 72, -0.01, -0.4)";
  EXPECT_THAT(ops(b), ElementsAreArray(S{"QueueVFX(\"PA_SpawnReinforcement\")", cam, spawn("spawn3", 25),
                                         spawn("spawn4", 25), spawn("spawn5", 5)}));
  ASSERT_TRUE(b.fight());
  const double t0 = b.now();
  EXPECT_THAT(callsOf(b, 0, {"SetPanningCamera"}), ElementsAreArray(S{cam, cam}));
  b.advance(11);
  S releases;
  // The scan covers the trace from the start, so it also meets the calls that set the hold. Only
  // those with false are releases, and the text before the first space is their time.
  for (const std::string& op : timedOps(b, 0, t0, {"SetUnitStandGuard"}))
    if (op.find("false") != std::string::npos) releases.push_back(op.substr(0, op.find(' ')));
  // The list counts calls, not units: four at each of the three moments.
  EXPECT_THAT(releases, ElementsAreArray(S{"3", "3", "3", "3", "5", "5", "5", "5", "10", "10", "10", "10"}));
  for (UnitHandle u : b.defenders()) EXPECT_FALSE(b.host().unit(u)->standGuard);
}

TEST(LargeScaleBattle_2, TheFirstDeathOfEitherSideBringsAGroupAndTheThirdAWarnedOne) {
  sim::Battle b("LargeScaleBattle_2", largeField());
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // An attacker's death is the first and brings spawn2 at once, with no warning.
  b.kill(b.attackers().front());
  b.kill(b.units("spawn3").front());  // dies while held: its group's release still comes
  // This is the third death counting both sides. It gives the three impact warnings at 0 s and
  // spawn1 two seconds later.
  b.kill(b.attackers().front());
  // A fourth death must add nothing, which the exact list below confirms.
  b.kill(b.attackers().front());
  // Five seconds pass both the arrival at 2 s and the 3 s release of the group that has lost a
  // unit.
  b.advance(5);
  EXPECT_THAT(
      timedOps(b, mark, t0, {"SpawnUnitsInternal", "PlayVFX"}),
      ElementsAreArray(S{"0 " + spawn("spawn2", -1), "0 " + warning("impact1"), "0 " + warning("impact2"),
                         "0 " + warning("impact3"), "2 " + respawn("spawn1", 25)}));
}

}  // namespace
}  // namespace bs::testing::prototypes
