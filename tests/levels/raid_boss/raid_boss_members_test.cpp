// Every raid boss level, by what it alone decides: its text key, its spell, its spoils, its tier's
// levels and contest index; and every level played to its end under automatic play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "scripting/registry.hpp"
#include "tests/levels/raid_boss/raid_boss_support.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::raid_boss {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Checks raid boss levels against a table with one row per level, by comparing the text of the
// calls that a simulated battle records. The rows feed two parameterized suites and the registry
// check. The first suite drives the phases by hand (deploy, intro camera, Fight, then the run to
// the end), with marks cutting the trace into a section for each phase. The second leaves the
// driving to automatic play and checks the ending. What depends on the tier comes from
// kTierLevels, found through the last digit of the level name.
struct Member {
  const char* level;
  const char* textKey;
  const char* spell;  // nullptr: no spell is ever cast
  // In the order the level hands them out; empty for tier 1, which gives none.
  std::vector<std::string> spoils;
};

struct TierLevels {
  int army, titan, titan2;  // titan2 0: no second titan
};
// Indexed by tier, so entry 0 is a filler. The first number is also the level at which the spells
// are cast: tier 3 gives 20 for the starting troops and the spell, 50 for the boss and 30 for the
// second titan.
const TierLevels kTierLevels[6] = {{}, {10, 20, 0}, {15, 35, 0}, {20, 50, 30}, {25, 60, 40}, {25, 60, 50}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Member.
// Failures then show the level name instead of the raw bytes of the struct.
void PrintTo(const Member& m, std::ostream* os) { *os << m.level; }

// Takes the last character as a digit, so RaidBossFire3 gives 3. A level name must end in 1 to 5,
// or the result hits the filler of kTierLevels or lies outside its six entries.
int tierOf(const Member& m) { return std::string(m.level).back() - '0'; }

// Seven elements in each of five tiers. Spoils are compared in order, so their sequence within a
// row matters as much as their names.
const std::vector<Member> kMembers = {
    {"RaidBossEarth1", "TXT_RAIDBOSS_EARTH_LVL1", nullptr, {}},
    {"RaidBossFire1", "TXT_RAIDBOSS_FIRE_LVL1", "Fireball", {}},
    {"RaidBossIce1", "TXT_RAIDBOSS_ICE_LVL1", "Freeze", {}},
    {"RaidBossLightning1", "TXT_RAIDBOSS_LIGHTNING_LVL1", "Lightning", {}},
    {"RaidBossPhysical1", "TXT_RAIDBOSS_PHYSICAL_LVL1", nullptr, {}},
    {"RaidBossPoison1", "TXT_RAIDBOSS_POISON_LVL1", "PoisonCloud", {}},
    {"RaidBossVoid1", "TXT_RAIDBOSS_VOID_LVL1", "Terror", {}},

    {"RaidBossEarth2", "TXT_RAIDBOSS_EARTH_LVL2", nullptr, {"H_285_5", "H_410_5", "EV_78_5"}},
    {"RaidBossFire2", "TXT_RAIDBOSS_FIRE_LVL2", "Fireball", {"H_6_5", "H_452_5", "EV_24_5"}},
    {"RaidBossIce2", "TXT_RAIDBOSS_ICE_LVL2", "Freeze", {"H_281_5", "H_460_5", "EV_34_5"}},
    {"RaidBossLightning2", "TXT_RAIDBOSS_LIGHTNING_LVL2", "Lightning", {"H_380_5", "H_507_5", "H_382_5"}},
    {"RaidBossPhysical2",
     "TXT_RAIDBOSS_PHYSICAL_LVL2",
     nullptr,
     {"H_361_5", "H_362_5", "H_363_5", "H_289_5", "H_433_5", "H_301_5", "H_438_5", "H_309_5", "H_443_5"}},
    {"RaidBossPoison2", "TXT_RAIDBOSS_POISON_LVL2", "PoisonCloud", {"H_48_5", "H_458_5", "EV_79_5"}},
    {"RaidBossVoid2", "TXT_RAIDBOSS_VOID_LVL2", "Terror", {"H_519_5", "H_523_5", "H_540_5"}},

    {"RaidBossEarth3", "TXT_RAIDBOSS_EARTH_LVL3", nullptr, {"H_285_10", "H_410_10", "EV_78_10", "EV_83_10"}},
    {"RaidBossFire3", "TXT_RAIDBOSS_FIRE_LVL3", "Fireball", {"H_6_10", "H_452_10", "EV_24_10", "EV_25_10"}},
    {"RaidBossIce3", "TXT_RAIDBOSS_ICE_LVL3", "Freeze", {"H_281_10", "H_460_10", "EV_34_10", "EV_37_10"}},
    {"RaidBossLightning3",
     "TXT_RAIDBOSS_LIGHTNING_LVL3",
     "Lightning",
     {"H_380_10", "H_507_10", "H_382_10", "H_384_10"}},
    {"RaidBossPhysical3",
     "TXT_RAIDBOSS_PHYSICAL_LVL3",
     nullptr,
     {"H_361_10", "H_362_10", "H_363_10", "H_289_10", "H_433_10", "H_301_10", "H_438_10", "H_309_10",
      "H_443_10", "H_345_10"}},
    {"RaidBossPoison3",
     "TXT_RAIDBOSS_POISON_LVL3",
     "PoisonCloud",
     {"H_48_10", "H_458_10", "EV_79_10", "EV_80_10"}},
    {"RaidBossVoid3", "TXT_RAIDBOSS_VOID_LVL3", "Terror", {"H_519_10", "H_523_10", "H_540_10", "H_542_10"}},

    {"RaidBossEarth4", "TXT_RAIDBOSS_EARTH_LVL4", nullptr, {"H_286_5", "H_415_5", "EV_86_5", "EV_75_5"}},
    {"RaidBossFire4", "TXT_RAIDBOSS_FIRE_LVL4", "Fireball", {"H_165_5", "H_240_5", "EV_28_5", "EV_29_5"}},
    {"RaidBossIce4", "TXT_RAIDBOSS_ICE_LVL4", "Freeze", {"H_282_5", "H_167_5", "EV_207_5", "EV_208_5"}},
    {"RaidBossLightning4",
     "TXT_RAIDBOSS_LIGHTNING_LVL4",
     "Lightning",
     {"H_385_5", "H_515_5", "H_391_5", "H_393_5"}},
    {"RaidBossPhysical4",
     "TXT_RAIDBOSS_PHYSICAL_LVL4",
     nullptr,
     {"H_361_10", "H_362_10", "H_363_10", "H_290_5", "H_186_5", "H_302_5", "H_246_5", "H_310_5", "H_175_5",
      "EV_411_5", "EV_412_5", "EV_413_5"}},
    {"RaidBossPoison4",
     "TXT_RAIDBOSS_POISON_LVL4",
     "PoisonCloud",
     {"H_177_5", "H_424_5", "EV_68_5", "EV_69_5"}},
    {"RaidBossVoid4", "TXT_RAIDBOSS_VOID_LVL4", "Terror", {"H_520_5", "H_531_5", "H_541_5", "H_543_5"}},

    {"RaidBossEarth5",
     "TXT_RAIDBOSS_EARTH_LVL5",
     nullptr,
     {"H_286_10", "H_415_10", "EV_86_10", "EV_75_10", "EV_432_10", "EV_333_10"}},
    {"RaidBossFire5",
     "TXT_RAIDBOSS_FIRE_LVL5",
     "Fireball",
     {"H_165_10", "H_240_10", "EV_28_10", "EV_29_10", "EV_298_10", "EV_299_10"}},
    {"RaidBossIce5",
     "TXT_RAIDBOSS_ICE_LVL5",
     "Freeze",
     {"H_282_10", "H_167_10", "EV_207_10", "EV_208_10", "EV_301_10", "EV_460_10"}},
    {"RaidBossLightning5",
     "TXT_RAIDBOSS_LIGHTNING_LVL5",
     "Lightning",
     {"H_385_10", "H_515_10", "H_391_10", "H_393_10", "H_272_10", "H_450_10"}},
    {"RaidBossPhysical5",
     "TXT_RAIDBOSS_PHYSICAL_LVL5",
     nullptr,
     {"H_361_10", "H_362_10", "H_363_10", "H_290_10", "H_186_10", "H_302_10", "H_246_10", "H_310_10",
      "H_175_10", "EV_411_10", "EV_412_10", "EV_413_10", "EV_331_10", "EV_367_10", "EV_387_10"}},
    {"RaidBossPoison5",
     "TXT_RAIDBOSS_POISON_LVL5",
     "PoisonCloud",
     {"H_177_10", "H_424_10", "EV_68_10", "EV_69_10", "EV_415_10", "EV_459_10"}},
    {"RaidBossVoid5",
     "TXT_RAIDBOSS_VOID_LVL5",
     "Terror",
     {"H_520_10", "H_531_10", "H_541_10", "H_543_10", "EV_328_10", "EV_330_10"}},
};

// Text of the call that brings a group, without its time: spawn("start", 10) gives
// SpawnUnitsInternal("start", false, 10, 0, true). It must match the recorded call letter by
// letter.
std::string spawn(const std::string& group, int level) {
  return "SpawnUnitsInternal(\"" + group + "\", false, " + std::to_string(level) + ", 0, true)";
}

class RaidBossMember : public ::testing::TestWithParam<Member> {};

// Plays one battle from deployment to victory and checks each section of the trace as it goes. The
// order of the steps is fixed: Fight is refused until 5 s after the intro camera ends, and battle
// times count from the press.
TEST_P(RaidBossMember, PlaysItsOwnLineSpellSpoilsAndContestIndex) {
  const Member& m = GetParam();
  const int tier = tierOf(m);
  const TierLevels& lv = kTierLevels[tier];
  Raid r(m.level);

  // Deploy: clock, the five HUD controls off, then the tier's starting groups.
  r.b.deploy();
  std::vector<std::string> deploy = {
      at(0, R"(QueueVFX("PA_SpawnReinforcement"))"), at(0, "SetBattleTimeoutTime(300, 0)"),
      at(0, "EnableSelectionChange(false)"),         at(0, "SetMultipleUnitSelectionButtonEnabled(false)"),
      at(0, "SetAutoOrdersButtonEnabled(false)"),    at(0, "SetFightButtonEnabled(false)"),
      at(0, "SetStandGuardButtonEnabled(false)")};
  // Tier 1 starts with five titan groups and no boss, which arrives during the battle; higher
  // tiers place the boss at once. RaidBossIce3 gets start at 20, Boss at 50 and Titan at 30, while
  // in tier 2 titan2 is 0 and the list stops after Boss.
  if (tier == 1) {
    for (const char* t : {"Titan1", "Titan2", "Titan3", "Titan4", "Titan5"})
      deploy.push_back(at(0, spawn(t, lv.titan)));
    deploy.push_back(at(0, spawn("start", lv.army)));
  } else {
    deploy.push_back(at(0, spawn("start", lv.army)));
    deploy.push_back(at(0, spawn("Boss", lv.titan)));
    if (lv.titan2) deploy.push_back(at(0, spawn("Titan", lv.titan2)));
  }
  EXPECT_THAT(r.timed(0, 0), ElementsAreArray(deploy));

  // The intro line on the intro camera; tier 1 also frames the map's camera place.
  const std::size_t camera = r.b.mark();
  // The mark is taken before these 2 s, so a call made ahead of the camera report would show up in
  // the comparison and fail it.
  r.b.advance(2);
  r.b.cameraFinished("CAMERA_INTRO*");
  std::vector<std::string> intro = {
      at(0, std::string(R"(ShowDialogEternalInPosition("talkingheads/full/guard", ")") + m.textKey +
                R"(", "BOTTOM_LEFT"))")};
  if (tier == 1) intro.push_back(at(0, R"(FrameCamera("camera"))"));
  EXPECT_THAT(r.timed(camera, r.b.now()), ElementsAreArray(intro));

  r.b.advance(5);
  // Set by hand, since this test presses Fight itself. The mark comes before the press so that the
  // calls made at the press belong to the battle section.
  r.fightMark = r.b.mark();
  ASSERT_TRUE(r.b.fight());
  r.t0 = r.b.now();
  r.b.run();

  // Battle start: clock, victory rule suspended, the spoils in order; then the contest index once.
  std::vector<std::string> atStart;
  // at(0, "") is the bare time prefix, so this keeps the calls made at the very moment of the
  // battle start and leaves out the contest index at 0.3 s.
  for (const std::string& line : r.battleCalls())
    if (line.starts_with(at(0, ""))) atStart.push_back(line);
  std::vector<std::string> start = {at(0, "SetBattleTimeoutTime(180, 0)"), at(0, "SetWinnable(false)")};
  for (const std::string& s : m.spoils) start.push_back(at(0, "GiveDefenderSpoil(\"" + s + "\")"));
  EXPECT_THAT(atStart, ElementsAreArray(start));

  std::vector<std::string> contest, spells, spoils;
  // A set, because a stream repeats its spell and just the distinct pairs of name and level
  // matter, such as "Freeze 15" for RaidBossIce2.
  std::set<std::string> spellKinds;
  bool farTargets = false;
  for (const std::string& line : r.battleCalls()) {
    if (line.find("UseContestWaveMultiplier") != std::string::npos) contest.push_back(line);
    if (line.find("GiveDefenderSpoil") != std::string::npos) spoils.push_back(line);
    if (auto c = parseCast(line)) {
      spellKinds.insert(c->name + " " + std::to_string(c->level));
      // Targets from 16 up belong to spell stream 4. One such cast in the whole battle is enough
      // to set the flag.
      farTargets |= c->target >= 16;
    } else {
      // A cast that parseCast cannot read would drop out of the checks below, so it fails here.
      EXPECT_EQ(line.find("CastSpell"), std::string::npos) << line;
    }
  }
  EXPECT_THAT(contest, ElementsAreArray({at(0.3, "UseContestWaveMultiplier(" + std::to_string(tier) + ")")}));
  // The count covers the whole battle, so a spoil given later would fail here even though the list
  // at 0 s matched.
  EXPECT_EQ(spoils.size(), m.spoils.size());
  if (!m.spell) {
    EXPECT_THAT(spellKinds, IsEmpty());
  } else {
    std::set<std::string> expected = {std::string(m.spell) + " " + std::to_string(lv.army)};
    // This level's opening volley alternates between levels 10 and 5, so both pairs are expected.
    if (std::string(m.level) == "RaidBossFire1") expected.insert("Fireball 5");
    EXPECT_EQ(spellKinds, expected);
    EXPECT_EQ(farTargets, tier > 1) << "spell stream 4 strikes spell16 to spell19";
  }

  ASSERT_TRUE(r.b.outcome());
  EXPECT_EQ(r.b.outcome()->reason, "Win");
  EXPECT_THAT(r.battleCalls(), testing::ContainsInOrder(
                                   std::vector<std::string>{at(180, "Win()"), at(180, "= victory (Win)")}));
  EXPECT_EQ(r.b.scriptErrors(), 0);

  // No raid boss level has a preview of its own: the plinth inspector is asked for no group.
  sim::Trace preview;
  EXPECT_THAT(sim::preview(m.level, {}, &preview), IsEmpty());
  EXPECT_THAT(preview.lines(0), ::testing::Contains("> createStartingTroops(true) (no handler)"));
  std::vector<std::string> previewCalls = preview.calls(0);
  std::erase_if(previewCalls, bookkeeping);  // the library reads the castle level as it loads
  EXPECT_THAT(previewCalls, IsEmpty());
}

// GoogleTest accepts letters, digits and underscores in such names and needs them unique within a
// suite, which the level names fulfil.
std::string memberName(const ::testing::TestParamInfo<Member>& info) { return info.param.level; }

INSTANTIATE_TEST_SUITE_P(AllLevels, RaidBossMember, ::testing::ValuesIn(kMembers), memberName);

// Compares the sets in both directions: a registered level without a row fails, and so does a row
// whose level is not registered under this kind.
TEST(RaidBossRegistry, HoldsExactlyTheThirtyFiveLevels) {
  std::set<std::string> registered, expected;
  for (const LevelEntry& e : gameLevels().all())
    if (e.kind == "raid_boss") registered.insert(e.name);
  for (const Member& m : kMembers) expected.insert(m.level);
  EXPECT_EQ(registered, expected);
}

// Automatic play: the intro ends, Fight is pressed, defenders die one by one; every level runs its
// streams without a script error and ends as a victory by its own Win, 180 s after the battle start.
class RaidBossAutoPlay : public ::testing::TestWithParam<Member> {};

TEST_P(RaidBossAutoPlay, EndsAsAVictoryByWinAtOneHundredAndEightySeconds) {
  sim::BattleOptions o = options();
  o.autoPlay = true;
  sim::Battle b(GetParam().level, o);
  b.deploy();
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_EQ(b.outcome()->reason, "Win");
  // -1 means not found. Without a Fight entry the assertion below stops the test before a
  // difference is computed from the filler value.
  double fightAt = -1, endAt = -1;
  for (const sim::TraceEntry& e : b.trace().entries()) {
    if (e.text == "# Fight") fightAt = e.time;
    if (e.kind == sim::TraceEntry::Kind::Outcome) endAt = e.time;
  }
  ASSERT_GE(fightAt, 0);
  // Taken as a difference because the press comes some time after deployment: a Fight at 12 s must
  // end at 192 s. The tolerance absorbs floating-point rounding.
  EXPECT_NEAR(endAt - fightAt, 180, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, RaidBossAutoPlay, ::testing::ValuesIn(kMembers), memberName);

}  // namespace
}  // namespace bs::testing::raid_boss
