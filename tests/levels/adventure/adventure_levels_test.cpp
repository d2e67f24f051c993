// The twelve adventure levels, played in one faction: deploy, intro, waves, thresholds, preview and the
// ways a battle ends. The faction tables are tested in adventure_factions_test.cpp.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "tests/levels/adventure/adventure_support.hpp"

namespace bs::testing::adventure {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// What releases a wave: a number of defender deaths, the first attacker to enter an area, or the
// time since Fight.
enum class By { Kills, Area, Clock };

// One wave as the tests expect it. The value of by decides which field counts as the release
// condition; released() turns the remaining fields into timed calls.
struct Wave {
  By by;
  // Counted over the whole battle and not since the previous wave: level 1 has 3 and 7, so the
  // second wave comes four deaths after the first.
  int kills = 0;         // Kills
  std::string area{};    // Area
  // A clock wave counts as released at Fight, so there this is its time since Fight. Level 8's
  // first wave warns at 3 s and spawns at 4 s, because a spawn follows its warning by one second.
  double warnAfter = 1;  // from the release; negative: no warning, spawned with the release
  std::vector<std::string> warnAt{};
  std::vector<std::string> spawns{};  // groups, in order; "Titan" at the titan's level
  std::vector<std::string> fireballsAt{};
};

// The expectations for one level, which most tests in this file are driven by. They restate what
// the script should do and are not read from it, so a changed script needs a matching change here.
struct Case {
  int number;
  // Level at which the starting group and the waves spawn; the titan has its own.
  int army;
  int titan;
  // Chooses the intro: the framed one takes the camera and lasts 14 s, the other lasts 10 s.
  bool framed;
  // Where the target circle is put at deploy; empty means that no circle is expected.
  std::string circle;
  // Number of defender deaths at which the level calls SetWinnable(true).
  int winnable;
  // Not the same as the number of waves. Level 5 previews four waves but releases two, and level
  // 10 previews 17 although it has 18 releases, the last being the titan alone.
  int previewWaves;
  std::vector<Wave> waves;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "level " << c.number; }

// Both ends are included: range("vfx", 1, 3, "wave1") gives vfx1wave1, vfx2wave1 and vfx3wave1.
std::vector<std::string> range(const std::string& prefix, int from, int to, const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n) + suffix);
  return out;
}

// An empty warning list turns into the negative warnAfter that means spawning at once. Level 1's
// wave1 therefore appears with the third death itself, while its second wave warns 1 s and spawns
// 2 s after the seventh.
Wave byKills(int kills, std::vector<std::string> warnAt, std::vector<std::string> spawns) {
  return {.by = By::Kills,
          .kills = kills,
          .warnAfter = warnAt.empty() ? -1.0 : 1.0,
          .warnAt = warnAt,
          .spawns = spawns};
}

// Builds waves one second apart, the last bringing the titan. clockTrain(18, 10) warns at vfx1 at
// 10 s and spawns wave1 at 11 s, and ends with vfx18 at 27 s and the titan at 28 s. From the
// second warning on, each falls at the same moment as the spawn of the wave before.
std::vector<Wave> clockTrain(int waves, double first) {
  std::vector<Wave> out;
  for (int k = 1; k <= waves; ++k)
    out.push_back({.by = By::Clock,
                   .warnAfter = first + k - 1,
                   .warnAt = {"vfx" + std::to_string(k)},
                   .spawns = {k == waves ? std::string("Titan") : "wave" + std::to_string(k)}});
  return out;
}

// The table is built on the first call, so registering the suites does not depend on the order in
// which globals are initialised. Keep the waves in the order of their numbers:
// LevelFunctionsKeepTheirNames derives the script's function names from the position in the list.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {1,
       10,
       30,
       false,
       "",
       11,
       2,
       {byKills(3, {}, {"wave1"}), byKills(7, {"vfx1", "vfx2", "vfx3"}, {"wave2", "Titan"})}},
      {2,
       12,
       40,
       false,
       "",
       13,
       2,
       {byKills(4, {}, {"wave1"}), byKills(8, {"vfx1", "vfx2"}, {"wave2", "Titan"})}},
      {3,
       14,
       30,
       true,
       "vfx1",
       15,
       2,
       {{.by = By::Area,
         .area = "trigger1",
         .warnAfter = 0.1,
         .warnAt = {"vfx1wave1", "vfx2wave1", "vfx3wave1"},
         .spawns = {"wave1"}},
        {.by = By::Area,
         .area = "trigger2",
         .warnAfter = 0.1,
         .warnAt = {"vfx1wave2", "vfx2wave2", "vfx3wave2", "vfx1", "vfx2", "vfx3"},
         .spawns = {"wave2", "Titan"}}}},
      {4,
       16,
       40,
       false,
       "",
       17,
       2,
       {byKills(5, {"vfx1", "vfx2"}, {"wave1"}),
        byKills(11, {"vfx2", "vfx4", "vfx5", "vfx6"}, {"wave2", "Titan"})}},
      {5, 18, 50, false, "", 19, 4, {byKills(5, {}, {"wave1"}), byKills(11, {}, {"wave2", "Titan"})}},
      {6,
       20,
       40,
       true,
       "vfx11",
       21,
       4,
       {{.by = By::Area,
         .area = "trigger1",
         .warnAfter = 3.5,
         .warnAt = {"vfx1", "vfx2"},
         .spawns = {"wave1"},
         .fireballsAt = {"fireball1", "fireball2"}},
        {.by = By::Area,
         .area = "trigger2",
         .warnAfter = 3.5,
         .warnAt = {"vfx3", "vfx4"},
         .spawns = {"wave2"},
         .fireballsAt = {"fireball3", "fireball4"}},
        {.by = By::Area,
         .area = "trigger3",
         .warnAfter = 3.5,
         .warnAt = {"vfx5", "vfx6"},
         .spawns = {"wave3"},
         .fireballsAt = {"fireball5", "fireball6"}},
        {.by = By::Area,
         .area = "trigger4",
         .warnAfter = 0.5,
         .warnAt = {"vfx7", "vfx8", "vfx9", "vfx10", "vfx11"},
         .spawns = {"wave4", "Titan"}}}},
      {7,
       22,
       50,
       false,
       "",
       23,
       2,
       {byKills(6, range("vfx", 1, 8), {"wave1"}), byKills(14, range("vfx", 1, 8), {"wave2", "Titan"})}},
      {8,
       24,
       60,
       false,
       "",
       25,
       5,
       {{.by = By::Clock, .warnAfter = 3, .warnAt = range("vfx", 1, 4), .spawns = {"wave1"}},
        {.by = By::Clock, .warnAfter = 6, .warnAt = range("vfx", 5, 7), .spawns = {"wave2"}},
        {.by = By::Clock, .warnAfter = 9, .warnAt = range("vfx", 8, 12), .spawns = {"wave3"}},
        {.by = By::Clock, .warnAfter = 12, .warnAt = range("vfx", 14, 18), .spawns = {"wave4"}},
        {.by = By::Clock, .warnAfter = 15, .warnAt = range("vfx", 19, 21), .spawns = {"wave5", "Titan"}}}},
      {9,
       25,
       60,
       true,
       "",
       25,
       2,
       {byKills(7, range("vfx", 1, 3, "wave1"), {"wave1"}),
        byKills(15, range("vfx", 1, 8, "wave2"), {"wave2", "Titan"})}},
      {10, 25, 60, false, "", 27, 17, clockTrain(18, 10)},
      {11,
       25,
       60,
       true,
       "",
       29,
       2,
       {byKills(8, range("vfx", 1, 8, "wave1"), {"wave1"}),
        byKills(17,
                {"vfx1wave2", "vfx2wave2", "vfx3wave2", "vfx4wave2", "vfx6wave2", "vfx7wave2", "vfx8wave2"},
                {"wave2", "Titan"})}},
      {12, 25, 60, false, "", 31, 19, clockTrain(20, 5)},
  };
  return all;
}

std::string nameOf(const Case& c) { return levelName("Elithen", c.number); }
std::string key(const Case& c, int line) {
  return "TXT_ELITHENADVENTURELEVEL" + std::to_string(c.number) + "_" + std::to_string(line);
}

// Level 1's second wave becomes a spawn of wave2 at level 10 followed by Titan at level 30.
std::vector<std::string> spawnsOf(const Case& c, const Wave& w) {
  std::vector<std::string> out;
  for (const std::string& g : w.spawns) out.push_back(spawn(g, g == "Titan" ? c.titan : c.army));
  return out;
}

// What a wave does once released at `t`: fireballs, warnings, spawns, each with its time.
struct Timed {
  // Seconds from the moment the test took as zero, not from the start of the battle.
  double time;
  int order;  // at one moment: what was queued earlier runs first
  std::string text;
};
// Appends one wave's calls to out, unsorted. Level 6's first area released at 41 s gives fireballs
// at 41.1, warnings at 44.5 and the spawn at 45.5. The order argument ranks this release against
// others whose calls fall at the same moment.
void released(const Case& c, const Wave& w, double t, int order, std::vector<Timed>& out) {
  for (const std::string& at : w.fireballsAt)
    out.push_back({t + 0.1, order, "CastSpell(\"Fireball\", 1, \"" + at + "\", 0)"});
  double spawnAt = t;
  // With a negative warnAfter this block is skipped and the units spawn at the release time
  // itself.
  if (w.warnAfter >= 0) {
    for (const std::string& at : w.warnAt) out.push_back({t + w.warnAfter, order, warning(at)});
    spawnAt = t + w.warnAfter + 1;
  }
  // Adding 1000 places a delayed spawn behind the warnings due at the same moment, as the order
  // values passed in stay far below that. At 11 s in level 10, vfx2's warning has order 1 and
  // wave1's spawn has 1000, so the warning comes first.
  for (const std::string& s : spawnsOf(c, w))
    out.push_back({spawnAt, order + (w.warnAfter >= 0 ? 1000 : 0), s});
}
std::vector<std::string> sorted(std::vector<Timed> events) {
  // The sort is stable because calls of one release share both time and order and have to stay in
  // the sequence in which they were added.
  std::stable_sort(events.begin(), events.end(), [](const Timed& a, const Timed& b) {
    return std::tie(a.time, a.order) < std::tie(b.time, b.order);
  });
  std::vector<std::string> out;
  for (const Timed& e : events) out.push_back(secondsText(e.time) + " " + e.text);
  return out;
}

// Filter for the wave tests, so that dialog, HUD and spoil calls in the same stretch of trace do
// not disturb the comparison.
const std::vector<std::string> kWaveOps = {"PlayVFX", "SpawnUnitsInternal", "SetWinnable", "CastSpell"};

class AdventureLevel : public ::testing::TestWithParam<Case> {};

// Compares all calls since the battle was made, so a second starting group or an early wave would
// fail here.
TEST_P(AdventureLevel, DeployLocksTheHudSuspendsVictoryAndFieldsTheStartingGroupOnce) {
  const Case& c = GetParam();
  sim::Battle b(nameOf(c));
  b.deploy();
  std::vector<std::string> expected = {"QueueVFX(\"PA_SpawnReinforcement\")",
                                       "EnableSelectionChange(false)",
                                       "SetMultipleUnitSelectionButtonEnabled(false)",
                                       "SetAutoOrdersButtonEnabled(false)",
                                       "SetFightButtonEnabled(false)",
                                       "SetStandGuardButtonEnabled(false)",
                                       "SetWinnable(false)",
                                       spawn("start", c.army)};
  if (!c.circle.empty()) expected.push_back("AddTargetCircleWithArrow(\"" + c.circle + "\")");
  EXPECT_THAT(ops(b, 0), ElementsAreArray(expected));
  // The deploy has just disabled the Fight button, so pressing it must be refused.
  EXPECT_FALSE(b.fight());
}

TEST_P(AdventureLevel, IntroPlaysBothLinesAndUnlocksTheHudOnlyAtItsEnd) {
  const Case& c = GetParam();
  sim::Battle b(nameOf(c));
  b.deploy();
  const std::size_t mark = b.mark();
  b.cameraFinished("BATTLE_START");  // not the intro camera: nothing happens
  b.advance(1);
  EXPECT_THAT(ops(b, mark), IsEmpty());

  // Expected times count from the end of the intro camera, so the second spent on the wrong camera
  // above does not shift them.
  const double zero = b.now();
  b.cameraFinished("CAMERA_INTRO*");
  const std::vector<std::string> unlock = {
      "EnableSelectionChange(true)", "SetMultipleUnitSelectionButtonEnabled(true)",
      "SetAutoOrdersButtonEnabled(true)", "SetFightButtonEnabled(true)", "SetStandGuardButtonEnabled(true)"};
  std::vector<std::string> expected;
  auto at = [&](double t, const std::string& op) { expected.push_back(secondsText(t) + " " + op); };
  double end;
  // The framed intro shows each line for 5 s and returns the camera between them; the plain one
  // shows each for 4 s with a second's gap. In both, the HUD is unlocked one second after the last
  // line is hidden.
  if (c.framed) {
    at(1, "FrameCamera(\"camera\")");
    at(1, "EnableCameraControl(false)");
    at(1.5, line(key(c, 1)));
    at(6.5, "HideDialog()");
    at(7, "ReturnCamera()");
    at(8, line(key(c, 2)));
    at(13, "HideDialog()");
    for (const std::string& op : unlock) at(14, op);
    at(14, "EnableCameraControl(true)");
    end = 14;
  } else {
    at(0, line(key(c, 1)));
    at(4, "HideDialog()");
    at(5, line(key(c, 2)));
    at(9, "HideDialog()");
    for (const std::string& op : unlock) at(10, op);
    end = 10;
  }
  // Fight is tried a hundredth of a second before the end and again at it, which fixes the unlock
  // to that moment.
  b.runUntil(zero + end - 0.01);
  EXPECT_FALSE(b.fight());
  b.runUntil(zero + end);
  // Read before Fight is pressed; the level start's own calls would otherwise be in the list.
  EXPECT_THAT(timedOps(b, mark, zero), ElementsAreArray(expected));
  EXPECT_TRUE(b.fight());
}

// Released by kills: each kill 5 s after the one before, so every release has played out before the next.
// Waves released otherwise are brought in first, and then kills release nothing but the victory rule.
TEST_P(AdventureLevel, KillsReleaseTheirWavesAndTheVictoryRuleEachOnceAtTheirCounts) {
  const Case& c = GetParam();
  sim::Battle b(nameOf(c), onMap(12));
  toFight(b, kToFight);
  for (const Wave& w : c.waves)
    if (w.by == By::Area) b.enter(w.area, b.attackers().front());
  // Long enough for the slowest clock wave, level 10's titan at 28 s. The mark is taken
  // afterwards, so those spawns are not part of what is compared.
  b.advance(30);

  const std::size_t mark = b.mark();
  const double zero = b.now();
  std::vector<Timed> expected;
  // Goes one death past the winnable count, to show that reaching it does not set the rule off
  // again.
  for (int kill = 1; kill <= c.winnable + 1; ++kill) {
    b.runUntil(zero + 5 * kill);
    // front() on an empty list is undefined, so running out of defenders has to stop the test.
    ASSERT_FALSE(b.defenders().empty());
    b.kill(b.defenders().front());
    for (const Wave& w : c.waves)
      if (w.by == By::Kills && w.kills == kill) released(c, w, 5 * kill, kill, expected);
    if (kill == c.winnable) expected.push_back({5.0 * kill, 5000, "SetWinnable(true)"});
  }
  b.advance(5);
  EXPECT_THAT(timedOps(b, mark, zero, kWaveOps), ElementsAreArray(sorted(expected)));
  // The battle is winnable by now but defenders are still standing, so it must not be decided yet.
  EXPECT_FALSE(b.outcome().has_value());
}

// Without kills or area entries only the clock brings waves (none at the other levels).
TEST_P(AdventureLevel, ClockWavesComeAtTheirTimesWhateverThePlayerDoes) {
  const Case& c = GetParam();
  sim::Battle b(nameOf(c));
  toFight(b, kToFight);
  const double zero = b.now();
  const std::size_t mark = b.mark();
  b.advance(30);
  std::vector<Timed> expected;
  // The wave index serves as the order, so that waves falling together keep the order of the
  // table.
  for (std::size_t k = 0; k < c.waves.size(); ++k)
    if (c.waves[k].by == By::Clock) released(c, c.waves[k], 0, static_cast<int>(k), expected);
  EXPECT_THAT(timedOps(b, mark, zero, kWaveOps), ElementsAreArray(sorted(expected)));
}

// Areas entered last to first, a defender first each time: the defender leaves the area armed, the
// first attacker releases its wave, a second attacker nothing.
class AdventureAreaLevel : public AdventureLevel {};

TEST_P(AdventureAreaLevel, AreasReleaseTheirWavesForTheFirstAttackerOnly) {
  const Case& c = GetParam();
  sim::Battle b(nameOf(c));
  toFight(b, kToFight);
  const double zero = b.now();
  const std::size_t mark = b.mark();
  std::vector<Timed> expected;
  double t = 0;
  for (auto w = c.waves.rbegin(); w != c.waves.rend(); ++w) {
    if (w->by != By::Area) continue;
    // Ten seconds between areas let one wave finish before the next is released; the longest takes
    // 4.5 s.
    t += 10;
    b.runUntil(zero + t);
    b.enter(w->area, b.defenders().front());
    b.advance(1);
    b.enter(w->area, b.attackers()[0]);
    b.enter(w->area, b.attackers()[1]);
    // The release time is one second after the defender's entry. Had the defender set the area
    // off, the calls would stand a second too early and fail the comparison.
    released(c, *w, t + 1, static_cast<int>(t), expected);
  }
  b.advance(10);
  EXPECT_THAT(timedOps(b, mark, zero, kWaveOps), ElementsAreArray(sorted(expected)));
}

// An attacker that stands in the first area before the areas are armed releases that wave as Fight
// arms them; the area is disarmed by it, and the other areas wait for their own first attacker.
TEST_P(AdventureAreaLevel, AttackerAlreadyInsideReleasesItsWaveWhenTheAreasAreArmed) {
  const Case& c = GetParam();
  const Wave& first = c.waves.front();
  sim::BattleOptions o;
  // A starting unit of the attacking side gives the test somebody to place in the area before
  // Fight.
  o.host.groups = {group({.name = "[START]scouts", .units = 1, .side = 0, .type = "Scout"})};
  sim::Battle b(nameOf(c), o);
  b.deploy();
  b.enter(first.area, b.units("[START]scouts").front());
  b.cameraFinished("CAMERA_INTRO*");
  // The length of the framed intro, which both area levels have.
  b.advance(14);
  // Taken before Fight because the areas are armed by it and the waiting scout sets off the
  // release at once. Level 3 then warns at 0.1 s and spawns at 1.1 s.
  const double zero = b.now();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();  // the spoils and trigger registrations have run
  b.advance(10);
  b.enter(first.area, b.attackers().back());  // already disarmed: nothing more
  b.advance(10);
  std::vector<Timed> expected;
  released(c, first, 0, 0, expected);
  EXPECT_THAT(timedOps(b, mark, zero, kWaveOps), ElementsAreArray(sorted(expected)));
}

// The level functions stand in the script state under their own names, and no others of their kind.
TEST_P(AdventureLevel, LevelFunctionsKeepTheirNames) {
  const Case& c = GetParam();
  sim::Battle b(nameOf(c));
  std::vector<std::string> expected = {"talkingHead2", "removeText", "revealUI"};
  if (c.framed) expected.insert(expected.end(), {"talkingHead1", "framecamera"});
  for (std::size_t k = 1; k <= c.waves.size(); ++k) {
    const Wave& w = c.waves[k - 1];
    const std::string n = std::to_string(k);
    // A wave without a warning needs no delayed functions, so for level 1 neither a warning
    // function nor spawnwave1 is expected.
    if (w.warnAfter >= 0) {
      // Levels 1 and 2 warn only their second wave, through a function without a number.
      expected.push_back(c.number <= 2 ? "spawnVfx" : "spawnVfx" + n);
      expected.push_back("spawnwave" + n);
    }
    if (w.by == By::Area) expected.push_back("trigger" + n + "enter_onTriggerEnter");
    if (!w.fireballsAt.empty()) expected.push_back("fireball" + n);
  }
  std::vector<std::string> defined;
  std::vector<std::string> candidates = {"talkingHead1", "talkingHead2", "removeText",
                                         "revealUI",     "framecamera",  "spawnVfx"};
  // One number beyond the twenty waves of level 12, so that a function for a wave too many would
  // be noticed there as well.
  for (int k = 1; k <= 21; ++k) {
    const std::string n = std::to_string(k);
    candidates.insert(candidates.end(), {"spawnVfx" + n, "spawnwave" + n,
                                         "trigger" + n + "enter_onTriggerEnter", "fireball" + n});
  }
  for (const std::string& name : candidates)
    if (b.state().defines(name)) defined.push_back(name);
  // The expected names are gathered wave by wave and the defined ones by candidate, so the
  // comparison ignores order.
  EXPECT_THAT(defined, ::testing::UnorderedElementsAreArray(expected));
}

TEST_P(AdventureLevel, PreviewShowsTheStartingGroupItsWavesAndTheTitan) {
  const Case& c = GetParam();
  std::vector<std::string> expected = {"start@" + std::to_string(c.army)};
  for (int k = 1; k <= c.previewWaves; ++k)
    expected.push_back("wave" + std::to_string(k) + "@" + std::to_string(c.army));
  expected.push_back("Titan@" + std::to_string(c.titan));
  std::vector<std::string> got;
  // The preview needs no battle. A request flagged as a respawn gets a suffix that no expectation
  // has, so it fails; secondsText is used here just to print the level as a plain number.
  for (const sim::SpawnRequest& r : sim::preview(nameOf(c), {}))
    got.push_back(r.spawnId + "@" + secondsText(r.level) + (r.respawn ? " again" : ""));
  EXPECT_THAT(got, ElementsAreArray(expected));
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return "Level" + std::to_string(info.param.number);
}

// Picks levels 3 and 6. On the others the area tests would have no area to enter.
std::vector<Case> areaCases() {
  std::vector<Case> out;
  for (const Case& c : cases())
    if (std::any_of(c.waves.begin(), c.waves.end(), [](const Wave& w) { return w.by == By::Area; }))
      out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Elithen, AdventureLevel, ::testing::ValuesIn(cases()), caseName);
// TEST_P cases belong to the fixture they name, so these two levels do not repeat the
// AdventureLevel tests here.
INSTANTIATE_TEST_SUITE_P(Elithen, AdventureAreaLevel, ::testing::ValuesIn(areaCases()), caseName);

// ---- how a battle ends ----------------------------------------------------------------------------

TEST(AdventureBattle, WinnableBattleIsWonWhenTheLastDefenderFalls) {
  sim::Battle b("AdventureElithen1", onMap(12));
  toFight(b, kToFight);
  for (int kill = 1; kill <= 11; ++kill) {
    b.kill(b.defenders().front());
    // Three seconds let a released wave arrive, since its spawn comes at most 2 s after the death.
    b.advance(3);
  }
  ASSERT_FALSE(b.outcome().has_value());
  while (b.defenders().size() > 1) b.kill(b.defenders().front());
  ASSERT_FALSE(b.outcome().has_value());
  const std::size_t mark = b.mark();
  b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_THAT(b.trace().lines(mark), ::testing::Contains("= victory (rule)"));
}

// Level 12's count met by the starting group alone, before any wave is due: won at once.
TEST(AdventureBattle, CountMetWithNoDefenderLeftWinsAtOnceThoughWavesAreDue) {
  sim::BattleOptions o;
  // Exactly the 31 deaths that level 12 asks for. Its first wave is due 6 s after Fight, so nobody
  // else is on the field yet.
  o.host.groups = {group({.name = "start", .units = 31, .type = "Guard"})};
  sim::Battle b("AdventureElithen12", o);
  toFight(b, kToFight);
  const double fight = b.now();
  b.advance(1);
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // The clock has not moved since the kills began, so the victory did not wait for another step.
  EXPECT_EQ(b.now(), fight + 1);
}

TEST(AdventureBattle, UndecidedBattleIsLost300SecondsAfterFightEvenWhenWinnable) {
  sim::Battle b("AdventureElithen1", onMap(12));
  toFight(b, kToFight);
  const double fight = b.now();
  // Meets the winnable count at once; the waves this releases are left alive so that the victory
  // rule cannot be satisfied.
  for (int kill = 1; kill <= 11; ++kill) b.kill(b.defenders().front());
  b.runUntil(fight + 299.9);
  ASSERT_FALSE(b.outcome().has_value());
  const std::size_t mark = b.mark();
  b.run();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
  // The limit runs from Fight, and neither the kills nor the winnable state extends it.
  EXPECT_EQ(b.now(), fight + 300);
  EXPECT_THAT(b.trace().lines(mark), ::testing::Contains("= defeat (Lose)"));
}

// Attackers' deaths and those of a third party's group move no count: the third and seventh
// defender deaths still release level 1's waves.
TEST(AdventureBattle, OnlyDefenderDeathsCount) {
  sim::BattleOptions o;
  o.host.groups = {group({.name = "start", .units = 12, .type = "Guard"}),
                   group({.name = "wave1", .side = 2, .type = "Captive"})};
  sim::Battle b("AdventureElithen1", o);
  toFight(b, kToFight);
  // Two attackers die first. If they counted, the first defender's death would make three and
  // bring wave1 before the mark, and the check after the third would find nothing.
  b.kill(b.attackers().front());
  b.kill(b.attackers().front());
  b.kill(b.defenders().front());
  b.kill(b.defenders().front());
  std::size_t mark = b.mark();
  b.kill(b.defenders().front());
  EXPECT_THAT(ops(b, mark), ElementsAreArray({spawn("wave1", 10)}));
  // These deaths fall between the third and the seventh defender's. Were they counted, the second
  // wave would be released too early and its calls would miss the later mark.
  for (UnitHandle u : b.units("wave1")) b.kill(u);
  b.kill(b.defenders().front());
  b.kill(b.defenders().front());
  b.kill(b.defenders().front());
  mark = b.mark();
  b.kill(b.defenders().front());  // the seventh defender
  b.advance(3);
  EXPECT_THAT(ops(b, mark), ElementsAreArray({warning("vfx1"), warning("vfx2"), warning("vfx3"),
                                              spawn("wave2", 10), spawn("Titan", 30)}));
}

// Level 11: the 17th death within 2 s of the 8th queues wave 2 while wave 1 is still pending; both come.
TEST(AdventureBattle, ReleaseWhileAnEarlierWaveIsPendingBringsBothWaves) {
  sim::BattleOptions o = onMap(12);
  // Seventeen deaths are needed before wave1 arrives, which the usual twelve starting defenders
  // could not supply.
  o.host.groups[0].units = {{"Guard", 20}};
  sim::Battle b("AdventureElithen11", o);
  toFight(b, kToFight);
  const double zero = b.now();
  const std::size_t mark = b.mark();
  for (int kill = 1; kill <= 8; ++kill) b.kill(b.defenders().front());
  b.advance(0.5);
  for (int kill = 9; kill <= 17; ++kill) b.kill(b.defenders().front());
  b.advance(5);
  // The eighth death at 0 s spawns wave1 at 2 s, and the seventeenth at 0.5 s spawns wave2 and the
  // titan at 2.5 s. The later release neither replaces nor delays the pending one.
  EXPECT_THAT(timedOps(b, mark, zero, {"SpawnUnitsInternal"}),
              ElementsAreArray(
                  {"2 " + spawn("wave1", 25), "2.5 " + spawn("wave2", 25), "2.5 " + spawn("Titan", 60)}));
}

}  // namespace
}  // namespace bs::testing::adventure
