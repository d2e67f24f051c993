// The fort-wave defence, its grind sites, hordes and prototypes: every member's calls at deploy, at the
// intro's end, at Fight, a second into the battle and at each defender death, and its preview; then the
// site-level table, the protect rule and the ways the battle ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/trace.hpp"
#include "tests/levels/plinth_pvp/plinth_support.hpp"
#include "tests/support/one_off_battles.hpp"

namespace bs::testing::fortwaves {
namespace {

using one_off::onMap;
using one_off::ops;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

constexpr const char* kGuard = "talkingheads/full/guard";
constexpr const char* kKobar = "talkingheads/full/Kobar";
constexpr const char* kRediruzu = "talkingheads/full/rediruzu";

// Most members share these text keys: wave(2) gives "TXT_FORTWAVES1_WAVE2", also for members whose
// own name is not FortWaves1.
std::string wave(int k) { return "TXT_FORTWAVES1_WAVE" + std::to_string(k); }
std::string marker(double at) { return "AddVictoryBarMarker(" + num(at) + ")"; }
// The type comes first and the markers follow in the order given; the lists are compared in order,
// so this order is part of what is tested.
S bar(std::initializer_list<double> markers) {
  S out{"SetVictoryBarType(\"WAVES\")"};
  for (double m : markers) out.push_back(marker(m));
  return out;
}
// The markers stand at 4, 6 and 11 of fourteen and at the full bar, matching the deaths that bring
// the waves in FortWaves1. They are not derived from the wave counts: FortWaves2 has the same
// markers, but its waves come at 6, 12 and 16.
S fourteenths() { return bar({4.0 / 14, 6.0 / 14, 11.0 / 14, 1.0}); }
// Used for the expected and the recorded operations alike, so "4 <operation>" means the operation
// ran during the fourth kill.
std::string at(int death, const std::string& op) { return std::to_string(death) + " " + op; }

// Twenty defenders the battle map places itself, so that every count can be reached.
sim::BattleOptions fort(double castle = 12, double plinth = 12) {
  sim::BattleOptions o = onMap({group({.name = "[START]fort", .units = 20})});
  o.host.castleLevel = castle;
  o.host.plinthLevel = plinth;
  return o;
}

// One member's full script, with the stages in the order the test plays them. Each list is
// compared whole and in order, so an empty list is a claim too: at that stage the member must do
// nothing.
struct FortCase {
  const char* level;
  S deploy;     // QueueAssets and onDeployStart
  S intro;      // the intro camera ends
  S fight;      // onLevelStart
  S firstLine;  // a second into the battle
  S byDeath;    // "<death> <operation>", deaths 1 to 17
  S preview;
};
// GoogleTest finds this by argument-dependent lookup and names the level in a failure message;
// without it the struct would be printed as raw bytes.
void PrintTo(const FortCase& c, std::ostream* os) { *os << c.level; }

// Castle level 12 gives the castle-scaled members level 9; site level 12 gives the sites level 10.
S wavesAt(double lvl, const char* p2, const char* p3, const char* p4, std::initializer_list<int> deaths,
          int winnableAt) {
  // Reads d[0] to d[2], so `deaths` must hold at least three counts, in the order of the waves
  // rand2, rand3, rand4.
  const int* d = std::data(deaths);
  S out = {at(d[0], spawn("rand2", lvl)), at(d[0], line(wave(2), p2))};
  // SetWinnable is expected after the wave's spawn and line, at the first or the third count; any
  // other winnableAt adds no line. {4, 6, 11} with 11 puts it at the very end, {3, 5, 7} with 3
  // puts it between waves two and three. hordes and waves2 write their lists out by hand, as
  // theirs come in another shape.
  if (winnableAt == d[0]) out.push_back(at(d[0], "SetWinnable(true)"));
  out.insert(out.end(), {at(d[1], spawn("rand3", lvl)), at(d[1], line(wave(3), p3)),
                         at(d[2], spawn("rand4", lvl)), at(d[2], line(wave(4), p4))});
  if (winnableAt == d[2]) out.push_back(at(d[2], "SetWinnable(true)"));
  return out;
}
const S kCastleDeploy = {"SetWinnable(false)", "AddTargetCircle(\"protect\")"};
const S kIntro = {line("TXT_FORTWAVES1_INTRO")};
// rand1 is last in the preview, though in battle it comes first, at Fight.
const S kSitePreview = {"rand2@10", "rand3@10", "rand4@10", "rand1@10"};

// Takes `a` by value, so the append works on a copy and a shared list passed in stays as it was.
S concat(S a, const S& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Three members differ in name alone. The pointer is stored as it is, so `name` must outlive the
// table; string literals do.
FortCase fortWaves3(const char* name) {
  return {name,
          kCastleDeploy,
          kIntro,
          concat(fourteenths(), {respawn("rand1", 9)}),
          {line(wave(1), kKobar)},
          wavesAt(9, kKobar, kKobar, kKobar, {4, 6, 11}, 11),
          {}};
}

// Built during static initialisation from the lists above, which must stay defined before it in
// this file: within one file, such objects are initialised in order of definition. Two rows go
// their own way on winning: egoskelFortWaves1 and B_GrindS_Guardian_wide become winnable with
// their second wave, while two more are still to come.
const std::vector<FortCase> kMembers = {
    {"B_GrindS_Berserker_med",
     {"SetWinnable(false)", "AddTargetCircle(\"protect\")", "GetPlinthLevel()"},
     kIntro,
     {respawn("rand1", 10)},
     {line(wave(1), kKobar)},
     wavesAt(10, kKobar, kKobar, kKobar, {3, 5, 11}, 11),
     kSitePreview},
    {"B_GrindS_Guardian_wide",
     {"SetWinnable(false)", "GetPlinthLevel()"},
     {},
     {respawn("rand1", 10)},
     {line(wave(1))},
     wavesAt(10, kGuard, kGuard, kRediruzu, {3, 5, 7}, 3),
     kSitePreview},
    {"hordes",
     {"QueueVFX(\"ElderStone_EnergyProp\")", "QueueVFX(\"ElderStone_EnergyPropStones\")",
      "SetWinnable(false)", respawn("start", 18)},
     {},
     concat(fourteenths(), {respawn("rand1", 18), "PlayVFX(\"ElderStone_EnergyProp\", \"shape1\")",
                            "PlayVFX(\"ElderStone_EnergyPropStones\", \"shape2\")",
                            "PlayVFX(\"ElderStone_EnergyPropStones\", \"shape3\")",
                            "PlayVFX(\"ElderStone_EnergyPropStones\", \"shape4\")",
                            "PlayVFX(\"ElderStone_EnergyPropStones\", \"shape5\")",
                            "PlayVFX(\"ElderStone_EnergyPropStones\", \"shape6\")"}),
     {},
     {at(4, spawn("rand2", 18)), at(4, "SetWinnable(true)"), at(6, spawn("rand3", 18)),
      at(11, spawn("rand4", 18)), at(11, spawn("titan", 25))},
     {"start@18 again", "start@18 (nothing)", "rand2@18", "rand3@18", "rand4@18", "titan@25",
      "rand1@18 again"}},
    {"FortWaves1",
     kCastleDeploy,
     kIntro,
     fourteenths(),
     {line(wave(1))},
     wavesAt(9, kGuard, kGuard, kRediruzu, {4, 6, 11}, 11),
     {}},
    {"FortWaves2",
     kCastleDeploy,
     kIntro,
     concat(fourteenths(), {respawn("rand1", 9)}),
     {line("TXT_FORTWAVES2_WAVE1", kKobar)},
     wavesAt(9, kKobar, kKobar, kKobar, {6, 12, 16}, 16),
     {}},
    fortWaves3("FortWaves3"),
    fortWaves3("FortWaves4"),
    fortWaves3("FortWaves5"),
    {"egoskelFortWaves1",
     kCastleDeploy,
     kIntro,
     {"SetBattleTimeoutTime(240)"},
     {line(wave(1))},
     wavesAt(9, kGuard, kGuard, kRediruzu, {4, 6, 8}, 4),
     {}},
    {"waves2",
     {"QueueVFX(\"PA_SpawnReinforcement\")", "SetWinnable(false)"},
     kIntro,
     concat(bar({2.0 / 12, 5.0 / 12, 7.0 / 12, 1.0}), {respawn("rand1", 5)}),
     {},
     {at(2, "SetWinnable(true)"), at(2, spawn("rand2", 5)), at(5, spawn("rand3", 5)),
      at(7, "PlayVFX(\"PA_SpawnReinforcement\", \"fx1\")"), at(7, spawn("rand4", 5))},
     {"rand1@5", "rand2@5", "rand3@5", "rand4@5", "titan@11"}},
};

class FortWaveMember : public ::testing::TestWithParam<FortCase> {};

TEST_P(FortWaveMember, BringsItsWavesAtItsCountsWithItsLinesAndPreview) {
  const FortCase& c = GetParam();
  sim::Battle b(c.level, fort());
  b.deploy();
  // No mark is given, so this covers everything since the battle was made, the asset queueing
  // included.
  EXPECT_THAT(ops(b), ElementsAreArray(c.deploy));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.intro));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.fight));
  mark = b.mark();
  // Half a second beyond the moment the first line is due, so that the check does not sit on the
  // edge.
  b.advance(1.5);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.firstLine));
  S got;
  // The highest count in the table is 16, so the seventeenth kill also shows that nothing follows
  // it. The victims come from the map's own group, which leaves the spawned waves standing. The
  // loop does not advance the clock: the titan of waves2, due a second after its last wave, is
  // therefore in that row's preview but not in its deaths.
  for (int k = 1; k <= 17; ++k) {
    mark = b.mark();
    one_off::killOne(b, "[START]fort");
    for (const std::string& op : ops(b, mark)) got.push_back(at(k, op));
  }
  EXPECT_THAT(got, ElementsAreArray(c.byDeath));
  // The preview gets the same host settings as the battle, so both see the same castle and site
  // levels.
  EXPECT_THAT(previewSpawnCalls(c.level, fort().host), ElementsAreArray(c.preview));
}

// Test names may hold only letters, digits and underscores and must be unique; the level names
// meet both, and a new row has to as well.
INSTANTIATE_TEST_SUITE_P(Members, FortWaveMember, ::testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.level); });

// ---- the site-level table ---------------------------------------------------------------------------

struct SiteLevel {
  // Given to the host as its plinth level.
  double site;
  // The level the waves must have: in these rows two below the site's, but not under 1, with 0
  // staying 0. So 25 gives 23, 4 gives 2, and 1 and 3 both give 1.
  double army;
};
void PrintTo(const SiteLevel& c, std::ostream* os) { *os << "site level " << c.site; }
class FortSiteLevel : public ::testing::TestWithParam<SiteLevel> {};

TEST_P(FortSiteLevel, EveryWaveComesAtTheLevelOfTheSite) {
  const std::string lvl = num(GetParam().army);
  // The castle level stays at 12 while the site changes, so a wave scaled by the castle would keep
  // one level through all the rows and fail. One member is checked through its preview, the other
  // through its spawn at Fight.
  EXPECT_THAT(previewSpawnCalls("B_GrindS_Berserker_med", fort(12, GetParam().site).host),
              ElementsAreArray(S{"rand2@" + lvl, "rand3@" + lvl, "rand4@" + lvl, "rand1@" + lvl}));
  sim::Battle b("B_GrindS_Guardian_wide", fort(12, GetParam().site));
  b.deploy();
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{respawn("rand1", GetParam().army)}));
}

// The cast to int keeps a decimal point out of the test name: 19 gives "Site19".
INSTANTIATE_TEST_SUITE_P(Sites, FortSiteLevel,
                         ::testing::Values(SiteLevel{1, 1}, SiteLevel{3, 1}, SiteLevel{4, 2}, SiteLevel{5, 3},
                                           SiteLevel{19, 17}, SiteLevel{25, 23}, SiteLevel{0, 0}),
                         [](const auto& info) { return "Site" + std::to_string(int(info.param.site)); });

// ---- the protect rule -------------------------------------------------------------------------------

struct ProtectCase {
  const char* level;
  // Whether the member acts on "protect" at all. The target circle does not tell:
  // B_GrindS_Berserker_med adds it at deploy and has no rule.
  bool rule;
};
void PrintTo(const ProtectCase& c, std::ostream* os) { *os << c.level; }
class FortProtect : public ::testing::TestWithParam<ProtectCase> {};

// Every defender in "protect" shows the line and schedules a defeat, also once the battle is winnable;
// the first defeat ends the battle 3 s after the first entry. Attackers change nothing.
TEST_P(FortProtect, ADefenderReachingTheCentreLosesTheBattleThreeSecondsLater) {
  sim::Battle b(GetParam().level, fort());
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.advance(2);                         // past the first line
  one_off::killN(b, "[START]fort", 4);  // winnable by now where the member has the rule
  std::size_t mark = b.mark();
  b.enter("protect", attacker(b));
  EXPECT_THAT(ops(b, mark), IsEmpty());
  mark = b.mark();
  // The times in the final list count from here, the moment of the first defender's entry.
  const double t0 = b.now();
  b.enter("protect", b.units("[START]fort").front());
  b.advance(1);
  b.enter("protect", b.units("[START]fort").back());
  // 2.9 s after the first entry and 1.9 s after the second: no defeat yet. The next 0.2 s crosses
  // the 3 s limit of the first.
  b.advance(1.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  // A member without the rule must stay silent for the whole stretch, both entries included.
  if (!GetParam().rule) {
    EXPECT_THAT(ops(b, mark), IsEmpty());
    EXPECT_FALSE(b.outcome().has_value());
    return;
  }
  const std::string fail = line("TXT_FORTWAVES1_FAIL");
  // The line comes with each entry, at 0 and 1 s. There is one Lose(), as the check is made at 3.1
  // s, before the second entry's defeat would be due at 4 s.
  EXPECT_THAT(one_off::timedOps(b, mark, t0), ElementsAreArray(S{"0 " + fail, "1 " + fail, "3 Lose()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

INSTANTIATE_TEST_SUITE_P(Members, FortProtect,
                         ::testing::Values(ProtectCase{"hordes", true}, ProtectCase{"FortWaves1", true},
                                           ProtectCase{"waves2", true},
                                           ProtectCase{"B_GrindS_Berserker_med", false},
                                           ProtectCase{"egoskelFortWaves1", false}),
                         [](const auto& info) { return std::string(info.param.level); });

// ---- how the battle ends ----------------------------------------------------------------------------

TEST(FortWaves, TheHostsVictoryReturnsOnlyAtTheWinnableCount) {
  // Ten defenders on the map are one short of this member's winnable count of 11. Their deaths
  // bring the waves of counts 3 and 5, and the next kill, out of those waves, is the eleventh.
  sim::Battle b("B_GrindS_Berserker_med", onMap({group({.name = "[START]fort", .units = 10})}));
  b.deploy();
  ASSERT_TRUE(b.fight());
  one_off::killN(b, "[START]fort", 10);
  EXPECT_FALSE(b.outcome().has_value());  // ten deaths, the waves still on the field: not yet winnable
  while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // Tells this victory from an end by time, whose reason is "battle clock".
  EXPECT_EQ(b.outcome()->reason, "rule");
}

// A map with fewer defenders than the winnable count: killing them all wins nothing, and the battle is
// decided only by the loss of the player's army.
TEST(FortWaves, KillingEveryEnemyBeforeTheWinnableCountDoesNotWin) {
  // FortWaves1 spawns nothing at Fight and its first wave waits for the fourth death, so two kills
  // empty the field without bringing a wave or making the battle winnable.
  sim::BattleOptions o = onMap({group({.name = "[START]fort", .units = 2})});
  sim::Battle b("FortWaves1", o);
  b.deploy();
  ASSERT_TRUE(b.fight());
  one_off::killN(b, "[START]fort", 2);
  // A long wait, so that a victory or a wave that merely came late would show up too.
  b.advance(60);
  EXPECT_TRUE(b.defenders().empty());
  EXPECT_FALSE(b.outcome().has_value());
  for (UnitHandle u : b.attackers()) b.kill(u);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

TEST(FortWaves, TheTitanFollowsTheLastWaveOfWaves2ByASecond) {
  sim::Battle b("waves2", fort());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Stops one short of the seventh death, which brings the last wave, so that the mark and t0
  // belong to that death alone.
  one_off::killN(b, "[START]fort", 6);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  one_off::killOne(b, "[START]fort");
  b.advance(2);
  // The number before each operation is the seconds since t0. The 2 s advance leaves room past the
  // titan's one second, and the comparison of the whole list shows that nothing else comes in that
  // time.
  EXPECT_THAT(one_off::timedOps(b, mark, t0),
              ElementsAreArray(S{"0 PlayVFX(\"PA_SpawnReinforcement\", \"fx1\")", "0 " + spawn("rand4", 5),
                                 "1 " + spawn("titan", 11)}));
}

TEST(FortWaves, Hordes_BringsTheTitanOnlyWithTheLastWave) {
  sim::Battle b("hordes", fort());
  b.deploy();
  ASSERT_TRUE(b.fight());
  std::size_t mark = b.mark();
  one_off::killN(b, "[START]fort", 10);
  EXPECT_EQ(count(ops(b, mark), spawn("titan", 25)), 0);
  mark = b.mark();
  one_off::killOne(b, "[START]fort");
  // Unlike in waves2, the titan comes with the wave itself: both spawns are recorded although the
  // clock is not advanced after the kill.
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{spawn("rand4", 18), spawn("titan", 25)}));
}

TEST(FortWaves, EgoskelFortWaves1_EndsWhenItsClockRunsOut) {
  sim::Battle b("egoskelFortWaves1", fort());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Taken after fight(), because the limit of 240 s is set when the battle starts; time spent
  // before that must not count.
  const double t0 = b.now();
  b.advance(239);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "battle clock");
  // The two advances end at 241 s, so the tolerance of just over one second accepts a clock that
  // stops at the limit as well as one that runs on to the end of the advance.
  EXPECT_NEAR(b.now() - t0, 240, 1.01);
}

TEST(B_GrindS_Champion, OnlyPlacesTheCameraWhenTheBattleBegins) {
  sim::Battle b("B_GrindS_Champion", fort());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // Covers deploy and the end of the intro in one check, as no mark has been taken yet.
  EXPECT_THAT(ops(b), IsEmpty());
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  one_off::killN(b, "[START]fort", 5);
  // The five kills come before the check, so the single camera call also shows that deaths bring
  // nothing in this member.
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"SetPanningCamera(-146.1, -138.9, 58, 0.87, -0.26)"}));
  EXPECT_THAT(previewSpawnCalls("B_GrindS_Champion", fort().host), IsEmpty());
}

}  // namespace
}  // namespace bs::testing::fortwaves
