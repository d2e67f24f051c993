// The raid boss phases around the streams: the intro line and HUD unlock, tier 1's summoning intro,
// the second titan's returns (tiers 3 to 5) against the library's death log (tiers 1 and 2), and the
// allied reinforcements of tiers 4 and 5.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "tests/levels/raid_boss/raid_boss_support.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::raid_boss {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Builds the expected trace lines for a phase, drives a battle to that phase through camera
// reports, scripted draws and kills, and compares the lines in order. The small text helpers spell
// out calls as the trace records them, and withoutStreams drops troop and spell streams where they
// would run through the observed section. The topics have case tables of chosen levels with a
// parameterized test, some joined by a single test for repeated events. Times count from
// deployment or the intro camera before Fight, and from the battle start after it.
std::string vfx(const std::string& place) { return "PlayVFX(\"PA_SpawnReinforcement\", \"" + place + "\")"; }
// A unit's handle is known only at run time, so its text comes from traceValue rather than from a
// literal.
std::string unitRef(UnitHandle u) { return sim::traceValue(Value(u)); }
// The five controls in the order the level switches them. The comparisons are ordered, so this
// sequence is part of the expectation.
std::vector<std::string> hud(double t, bool on) {
  std::vector<std::string> out;
  for (const char* name :
       {"EnableSelectionChange", "SetMultipleUnitSelectionButtonEnabled", "SetAutoOrdersButtonEnabled",
        "SetFightButtonEnabled", "SetStandGuardButtonEnabled"})
    out.push_back(at(t, std::string(name) + (on ? "(true)" : "(false)")));
  return out;
}
// Joins two lists and leaves the caller's left operand untouched, since it is taken by value. A
// braced list cannot be an operand, so callers spell out std::vector<std::string> before the
// brace.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Troop streams are known by group names that begin with SM, hence the opening quote in the
// pattern. Any spell cast counts too, so lines filtered this way say nothing about casts.
bool streamCall(const std::string& line) {
  return line.find("\"SM") != std::string::npos || line.find("CastSpell") != std::string::npos;
}
std::vector<std::string> withoutStreams(std::vector<std::string> lines) {
  std::erase_if(lines, streamCall);
  return lines;
}

// ---- the intro line -------------------------------------------------------------------------------

struct IntroCase {
  const char* level;
  std::vector<std::string> afterCamera;  // timed from the intro camera's end, up to 5 s
};
void PrintTo(const IntroCase& c, std::ostream* os) { *os << c.level; }

// Must stay above kIntroCases, which reads it during its own initialization: these namespace-scope
// objects are initialized in the order of their definitions.
const std::string kFire1Line =
    R"(ShowDialogEternalInPosition("talkingheads/full/guard", "TXT_RAIDBOSS_FIRE_LVL1", "BOTTOM_LEFT"))";

// One level from each of the first three tiers. Tier 1 also moves the camera, so it has
// FrameCamera at 0 s and ReturnCamera at 4 s; the others just show and hide the line.
const IntroCase kIntroCases[] = {
    {"RaidBossFire1", std::vector<std::string>{at(0, kFire1Line), at(0, R"(FrameCamera("camera"))"),
                                               at(4, "ReturnCamera()"), at(4, "HideDialog()")} +
                          hud(5, true)},
    {"RaidBossEarth2",
     std::vector<std::string>{
         at(0,
            R"(ShowDialogEternalInPosition("talkingheads/full/guard", "TXT_RAIDBOSS_EARTH_LVL2", "BOTTOM_LEFT"))"),
         at(4, "HideDialog()")} +
         hud(5, true)},
    {"RaidBossPhysical3",
     std::vector<std::string>{
         at(0,
            R"(ShowDialogEternalInPosition("talkingheads/full/guard", "TXT_RAIDBOSS_PHYSICAL_LVL3", "BOTTOM_LEFT"))"),
         at(4, "HideDialog()")} +
         hud(5, true)},
};

class RaidBossIntro : public ::testing::TestWithParam<IntroCase> {};

TEST_P(RaidBossIntro, OnlyTheIntroCameraShowsTheLineAndUnlocksFight) {
  Raid r(GetParam().level);
  r.b.deploy();
  const std::size_t before = r.b.mark();
  // Reports with other names must do nothing, even CAMERA_INTRO without the asterisk. The 10 s
  // that follow leave room for timers of 4 s or 5 s to fire, had one of these reports started
  // them.
  r.b.cameraFinished("BATTLE_START");
  r.b.cameraFinished("CAMERA_INTRO");
  r.b.advance(10);
  EXPECT_THAT(r.timed(before, 0), IsEmpty());
  EXPECT_FALSE(r.b.fight()) << "the Fight button stays off until the intro camera ends";

  const std::size_t camera = r.b.mark();
  const double c = r.b.now();
  r.b.cameraFinished("CAMERA_INTRO*");
  // Tries Fight on both sides of the limit: refused 4.9 s after the camera's end, granted at 5 s.
  r.b.runUntil(c + 4.9);
  EXPECT_FALSE(r.b.fight());
  r.b.runUntil(c + 5);
  // Compared before the successful press, whose battle start calls would otherwise land in this
  // section.
  EXPECT_THAT(r.timed(camera, c), ElementsAreArray(GetParam().afterCamera));
  EXPECT_TRUE(r.b.fight());
}

std::string introName(const ::testing::TestParamInfo<IntroCase>& info) { return info.param.level; }
INSTANTIATE_TEST_SUITE_P(Tiers, RaidBossIntro, ::testing::ValuesIn(kIntroCases), introName);

// The level does not remember earlier reports: each one starts its own timers. Reports at 0 s and
// 1 s hide the line at 4 s and 5 s and unlock the controls at 5 s and 6 s.
TEST(RaidBossIntro, ASecondIntroReportRepeatsLineFramingHideAndUnlock) {
  Raid r("RaidBossFire1");
  r.b.deploy();
  const std::size_t camera = r.b.mark();
  r.b.cameraFinished("CAMERA_INTRO*");
  r.b.advance(1);
  r.b.cameraFinished("CAMERA_INTRO*");
  r.b.advance(6);
  EXPECT_THAT(r.timed(camera, 0),
              ElementsAreArray(std::vector<std::string>{at(0, kFire1Line), at(0, R"(FrameCamera("camera"))"),
                                                        at(1, kFire1Line), at(1, R"(FrameCamera("camera"))"),
                                                        at(4, "ReturnCamera()"), at(4, "HideDialog()")} +
                               hud(5, true) +
                               std::vector<std::string>{at(5, "ReturnCamera()"), at(5, "HideDialog()")} +
                               hud(6, true)));
}

// ---- tier 1: the summoning intro ------------------------------------------------------------------

struct SummoningCase {
  const char* level;
  int side;  // the side on which the level looks for the five titans
  // Time since the battle start and the text of the cast, in order; empty for levels without a
  // spell.
  std::vector<std::pair<double, std::string>> volley;
  // Times of the effects at the boss's place shortly before it arrives.
  std::vector<double> bursts;
};
void PrintTo(const SummoningCase& c, std::ostream* os) { *os << c.level; }

// Must be defined before kSummoningCases, which copies it during its own initialization.
const std::vector<double> kStandardBursts = {7.9, 7.95, 8.0, 8.025, 8.1, 8.125};
// Three casts at one moment, one at each place: salvo(6, "Freeze") gives level 10 casts at spell1,
// spell2 and spell3, each timed 6 s.
std::vector<std::pair<double, std::string>> salvo(double t, const char* spell) {
  std::vector<std::pair<double, std::string>> out;
  for (const char* place : {"spell1", "spell2", "spell3"})
    out.push_back({t, "CastSpell(\"" + std::string(spell) + "\", 10, \"" + place + "\", 1)"});
  return out;
}

const SummoningCase kSummoningCases[] = {
    {"RaidBossEarth1", 3, {}, kStandardBursts},
    {"RaidBossFire1",
     3,
     {{6.0, R"(CastSpell("Fireball", 10, "spell1", 1))"},
      {6.2, R"(CastSpell("Fireball", 5, "spell2", 1))"},
      {6.4, R"(CastSpell("Fireball", 10, "spell3", 1))"},
      {6.6, R"(CastSpell("Fireball", 5, "spell1", 1))"},
      {6.8, R"(CastSpell("Fireball", 10, "spell2", 1))"},
      {7.0, R"(CastSpell("Fireball", 5, "spell3", 1))"}},
     kStandardBursts},
    {"RaidBossIce1", 3, salvo(6, "Freeze"), kStandardBursts},
    {"RaidBossLightning1",
     2,
     [] {
       // Two salvos half a second apart, six casts in all, joined into one list because the case
       // holds a single volley.
       auto v = salvo(6, "Lightning");
       for (auto& c : salvo(6.5, "Lightning")) v.push_back(c);
       return v;
     }(),
     {7.825, 7.85, 7.8575, 7.9, 7.925, 7.95}},
    {"RaidBossPhysical1", 3, {}, kStandardBursts},
    {"RaidBossPoison1", 3, salvo(3.5, "PoisonCloud"), kStandardBursts},
    {"RaidBossVoid1", 3, salvo(6, "Terror"), kStandardBursts},
};

class RaidBossSummoning : public ::testing::TestWithParam<SummoningCase> {};

// Four titans die at 3 s, the volley falls, effects play at the boss's place and the boss spawns
// at 9 s. The expected list holds every battle call up to 9.5 s, so an extra call fails as well as
// a missing one.
TEST_P(RaidBossSummoning, TitansDieTheVolleyFallsAndTheBossArrivesAtNineSeconds) {
  const SummoningCase& c = GetParam();
  // The level searches side 2 or side 3; this is the one it does not search.
  const int otherSide = c.side == 3 ? 2 : 3;
  std::vector<sim::GroupDecl> groups;
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "Titan" + std::to_string(i);
    // The fifth stands on the side the level does not look at, and must outlive the intro.
    groups.push_back(
        {.name = name, .side = i < 5 ? c.side : otherSide, .units = {{name, 1}}, .titan = true, .area = ""});
  }
  Raid r(c.level, options(groups));
  r.start();
  ASSERT_TRUE(r.started);
  EXPECT_TRUE(r.b.units("Boss").empty());

  std::vector<std::string> expected = {at(0, "SetBattleTimeoutTime(180, 0)"), at(0, "SetWinnable(false)"),
                                       at(0.3, "UseContestWaveMultiplier(1)")};
  for (int i = 1; i <= 5; ++i) expected.push_back(at(2, vfx("Titan" + std::to_string(i))));
  std::vector<std::string> deaths;
  // The level looks up all five names but finds and kills four. The handles are read here, before
  // time runs on, because units() no longer lists a titan once it is dead.
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "Titan" + std::to_string(i);
    expected.push_back(at(3, "GetUnits(\"" + name + "\", \"*\", " + std::to_string(c.side) + ")"));
    if (i < 5) {
      expected.push_back(at(3, "KillUnit(" + unitRef(r.b.units(name).front()) + ")"));
      deaths.push_back(at(3, "ScriptPrint(\"Unit Destroyed:  [Unit '" + name +
                                 "' side:" + std::to_string(c.side) + " spawnId:'" + name + "']\")"));
    }
  }
  // The death prints follow the last lookup at 3 s instead of each kill, so they are collected
  // apart and appended here.
  expected = expected + deaths;
  for (const auto& [t, cast] : c.volley) expected.push_back(at(t, cast));
  for (double t : c.bursts) expected.push_back(at(t, vfx("Boss")));
  expected.push_back(at(9, R"(SpawnUnitsInternal("Boss", false, 20, 0, true))"));
  // std::stod reads the time at the front of each line. The sort must be stable: many lines share
  // the time 3 s, and their order is part of the expectation.
  std::stable_sort(expected.begin(), expected.end(),
                   [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); });

  r.runTo(9.5);
  EXPECT_THAT(r.battleCalls(), ElementsAreArray(expected));
  EXPECT_EQ(r.b.units("Titan5").size(), 1u) << "a titan on another side is left standing";
  // The test declares no group named Boss, and it arrives as three units.
  EXPECT_EQ(r.b.units("Boss").size(), 3u);

  r.b.run();
  int bossSpawns = 0, spoils = 0;
  for (const std::string& line : r.battleCalls()) {
    // The pattern includes the false argument, so the effects played at "Boss" are not counted.
    // Each comparison adds 1 or 0.
    bossSpawns += line.find("\"Boss\", false") != std::string::npos;
    spoils += line.find("GiveDefenderSpoil") != std::string::npos;
  }
  EXPECT_EQ(bossSpawns, 1);
  EXPECT_EQ(spoils, 0);
}

std::string summoningName(const ::testing::TestParamInfo<SummoningCase>& info) { return info.param.level; }
INSTANTIATE_TEST_SUITE_P(Elements, RaidBossSummoning, ::testing::ValuesIn(kSummoningCases), summoningName);

// ---- deaths: the library's log (tiers 1 and 2) or the second titan's return (tiers 3 to 5) ---------

struct DeathCase {
  const char* level;
  int titan2;  // 0: no second titan, every death is logged
};
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.level; }

// One level per tier. The titan levels 30, 40 and 50 are those of tiers 3, 4 and 5.
const DeathCase kDeathCases[] = {
    {"RaidBossFire1", 0},       {"RaidBossEarth2", 0},     {"RaidBossIce3", 30},
    {"RaidBossLightning4", 40}, {"RaidBossPhysical5", 50},
};

class RaidBossDeaths : public ::testing::TestWithParam<DeathCase> {};

// Kills one unit of each other kind at 100 s, then the second titan where there is one. With a
// second titan its return is the sole result and nothing is logged; without one the deaths are
// logged in the order of the kills.
TEST_P(RaidBossDeaths, OnlyTheSecondTitanComesBackAndOnlyTiersWithoutItLogDeaths) {
  const DeathCase& c = GetParam();
  Raid r(c.level);
  r.start();
  // By 100 s the troop streams have units on the field, which the front() on "SM*" below relies
  // on.
  r.runTo(100);
  // Besides the boss and the starting troops, a troop stream's unit and (tiers 4 and 5) an allied unit:
  // none of them is the second titan, so none of their deaths schedules anything.
  std::vector<UnitHandle> others = {r.b.units("start").front(), r.b.units("Boss").front(),
                                    r.b.units("SM*").front()};
  const bool allies = std::string(c.level).ends_with("4") || std::string(c.level).ends_with("5");
  if (allies) {
    ASSERT_FALSE(r.b.units("*Ally*").empty());
    others.push_back(r.b.units("*Ally*").front());
  }
  std::vector<std::string> logged;
  for (UnitHandle u : others) {
    // Groups the test declares none of hold units named after the group, on side 1.
    const std::string g = u.spawnId();
    logged.push_back(
        at(100, "ScriptPrint(\"Unit Destroyed:  [Unit '" + g + "' side:1 spawnId:'" + g + "']\")"));
  }
  const std::size_t mark = r.b.mark();
  for (UnitHandle u : others) r.b.kill(u);
  if (c.titan2) {
    ASSERT_EQ(r.b.units("Titan").size(), 1u);
    r.b.kill(r.b.units("Titan").front());
  } else {
    EXPECT_TRUE(r.b.units("Titan").empty());
  }
  r.runTo(115);
  std::vector<std::string> expected;
  if (c.titan2) {
    // Killed at 100 s, the titan has its effect played 9 s later and returns after 10 s.
    expected = {at(109, vfx("Titan1")),
                at(110, "SpawnUnitsInternal(\"Titan\", true, " + std::to_string(c.titan2) + ", -1, true)")};
  } else {
    expected = logged;
  }
  // The streams go on between 100 s and 115 s, so their calls are taken out before the comparison.
  EXPECT_THAT(withoutStreams(r.timed(mark, r.t0)), ElementsAreArray(expected));

  r.b.run();
  // Counted over the whole battle, so that prints and effects outside the observed 15 s are caught
  // as well.
  int prints = 0, effects = 0;
  for (const std::string& line : r.battleCalls()) {
    prints += line.find("ScriptPrint") != std::string::npos;
    effects += line.find("PlayVFX") != std::string::npos;
  }
  if (c.titan2) {
    EXPECT_EQ(prints, 0) << "the level's own handler replaces the death log";
  }
  if (std::string(c.level).ends_with("2")) {
    EXPECT_EQ(effects, 0) << "tier 2 plays no effect";
  }
}

std::string deathName(const ::testing::TestParamInfo<DeathCase>& info) { return info.param.level; }
INSTANTIATE_TEST_SUITE_P(Tiers, RaidBossDeaths, ::testing::ValuesIn(kDeathCases), deathName);

// Each death starts its own return. Deaths at 100 s and 101 s bring the two-unit group at 110 s
// and 111 s, so four units stand at 115 s; a death at that time brings it again at 125 s. The
// silence until 170 s shows that one death causes one return.
TEST(RaidBossSecondTitan, EveryDeathOfAnyOfItsUnitsBringsTheWholeGroupBackOnce) {
  // Placed on an allied side: the spawn id alone starts the loop, whatever the side.
  Raid r("RaidBossFire3",
         options({group({.name = "Titan", .units = 2, .side = 2, .type = "FireTitan", .titan = true})}));
  r.start();
  const std::vector<UnitHandle> titans = r.b.units("Titan");
  ASSERT_EQ(titans.size(), 2u);
  r.runTo(100);
  const std::size_t mark = r.b.mark();
  r.b.kill(titans[0]);
  r.runTo(101);
  r.b.kill(titans[1]);
  r.runTo(115);
  ASSERT_EQ(r.b.units("Titan").size(), 4u) << "two returns of the two-unit group";
  r.b.kill(r.b.units("Titan").front());
  r.runTo(170);
  const std::string back = R"(SpawnUnitsInternal("Titan", true, 30, -1, true))";
  EXPECT_THAT(withoutStreams(r.timed(mark, r.t0)),
              ElementsAreArray({at(109, vfx("Titan1")), at(110, back), at(110, vfx("Titan1")), at(111, back),
                                at(124, vfx("Titan1")), at(125, back)}));

  // Killed less than 10 s before the end: Win comes first and the titan does not return.
  r.runTo(175);
  const std::size_t late = r.b.mark();
  // For a death at 175 s the effect would be due at 184 s and the return at 185 s, both after the
  // Win at 180 s.
  r.b.kill(r.b.units("Titan").front());
  r.b.run();
  EXPECT_THAT(withoutStreams(r.timed(late, r.t0)),
              ElementsAreArray({at(180, "Win()"), at(180, "= victory (Win)")}));
}

// ---- tiers 4 and 5: allied reinforcements ----------------------------------------------------------

struct AlliesCase {
  const char* level;
  // One scripted draw per slot, in slot order: four slots in tier 4, eight in tier 5.
  std::vector<int> draws;
  std::vector<std::string> groups;  // the group each slot brings for its draw
};
void PrintTo(const AlliesCase& c, std::ostream* os) { *os << c.level; }

// In the first four slots a draw of 1 brings militia, 2 archers and 3 spearmen, with the slot
// number at the end of the group name. The later slots have groups of their own: in RaidBossVoid5
// slot 5 draws 2 and brings RagnarAlly1, slot 6 draws 3 and brings ElithenAlly2. Names are
// compared letter by letter.
const AlliesCase kAlliesCases[] = {
    {"RaidBossFire4", {3, 2, 1, 3}, {"SpearmenAlly1", "ArcherAlly2", "MiltiaAlly3", "SpearmenAlly4"}},
    {"RaidBossEarth4", {1, 1, 2, 2}, {"MilitiaAlly1", "MilitiaAlly2", "ArcherAlly3", "ArcherAlly4"}},
    {"RaidBossVoid5",
     {1, 2, 3, 1, 2, 3, 2, 1},
     {"MilitiaAlly1", "ArcherAlly2", "SpearmenAlly3", "MilitiaAlly4", "RagnarAlly1", "ElithenAlly2",
      "MossmaneAlly1", "UnakAlly2"}},
    {"RaidBossPhysical5",
     {3, 3, 3, 3, 1, 1, 3, 3},
     {"SpearmenAlly1", "SpearmenAlly2", "SpearmenAlly3", "SpearmenAlly4", "HordeAlly1", "HordeAlly2",
      "MaidenAlly1", "MaidenAlly2"}},
};

// Leaves out the dialog, camera and control calls of the same seconds, which the intro tests
// cover.
std::vector<std::string> effectsAndSpawns(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.find("PlayVFX") != std::string::npos || l.find("SpawnUnitsInternal") != std::string::npos)
      out.push_back(l);
  return out;
}

class RaidBossAllies : public ::testing::TestWithParam<AlliesCase> {};

TEST_P(RaidBossAllies, EverySlotDrawsAndItsGroupArrivesBeforeFight) {
  const AlliesCase& c = GetParam();
  Raid r(c.level);
  r.b.deploy();
  // The draws must be queued before the camera report, which sets the slots going.
  for (int d : c.draws) r.b.state().random().script(d);
  const std::size_t camera = r.b.mark();
  r.b.cameraFinished("CAMERA_INTRO*");
  r.b.advance(5);
  std::vector<std::string> expected;
  // The effects of all slots come at 2 s, ahead of the first group at 3 s, hence two loops instead
  // of one that pairs effect and group.
  for (std::size_t slot = 1; slot <= c.groups.size(); ++slot)
    expected.push_back(at(2, vfx("spawn" + std::to_string(slot))));
  for (const std::string& g : c.groups)
    expected.push_back(at(3, "SpawnUnitsInternal(\"" + g + "\", false, 25, 0, true)"));
  EXPECT_THAT(effectsAndSpawns(r.timed(camera, 0)), ElementsAreArray(expected));
  EXPECT_TRUE(r.b.fight());
}

// The index keeps the test names unique should a level get a second row.
std::string alliesName(const ::testing::TestParamInfo<AlliesCase>& info) {
  return std::string(info.param.level) + "_" + std::to_string(info.index);
}
INSTANTIATE_TEST_SUITE_P(Tiers, RaidBossAllies, ::testing::ValuesIn(kAlliesCases), alliesName);

TEST(RaidBossAllies, ASecondIntroReportDrawsAgainButBringsNoGroupTwice) {
  Raid r("RaidBossIce4");
  r.b.deploy();
  // Eight draws for two rounds of four slots: the first round takes 1, 1, 1, 1 and the second 1,
  // 2, 1, 3. Slots 1 and 3 draw the same group again and get 0 units, while slots 2 and 4 draw a
  // new group and get 3.
  r.b.state().random().script({1, 1, 1, 1, 1, 2, 1, 3});
  r.b.cameraFinished("CAMERA_INTRO*");
  r.b.advance(4);
  const std::size_t second = r.b.mark();
  r.b.cameraFinished("CAMERA_INTRO*");
  r.b.advance(4);
  std::vector<std::string> spawns;
  // Times count from the second report at 4 s. The last argument adds each call's result, the part
  // after the arrow.
  for (const std::string& l : r.timed(second, 4, true))
    if (l.find("SpawnUnitsInternal") != std::string::npos) spawns.push_back(l);
  EXPECT_THAT(spawns,
              ElementsAreArray({at(3, R"(SpawnUnitsInternal("MilitiaAlly1", false, 25, 0, true) -> 0)"),
                                at(3, R"(SpawnUnitsInternal("ArcherAlly2", false, 25, 0, true) -> 3)"),
                                at(3, R"(SpawnUnitsInternal("MiltiaAlly3", false, 25, 0, true) -> 0)"),
                                at(3, R"(SpawnUnitsInternal("SpearmenAlly4", false, 25, 0, true) -> 3)")}));
}

// ---- streams that fall due together ---------------------------------------------------------------

TEST(RaidBossStreams, TimersDueTogetherRunInTheOrderTheyWereScheduled) {
  // At 15 s troop stream 1 and spell stream 4 fire for the first time (both scheduled at the start, the
  // troop stream first) and spell stream 2 for the third time (re-armed at 11.5 s).
  Raid r("RaidBossLightning5");
  r.start();
  r.runTo(15);
  std::vector<std::string> at15;
  // Strips the time prefix so that the patterns below match the call alone.
  for (const std::string& l : r.battleCalls())
    if (l.starts_with(at(15, ""))) at15.push_back(l.substr(at(15, "").size()));
  // An assertion that stops the test, because the indexing below needs three entries.
  ASSERT_EQ(at15.size(), 3u);
  // Groups and places vary within a stream, so each pattern admits the choices of its stream. The
  // position in the list is what checks the order: troop stream 1, spell stream 4, then spell
  // stream 2.
  EXPECT_THAT(at15[0], ::testing::MatchesRegex(R"re(SpawnUnitsInternal\("SM[16]", true, 25, -1, true\))re"));
  EXPECT_THAT(at15[1], ::testing::MatchesRegex(R"re(CastSpell\("Lightning", 25, "spell1[6-9]", 1\))re"));
  EXPECT_THAT(at15[2],
              ::testing::MatchesRegex(R"re(CastSpell\("Lightning", 25, "spell([89]|1[01])", 1\))re"));
}

}  // namespace
}  // namespace bs::testing::raid_boss
