// The test beds, stubs and level templates: what each sets up, what its preview shows, and how (or
// whether) its battle can end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/trace.hpp"
#include "tests/levels/prototypes/prototypes_support.hpp"

namespace bs::testing::prototypes {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// Asks for the defenders once, which suits the dummy beds and the stubs; a level that answers
// deaths with reinforcements needs a loop that asks again until none are left.
void killAllDefenders(sim::Battle& b) {
  for (UnitHandle u : b.defenders()) b.kill(u);
}

// ---- XoScriptTest ----------------------------------------------------------------------------------

TEST(XoScriptTest, AnyUnitSpringsTheHydraAreaWhichRoarsAtEveryEntryAndBringsTheHydraOnce) {
  // A group marked [START] stands on the map without a spawn call, which is why a defender is at
  // hand here although the deploy trace holds only the opening line.
  sim::Battle b("XoScriptTest", onMap({group({.name = "guards[START]", .units = 2})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{line("Here be monsters...... and bugs.", "Portraits/Hero")}));
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.enter("HydraTrigger", b.defenders().front());
  b.enter("HydraTrigger", attacker(b));
  // Each entry repeats both the line and the spawn request, first for a defender, then for an
  // attacker. The group itself arrives once, so the count below is 3 and not 6.
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("Rawr!", "Portraits/Hydra"), spawn("HydraSpawn", -1),
                                               line("Rawr!", "Portraits/Hydra"), spawn("HydraSpawn", -1)}));
  EXPECT_EQ(b.units("HydraSpawn").size(), 3u);
}

// ---- Forest ----------------------------------------------------------------------------------------

TEST(Forest, TheBriefingOpensWhenTheIntroCameraEndsAndTheClockEndsTheBattleAt360) {
  sim::Battle b("Forest", onMap({group({.name = "wolves[START]", .units = 2})}));
  b.deploy();
  // An unrelated camera name comes first to show that the briefing waits for CAMERA_INTRO* and not
  // for whichever camera ends first.
  b.cameraFinished("CAMERA_FLYBY");
  EXPECT_THAT(ops(b), IsEmpty());
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b), ElementsAreArray(S{"ScriptShowMessageBox(\"TXT_WINDINGROAD2_1\", \"TXT_FOREST_1\")"}));
  ASSERT_TRUE(b.fight());
  // Taken right after fight(), since the 360 seconds run from the start of the battle and not from
  // deploy.
  const double t0 = b.now();
  EXPECT_THAT(callsOf(b, 0, {"SetBattleTimeoutTime"}), ElementsAreArray(S{"SetBattleTimeoutTime(360)"}));
  b.run();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "battle clock");
  EXPECT_EQ(b.now() - t0, 360);
}

// ---- dummy test beds -------------------------------------------------------------------------------

struct DummyRow {
  // Also becomes the test's name suffix through the generator below, so it has to be unique in the
  // suite and hold only letters, digits and underscores.
  const char* level;
  S battle;   // the groups with their levels ("group@level"), in order
  S preview;  // what the preview shows
};
class DummyTestBeds : public ::testing::TestWithParam<DummyRow> {};

// One list of "group@level" strings drives two checks: the spawns in deploy use both halves, the
// awareness calls after fight() only the name. Order counts in both.
TEST_P(DummyTestBeds, SpawnTheirGroupsAtFixedLevelsWithoutSpellsAndHoldThemFromTheStart) {
  sim::Battle b(GetParam().level, onMap());
  b.deploy();
  S expected;
  for (const std::string& g : GetParam().battle) {
    // "TitanEasy@10" splits at position 9 into the group TitanEasy and the level 10.
    const std::size_t at = g.find('@');
    expected.push_back(spawn(g.substr(0, at), std::stod(g.substr(at + 1))));
  }
  expected.push_back("DisableAiSpells()");
  // Compared with the whole trace, so DisableAiSpells has to follow the last spawn and nothing
  // else may happen in deploy.
  EXPECT_THAT(ops(b), ElementsAreArray(expected));
  ASSERT_TRUE(b.fight());
  S awareness;
  for (const std::string& g : GetParam().battle)
    awareness.push_back("SetCanGrowAwareness(\"" + g.substr(0, g.find('@')) + "\", false)");
  EXPECT_THAT(callsOf(b, 0, {"SetCanGrowAwareness"}), ElementsAreArray(awareness));
  EXPECT_THAT(previewOf(GetParam().level), ElementsAreArray(GetParam().preview));
  // Nothing in these levels suspends victory, so clearing the field is enough to win, unlike in
  // the stubs further down.
  killAllDefenders(b);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}
INSTANTIATE_TEST_SUITE_P(
    Members, DummyTestBeds,
    ::testing::Values(
        DummyRow{"RangerDummy",
                 {"Casual@9", "Easy@10", "Medium@15", "TitanCasual@9", "TitanEasy@10", "TitanMedium@15"},
                 {"Casual@9", "Easy@10", "Medium@15", "TitanCasual@9", "TitanEasy@10", "TitanMedium@15"}},
        // The preview also asks for the other member's two groups, at levels it never sets.
        DummyRow{"RangerDummyMelee",
                 {"Casual@15", "TitanCasual@15"},
                 {"Casual@15", "TitanCasual@15", "Easy@-1", "Medium@-1"}},
        DummyRow{"RPStestbedVarchers", {"a@1", "b@3", "c@5"}, {"a@1", "b@3", "c@5"}}),
    [](const auto& info) { return std::string(info.param.level); });

// ---- dorr_test02, dorr_test03 ----------------------------------------------------------------------

struct OpeningRow {
  const char* level;
  // The complete expected call, portrait included; rows that leave the portrait out get the
  // default one that line() fills in.
  std::string opening;
};
class DorrTestOpenings : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(DorrTestOpenings, OpenWithTheirOwnLine) {
  sim::Battle b(GetParam().level, onMap());
  b.deploy();
  // The trace must equal this one line, so a spawn or a changed victory rule during deploy would
  // fail too.
  EXPECT_THAT(ops(b), ElementsAreArray(S{GetParam().opening}));
}
INSTANTIATE_TEST_SUITE_P(
    Members, DorrTestOpenings,
    ::testing::Values(OpeningRow{"dorr_test02", line("TXT_SP16_2", "talkingheads/full/rediruzu")},
                      OpeningRow{"dorr_test03", line("They are coming, we are not prepared!")}),
    [](const auto& info) { return std::string(info.param.level); });

// Victory is suspended at the start so that losing both guards does not end the battle before the
// reinforcements are beaten. The five deaths run in this order: two guards, the single unit of
// spawn2, then the two of spawn1, the first of which restores victory and the second of which
// wins.
TEST(dorr_test02, TheReinforcementsComeAtTheFirstEnemyDeathAndTheirFirstLossRestoresVictory) {
  sim::Battle b("dorr_test02",
                onMap({group({.name = "guards[START]", .units = 2}), group({.name = "spawn1", .units = 2}),
                       group({.name = "spawn2", .units = 1})}));
  b.deploy();
  const double t0 = b.now();
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  b.advance(1);
  b.kill(b.units("guards*").front());
  // The second guard's death asks for spawn1 again, hence two equal calls at second 1, yet the
  // group still has its two units afterwards.
  b.kill(b.units("guards*").front());
  // With the second already passed this brings the battle to 16, just beyond the arrival of spawn2
  // at 15.
  b.advance(15);
  const std::string praise = line("Well fought! Their reinforcements are falling back.");
  EXPECT_THAT(timedOps(b, mark, t0, {"SetWinnable", "SpawnUnitsInternal", "ShowDialog"}),
              ElementsAreArray(S{"0 SetWinnable(false)", "1 " + spawn("spawn1", -1),
                                 "1 " + spawn("spawn1", -1), "15 " + spawn("spawn2", -1)}));
  EXPECT_EQ(b.units("spawn1").size(), 2u);
  b.kill(b.units("spawn2").front());
  EXPECT_FALSE(b.outcome().has_value());
  // Marked after the death in spawn2, so the praise counted from here belongs to the losses of
  // spawn1 alone: one line for each of its two units.
  const std::size_t mark2 = b.mark();
  b.kill(b.units("spawn1").front());
  EXPECT_THAT(callsOf(b, mark2, {"ShowDialog", "SetWinnable"}),
              ElementsAreArray(S{praise, "SetWinnable(true)"}));
  b.kill(b.units("spawn1").front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_EQ(count(callsOf(b, mark2, {"ShowDialog"}), praise), 2);
}

// ---- stubs -----------------------------------------------------------------------------------------

class Stubs : public ::testing::TestWithParam<const char*> {};

// These levels suspend victory once and never restore it, so an empty field decides nothing. The
// single SetWinnable(false) in the whole trace is the proof, and it is read only after the run is
// over.
TEST_P(Stubs, KillingEveryEnemyNeverWins) {
  sim::BattleOptions o = onMap({group({.name = "enemies[START]"})});
  // No victory and no clock ends these battles, so run() needs this limit to return, and it
  // returns without an outcome.
  o.end = 300;
  sim::Battle b(GetParam(), o);
  b.deploy();
  ASSERT_TRUE(b.fight());
  killAllDefenders(b);
  b.run();
  EXPECT_FALSE(b.outcome().has_value());
  EXPECT_THAT(callsOf(b, 0, {"SetWinnable"}), ElementsAreArray(S{"SetWinnable(false)"}));
  EXPECT_THAT(callsOf(b, 0, {"SpawnUnitsInternal"}), IsEmpty());
  EXPECT_THAT(previewOf(GetParam()), IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(Levels, Stubs, ::testing::Values("EmptyLevel", "HeroMoveTest", "RPS_Miltia_Panther"),
                         [](const auto& info) { return std::string(info.param); });

// Both end up with the same single call; what differs is when. HeroMoveTest has made it by the end
// of deploy, while EmptyLevel has an empty trace until fight(), so it is checked on both sides of
// that call.
TEST(HeroMoveTest, SuspendsVictoryFromDeployAndEmptyLevelFromTheBattleStart) {
  sim::Battle hero("HeroMoveTest", onMap());
  hero.deploy();
  EXPECT_THAT(ops(hero), ElementsAreArray(S{"SetWinnable(false)"}));
  sim::Battle empty("EmptyLevel", onMap());
  empty.deploy();
  EXPECT_THAT(ops(empty), IsEmpty());
  ASSERT_TRUE(empty.fight());
  EXPECT_THAT(ops(empty), ElementsAreArray(S{"SetWinnable(false)"}));
}

// The level locks the fight button when its camera ends, and fight() reports false while the lock
// holds. Trying at 0, at 3.9 and at 4 seconds pins the moment it lifts.
TEST(RPS_Miltia_Panther, TheIntroCameraLockGivesTheControlsBackFourSecondsLater) {
  sim::Battle b("RPS_Miltia_Panther", onMap());
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"QueueVFX(\"PA_SpawnReinforcement\")", "SetWinnable(false)"}));
  std::size_t mark = b.mark();
  // The name with the star is the one other levels here react to; this level listens for the plain
  // CAMERA_INTRO, and the two are different names.
  b.cameraFinished("CAMERA_INTRO*");  // not this camera
  EXPECT_THAT(ops(b, mark), IsEmpty());
  b.cameraFinished("CAMERA_INTRO");
  const double t0 = b.now();
  EXPECT_FALSE(b.fight());
  b.advance(3.9);
  EXPECT_FALSE(b.fight());
  b.advance(0.1);
  EXPECT_THAT(timedOps(b, mark, t0),
              ElementsAreArray(S{"0 EnableCameraControl(false)", "0 EnableSelectionChange(false)",
                                 "0 SetFightButtonEnabled(false)", "4 SetFightButtonEnabled(true)",
                                 "4 SetMultipleUnitSelectionButtonEnabled(true)",
                                 "4 EnableCameraControl(true)", "4 EnableSelectionChange(true)"}));
  EXPECT_TRUE(b.fight());
}

// ---- template4 -------------------------------------------------------------------------------------

TEST(template4, TheFirstAttackerInTheTrapEvenDuringDeployBringsItsGroupOnce) {
  // The group name, space included, has to match the text in the level exactly, or the spawn
  // request would find no group on the map.
  sim::Battle b("template4", onMap({group({.name = "unitIDgoes here", .units = 2})}));
  b.deploy();
  EXPECT_THAT(ops(b), IsEmpty());
  // fight() is never called in this test, so the trap has to work in the deploy phase. The
  // defender goes in first to show that it does not use up the single spring.
  const UnitHandle scout = b.host().placeUnit("Scout", "scouts", 0, false, "");
  b.enter("trap", b.host().placeUnit("Spy", "spies", 1, false, ""));  // a defender changes nothing
  EXPECT_THAT(ops(b), IsEmpty());
  b.enter("trap", scout);
  b.enter("trap", b.host().placeUnit("Scout", "scouts", 0, false, ""));
  EXPECT_THAT(ops(b), ElementsAreArray(S{spawn("unitIDgoes here", 0)}));
  EXPECT_THAT(previewOf("template4"), ElementsAreArray(S{"unitIDgoes here@0"}));
}

// ---- template 14 -----------------------------------------------------------------------------------

TEST(template14, TwoHazardChainsFallFromDeployStartAtLevelSevenOneToFiveSecondsApart) {
  sim::BattleOptions o = onMap();
  o.end = 250;
  // The level's name has a space, which a test name cannot have, so the two differ here.
  sim::Battle b("template 14", o);
  b.deploy();
  // Read before any time is advanced: both chains make their first cast at once, PoisonCloud
  // before Lightning. The place is random, so the patterns allow strike1 to strike6 and storm1 to
  // storm7 and fix everything else.
  const S first = callsOf(b, 0, {"CastSpell"});
  ASSERT_EQ(first.size(), 2u);
  EXPECT_THAT(first[0], ::testing::MatchesRegex(R"(CastSpell\("PoisonCloud", 7, "strike[1-6]", 3\))"));
  EXPECT_THAT(first[1], ::testing::MatchesRegex(R"(CastSpell\("Lightning", 7, "storm[1-7]", 3\))"));
  b.advance(200);  // all of it in the deploy phase
  for (const char* spell : {"PoisonCloud", "Lightning"}) {
    // -1 stands for "no cast yet"; 0 would not do, because the first cast really happens at time
    // 0.
    double last = -1;
    int casts = 0;
    for (const sim::TraceEntry& e : b.trace().entries()) {
      // rfind with position 0 looks only at the start of the text, which makes this a prefix test
      // that skips other calls and the other chain's spell.
      if (e.text.rfind(std::string("CastSpell(\"") + spell, 0) != 0) continue;
      ++casts;
      if (last >= 0) {
        EXPECT_GE(e.time - last, 1) << spell;
        EXPECT_LE(e.time - last, 5) << spell;
      }
      last = e.time;
    }
    // Gaps of at most 5 seconds from time 0 need 40 steps to cover 200 seconds, so at least 41
    // casts must exist. For the same reason the last one lies beyond 195, which shows that the
    // chain did not stop early.
    EXPECT_GT(casts, 40) << spell;
    EXPECT_GT(last, 195) << spell;
  }
  EXPECT_THAT(previewOf("template 14"), IsEmpty());
}

// ---- template3, vp_small2 --------------------------------------------------------------------------

TEST(template3, LightsFourStoneEffectsAtDeploy) {
  sim::Battle b("template3", onMap());
  b.deploy();
  // One queue call comes before the four plays of the same effect, and the exact match keeps that
  // order.
  EXPECT_THAT(ops(b), ElementsAreArray(S{"QueueVFX(\"ElderStone_EnergyPropStones\")",
                                         "PlayVFX(\"ElderStone_EnergyPropStones\", \"trigger1\")",
                                         "PlayVFX(\"ElderStone_EnergyPropStones\", \"trigger2\")",
                                         "PlayVFX(\"ElderStone_EnergyPropStones\", \"trigger3\")",
                                         "PlayVFX(\"ElderStone_EnergyPropStones\", \"trigger4\")"}));
  EXPECT_THAT(previewOf("template3"), IsEmpty());
}

TEST(vp_small2, LightsItsTwoStonesOnceItsThreeGroupsAreRequestedAndPreviewsNoEffect) {
  sim::Battle b("vp_small2", onMap());
  b.deploy();
  // The stones light up only after the third spawn request, so moving the effects ahead of the
  // groups would fail here.
  EXPECT_THAT(ops(b),
              ElementsAreArray(S{"QueueVFX(\"ElderStone_EnergyProp\")", spawn("start", 0), spawn("start1", 0),
                                 spawn("start2", 0), "PlayVFX(\"ElderStone_EnergyProp\", \"stone\")",
                                 "PlayVFX(\"ElderStone_EnergyProp\", \"stone1\")"}));
  // The preview writes its own calls to this trace, which lets the test look for effects that the
  // list of previewed groups could not reveal.
  sim::Trace trace;
  sim::preview("vp_small2", sim::SimSettings{}, &trace);
  EXPECT_THAT(trace.calls(), ::testing::Not(::testing::Contains(::testing::HasSubstr("PlayVFX"))));
  EXPECT_THAT(previewOf("vp_small2"), ElementsAreArray(S{"start@0", "start1@0", "start2@0"}));
}

}  // namespace
}  // namespace bs::testing::prototypes
