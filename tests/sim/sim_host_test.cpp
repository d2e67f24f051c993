// The simulated host's own behaviour: the battle map, units, dialogue and the host's timed work, the
// state scripts read back, and the trace's format.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "tests/sim/hook_level.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"

using namespace bs;
using namespace bs::testing;

namespace {

// ---- battle map -----------------------------------------------------------------------------------------

TEST(BattleMap, StarIsTheOnlySpecialCharacter) {
  struct Row {
    const char* pattern;
    const char* text;
    bool match;
  };
  // Some rows worked out: "ab*ba" needs four characters, two at each end, so "aba" is too short.
  // "*ab*ab*" uses up the only ab of "aab" on its first piece and has none left for the second.
  // "*aab" must let its star take the first a of "aaab", since the last piece has to end where the
  // text ends.
  const Row rows[] = {{"*", "", true},
                      {"*", "anything", true},
                      {"wave*", "wave1", true},
                      {"wave*", "wav", false},
                      {"*Titan*", "BossTitan2", true},
                      {"a*b*c", "aXbYc", true},
                      {"a*b", "ab_", false},
                      {"a?c", "abc", false},
                      {"a?c", "a?c", true},
                      {"[START]*", "[START]archers", true},
                      {"[START]*", "S", false},
                      {"def_1", "def_1", true},
                      {"def_1", "def_10", false},
                      {"", "", true},
                      {"", "x", false},
                      // The first and last pieces are anchored and may not share characters.
                      {"a*a", "a", false},
                      {"a*a", "aa", true},
                      {"ab*ba", "aba", false},
                      {"*ab*ab*", "abab", true},
                      {"*ab*ab*", "aab", false},
                      {"**", "x", true},
                      {"a**b", "ab", true},
                      {"*aab", "aaab", true},
                      // Long pieces that overlap themselves, found and just missed.
                      {"*aaaaaaaaaaaaaaaaaaab*", "aaaaaaaaaaaaaaaaaaaaaaaaab", true},
                      {"*aaaaaaaaaaaaaaaaaaab*", "aaaaaaaaaaaaaaaaaaaaaaaaaa", false},
                      {"x*abcabcabcabcabcabd*y", "xabcabcabcabcabcabcabcabdy", true},
                      {"x*abcabcabcabcabcabd*y", "xabcabcabcabcabcabcabcabcy", false}};
  for (const Row& r : rows)
    EXPECT_EQ(sim::matchPattern(r.pattern, r.text), r.match) << r.pattern << " ~ " << r.text;
}

// Backtracking to the last star: slow on long inputs, plainly right.
bool referenceMatch(std::string_view pattern, std::string_view text) {
  // Walks both strings with a single point to go back to. star is the index of the last star
  // passed, npos until there is one, and mark is the text position up to which that star has
  // swallowed characters. Earlier stars need no second try: the pieces before the last star were
  // matched as far left as possible, which leaves it the most text.
  std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      // The piece after the star failed, so the star takes one more character and the piece starts
      // again. For "*aab" on "aaab", b meets a at t = 2; p and t both return to 1, and then a, a,
      // b match through to the end.
      p = star + 1;
      t = ++mark;
    } else {
      // A mismatch before the first star cannot be repaired, because the first piece is anchored
      // at the start.
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The text is used up, so whatever is left of the pattern may only be stars, which can match
  // nothing.
  return p == pattern.size();
}

TEST(BattleMap, PatternsMatchAsBacktrackingDoes) {
  // Two letters, so pieces recur and overlap; long enough runs that both searches are taken.
  std::mt19937 rng(7);
  // Makes a word of 0 to maxLength characters, so empty texts and patterns occur too. The fixed
  // seed and the plain % give the same words with every standard library, which the distributions
  // of <random> do not promise.
  auto word = [&](std::size_t maxLength, bool stars) {
    std::string w(rng() % (maxLength + 1), 'a');
    for (char& c : w) c = "ab*"[rng() % (stars ? 3 : 2)];
    return w;
  };
  int matched = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = word(i % 2 ? 8 : 60, false);
    std::string pattern = word(i % 2 ? 8 : 40, true);
    // Half the patterns are made from the text, so many of them match; half of those with one letter
    // changed, so long pieces are just missed.
    if (i % 4 < 2 && !text.empty()) {
      // The text must not be empty here, as rng() % pattern.size() would divide by zero.
      pattern = text;
      for (std::size_t k = rng() % 4; k > 0; --k) pattern[rng() % pattern.size()] = '*';
      char& c = pattern[rng() % pattern.size()];
      if (i % 4 == 1 && c != '*') c = c == 'a' ? 'b' : 'a';
    }
    const bool expected = referenceMatch(pattern, text);
    matched += expected;
    ASSERT_EQ(sim::matchPattern(pattern, text), expected) << pattern << " ~ " << text;
  }
  // A floor on the matching pairs: if the generator came to produce hardly any, the comparison
  // would say little about patterns that match.
  EXPECT_GT(matched, 3000);
}

// A made-up group takes its name as its unit type and belongs to side 1. "Goblins" gives three
// ordinary units, while "reinforcementTitan" gives a single titan.
TEST(BattleMap, UndeclaredGroupsAreMadeUpOnFirstRequest) {
  const sim::GroupDecl troop = sim::synthesiseGroup("Goblins");
  EXPECT_EQ(troop.side, 1);
  ASSERT_EQ(troop.units.size(), 1u);
  EXPECT_EQ(troop.units[0].type, "Goblins");
  EXPECT_EQ(troop.units[0].count, 3);
  EXPECT_FALSE(troop.titan);
  const sim::GroupDecl titan = sim::synthesiseGroup("reinforcementTitan");
  EXPECT_TRUE(titan.titan);
  EXPECT_EQ(titan.units[0].count, 1);
  EXPECT_EQ(titan.units[0].type, "reinforcementTitan");
}

TEST(BattleMap, OnceAGroupUnlessRespawnedAndPatternsOverKnownGroups) {
  sim::BattleOptions o;
  o.host.groups = {{.name = "wave1", .units = {{"Orc", 2}, {"Shaman", 1}}},
                   {.name = "wave2", .side = 2, .units = {{"Orc", 1}}}};
  sim::Battle b = makeBattle(HookLevel::Script().on("onDeployStart",
                                                    [](HookLevel& l) {
                                                      // Three units the first time. The second call
                                                      // returns 0 because the group is already out, and
                                                      // the respawn in the third brings three new ones.
                                                      l.SpawnUnits("Goblins", 1);
                                                      l.SpawnUnits("Goblins", 1);
                                                      l.RespawnUnits("Goblins", 2);
                                                      // A pattern looks only at groups known so far.
                                                      // Goblins matches but has been spawned, so the
                                                      // result is 0.
                                                      l.SpawnUnits("Gob*", 1);
                                                      // wave1 holds three units and wave2 one, so the
                                                      // first call spawns 4 and the second 0.
                                                      l.SpawnUnits("wave*", 5);
                                                      l.SpawnUnits("wave*", 5);
                                                      // No known group matches, and a pattern does not
                                                      // make one up, so this gives 0. The exact name on
                                                      // the next line does create its group.
                                                      l.SpawnUnits("Big*", 5);
                                                      l.SpawnUnits("BigTitan", 9);
                                                    }),
                             o);
  b.deploy();
  EXPECT_THAT(b.trace().calls(), ContainsInOrder(Lines{
                                     "SpawnUnitsInternal(\"Goblins\", false, 1, 0, true) -> 3",
                                     "SpawnUnitsInternal(\"Goblins\", false, 1, 0, true) -> 0",
                                     "SpawnUnitsInternal(\"Goblins\", true, 2, -1, true) -> 3",
                                     "SpawnUnitsInternal(\"Gob*\", false, 1, 0, true) -> 0",
                                     "SpawnUnitsInternal(\"wave*\", false, 5, 0, true) -> 4",
                                     "SpawnUnitsInternal(\"wave*\", false, 5, 0, true) -> 0",
                                     "SpawnUnitsInternal(\"Big*\", false, 5, 0, true) -> 0",
                                     "SpawnUnitsInternal(\"BigTitan\", false, 9, 0, true) -> 1",
                                 }));
  // Ids count up in spawn order; a declared group's kinds come in their order.
  const sim::SimHost& h = b.host();
  auto rec = [&](std::uint32_t id) { return *b.host().unit(b.host().handle(id)); };
  // Three Goblins, three respawned, four from the waves and one titan. That makes ids 1-3, 4-6,
  // 7-9 for wave1, 10 for wave2 and 11 for BigTitan.
  EXPECT_EQ(h.unitCount(), 11u);
  EXPECT_EQ(rec(7).type, "Orc");
  EXPECT_EQ(rec(9).type, "Shaman");
  EXPECT_EQ(rec(10).spawnId, "wave2");
  EXPECT_EQ(rec(10).side, 2);
  EXPECT_TRUE(rec(11).titan);
}

// ---- units ------------------------------------------------------------------------------------------------

TEST(Units, ListsAreSnapshotsAndDeadHandlesStillRead) {
  std::vector<std::string> seen;
  sim::Battle b =
      makeBattle(HookLevel::Script()
                     .on("onDeployStart",
                         [](HookLevel& l) {
                           l.SpawnUnits("Enemy", 1);
                           l.SpawnUnits("Other", 1);
                         })
                     .on("onLevelStart",
                         [](HookLevel& l) {
                           // Emptying side 1 would otherwise meet the victory rule. The battle has
                           // to stay open so that the deaths are still reported and the last check
                           // finds no outcome.
                           l.SetWinnable(false);
                           // The loop takes units off the very side the list was asked for. It
                           // still visits all six, since the list does not follow the change.
                           UnitList all = l.GetUnits("*", "*", 1);
                           for (UnitHandle u : all) {
                             l.SwitchSide(u, 0);
                             l.print(u.side());  // at once
                           }
                           for (UnitHandle u : l.GetUnits("Enemy")) l.KillUnit(u);
                         })
                     .on("onUnitDestroyed", [&seen](HookLevel& l, const Value& v) {
                       // The handle belongs to a dead unit, yet its health, alive state and spawn
                       // id can be read. The number at the end counts the Enemy units still
                       // listed; 0 in all three reports shows that they come after the last kill,
                       // not between the kills.
                       const UnitHandle u = v.asUnit();
                       seen.push_back(numberString(u.health()) + " " + (u.alive() ? "alive " : "dead ") +
                                      u.spawnId() + " " + std::to_string(l.GetUnits("Enemy").size()));
                     }));
  b.deploy();
  b.fight();
  EXPECT_THAT(b.trace().calls(),
              ContainsInOrder(
                  Lines{"GetUnits(\"*\", \"*\", 1) -> [unit#7, unit#8, unit#9, unit#10, unit#11, unit#12]",
                        "SwitchSide(unit#7, 0)", "GetUnitSide(unit#7) -> 0",
                        "GetUnits(\"Enemy\") -> [unit#7, unit#8, unit#9]", "KillUnit(unit#9)"}));
  // Every death is reported after onLevelStart; by then none of the group is listed.
  EXPECT_EQ(seen, (std::vector<std::string>{"0 dead Enemy 0", "0 dead Enemy 0", "0 dead Enemy 0"}));
  // Six from the default army and the three Other units that changed sides. The Enemy units
  // changed sides too but are dead.
  EXPECT_EQ(b.attackers().size(), 6u + 3u);
  EXPECT_FALSE(b.outcome());
}

TEST(Units, TheArmyIsASettingOfTheMap) {
  sim::BattleOptions o;
  o.host.army = {{"Knight", 2}, {"Archer", 1}};
  sim::Battle b =
      makeBattle(HookLevel::Script().on("onDeployStart", [](HookLevel& l) { l.SpawnUnits("Enemy", 1); }), o);
  b.deploy();
  EXPECT_TRUE(b.attackers().empty()) << "the army is placed at Fight";
  b.fight();
  ASSERT_EQ(b.attackers().size(), 3u);
  EXPECT_EQ(b.attackers()[0].id(), "Knight");
  EXPECT_EQ(b.attackers()[2].id(), "Archer");
  EXPECT_EQ(b.attackers()[2].spawnId(), "PlayerArmy");
}

// ---- dialogue and the host's timed work
// ---------------------------------------------------------------------

struct TimedCase {
  const char* name;
  // Runs inside the onDeployStart handler and is called without a check, so each row has to give
  // one, even if it is an empty lambda: calling an empty std::function throws. play is tested
  // first and may be left as {}.
  std::function<void(HookLevel&)> deploy;
  std::function<void(sim::Battle&)> play;  // after deploy; the test then runs to 60 s
  bool autoPlay;
  Lines expected;  // timed lines, in order
  Lines absent;    // lines (without time) that must not appear
  friend void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }
};

class TimedHostWork : public ::testing::TestWithParam<TimedCase> {};

// Runs one row: deploy() sets off the row's own calls, play stands in for the player, and the
// clock then runs on. expected is matched against lines with their time, absent against lines
// without it.
TEST_P(TimedHostWork, EndsAtItsTimeAndReportsOnce) {
  const TimedCase& c = GetParam();
  auto script = HookLevel::Script()
                    .on("onDeployStart",
                        [&c](HookLevel& l) {
                          l.SetFightButtonEnabled(false);  // stay in deploy: nothing else happens
                          c.deploy(l);
                        })
                    .on("Tul_MessageBoxFinished", [](HookLevel& l, const Value& id) { l.print("box", id); });
  sim::BattleOptions o;
  o.autoPlay = c.autoPlay;
  sim::Battle b = makeBattle(script, o);
  b.deploy();
  if (c.play) c.play(b);
  // The latest line the table expects comes at 34 s, so 60 s leaves time for a stray event to show
  // up as well.
  b.runUntil(60);
  EXPECT_THAT(timedLines(b.trace()), ContainsInOrder(c.expected)) << b.trace().text();
  const Lines lines = b.trace().lines();
  for (const std::string& a : c.absent) EXPECT_THAT(lines, LacksLine(a));
}

INSTANTIATE_TEST_SUITE_P(
    SimHost, TimedHostWork,
    ::testing::Values(
        TimedCase{"TalkingHeadsQueueAndCloseByThemselves",
                  [](HookLevel& l) {
                    // A line shows for 4 s by default and the next one waits for it, so two lines
                    // shown together end at 4 s and 8 s.
                    l.ShowDialog("p", "TXT_1");
                    l.ShowDialogInPosition("p", "TXT_2", "TOP_LEFT");
                  },
                  {},
                  false,
                  {"4.000 > onTalkingHeadFinish(\"TXT_1\") (no handler)",
                   "8.000 > onTalkingHeadFinish(\"TXT_2\") (no handler)"},
                  {"> Tul_MessageBoxFinished(1)"}},
        TimedCase{"EternalLineStaysUntilHideDialog",
                  [](HookLevel& l) {
                    l.HideDialog();  // nothing showing: nothing happens
                    // The eternal line holds up the queue. HideDialog ends it at 30 s, TXT_NEXT
                    // gets its turn then and ends 4 s later, at 34 s.
                    l.ShowDialogEternal("p", "TXT_E");
                    l.ShowDialog("p", "TXT_NEXT");
                    l.AddTimer(30, l.HideDialog);
                  },
                  {},
                  false,
                  {"30.000 HideDialog()", "30.000 > onTalkingHeadFinish(\"TXT_E\") (no handler)",
                   "34.000 > onTalkingHeadFinish(\"TXT_NEXT\") (no handler)"},
                  {}},
        TimedCase{"DismissLineWaitsForThePlayer",
                  [](HookLevel& l) { l.ShowDialogDismissInPosition("p", "TXT_D", "BOTTOM_RIGHT"); },
                  [](sim::Battle& b) {
                    b.advance(20);
                    b.talkEnd();
                    b.talkEnd();  // nothing showing any more
                  },
                  false,
                  {"20.000 > onTalkingHeadFinish(\"TXT_D\") (no handler)"},
                  {}},
        TimedCase{"AutomaticPlayDismissesAfterThreeSeconds",
                  [](HookLevel& l) { l.ShowDialogDismiss("p", "TXT_D"); },
                  {},
                  true,
                  {"3.000 > onTalkingHeadFinish(\"TXT_D\") (no handler)"},
                  {}},
        TimedCase{"MessageBoxClosesByThePlayer",
                  [](HookLevel& l) {
                    // The callback runs long after this handler has returned. Capturing l by
                    // reference still works, because it refers to the level and not to something
                    // local to the handler.
                    l.ShowMessageBox("TITLE", "TEXT", l.fn("boxDone", [&l] { l.print("done"); }));
                  },
                  [](sim::Battle& b) {
                    b.advance(5);
                    b.boxClose();
                  },
                  false,
                  {"0.000 ScriptShowMessageBox(\"TITLE\", \"TEXT\")", "5.000 > Tul_MessageBoxFinished(1)",
                   "5.000 ScriptPrint(\"box 1\")"},
                  {}},
        TimedCase{"AutomaticPlayClosesBoxesAfterTwoSeconds",
                  [](HookLevel& l) {
                    l.ScriptShowMessageBox("A", "a");
                    // B opens while A is still showing, and each box has its own 2 s: A goes from
                    // 0 to 2, B from 1 to 3. Ids are given out from 1 in the order the boxes open.
                    l.AddTimer(1, l.ScriptShowMessageBox, "B", "b");
                  },
                  {},
                  true,
                  {"2.000 > Tul_MessageBoxFinished(1)", "3.000 > Tul_MessageBoxFinished(2)"},
                  {}},
        TimedCase{"CameraAnimationEndsUnderItsExactName",
                  [](HookLevel& l) { l.AddTimer(1, l.PlayCameraAnimation, "CAMERA_INTRO"); },
                  {},
                  false,
                  {"1.000 PlayCameraAnimation(\"CAMERA_INTRO\")",
                   "4.000 > onCameraAnimationFinish(\"CAMERA_INTRO\") (no handler)"},
                  {}},
        TimedCase{"IntroFlyByEndsThreeSecondsIntoDeployUnderAutomaticPlay",
                  [](HookLevel&) {},
                  {},
                  true,
                  {"3.000 > onCameraAnimationFinish(\"CAMERA_INTRO*\") (no handler)"},
                  {}},
        TimedCase{"MoviesEndWithTheirPath",
                  [](HookLevel& l) {
                    // Movies last 3 s: this one ends at 3 s, and the one the timer starts at 1 s
                    // ends at 4 s.
                    l.PlaySwfMovie("Media/UI/StorySetUp.swf");
                    l.AddTimer(1, l.PlayTutorialMovie, "Media/UI/Tut.swf");
                    l.PlayTutorialMovie("Media/UI/Closed.swf");
                    // A movie that is closed early reports no end, so the row lists its event
                    // under the absent lines.
                    l.CloseTutorialMovie("Media/UI/Closed.swf");
                  },
                  {},
                  false,
                  {"3.000 > onSwfMovieEnd(\"Media/UI/StorySetUp.swf\") (no handler)",
                   "4.000 > onSwfMovieEnd(\"Media/UI/Tut.swf\") (no handler)"},
                  {"> onSwfMovieEnd(\"Media/UI/Closed.swf\") (no handler)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Dialogue, LineLengthIsASetting) {
  sim::BattleOptions o;
  o.host.dialogueSeconds = 6.5;
  sim::Battle b =
      makeBattle(HookLevel::Script().on("onDeployStart", [](HookLevel& l) { l.ShowDialog("p", "T"); }), o);
  b.deploy();
  b.advance(10);
  EXPECT_THAT(timedLines(b.trace()),
              ContainsInOrder(Lines{"6.500 > onTalkingHeadFinish(\"T\") (no handler)"}));
}

// ---- state the scripts read back
// ---------------------------------------------------------------------------

TEST(ReadBack, GuideArrowsSpellCastsSpawnCountsGroupsAndEffectIds) {
  sim::BattleOptions o;
  o.host.groups = {{.name = "Skel", .units = {{"Skeleton", 2}}},
                   {.name = "Archers", .units = {{"Archer", 1}}}};
  sim::Battle b = makeBattle(HookLevel::Script()
                                 .on("onDeployStart",
                                     [](HookLevel& l) {
                                       l.ShowUIGuideArrow("FIGHT");
                                       l.GetUIGuideArrowVisible("FIGHT");
                                       l.HideUIGuideArrow("FIGHT");
                                       l.GetUIGuideArrowVisible("FIGHT");
                                       // Counts the units that can still be spawned: 2 + 1 = 3
                                       // now, 1 once Skel is out, 0 after the rest. The "*" spawn
                                       // returns 1, as Skel is left out of it.
                                       l.CountSpawnUnits("*");
                                       l.SpawnUnits("Skel", 1);
                                       l.GetUnitsWithSpawnId("Skel");
                                       l.CountSpawnUnits("*");
                                       l.SpawnUnits("*", 1);
                                       l.CountSpawnUnits("*");
                                       l.PlayVFX("fx", "loc1");
                                       l.PlayVFX("fx", "loc2");
                                     })
                                 .on("onSpellCast",
                                     [](HookLevel& l, const Value& spell, const Value& level) {
                                       l.GetSpellCast(spell.asText(), level.asNumber());
                                       // Only the exact level counts as cast: after Lightning 2,
                                       // level 2 reads true and level 3 reads false.
                                       l.GetSpellCast(spell.asText(), level.asNumber() + 1);
                                     }),
                             o);
  b.deploy();
  b.cast("Lightning", 2);
  EXPECT_THAT(b.trace().calls(), ContainsInOrder(Lines{
                                     "GetUIGuideArrowVisible(\"FIGHT\") -> true",
                                     "GetUIGuideArrowVisible(\"FIGHT\") -> false",
                                     "CountSpawnUnits(\"*\") -> 3",
                                     "GetUnitsWithSpawnId(\"Skel\") -> [unit#1, unit#2]",
                                     "CountSpawnUnits(\"*\") -> 1",
                                     "SpawnUnitsInternal(\"*\", false, 1, 0, true) -> 1",
                                     "CountSpawnUnits(\"*\") -> 0",
                                     "PlayVFX(\"fx\", \"loc1\") -> 1",
                                     "PlayVFX(\"fx\", \"loc2\") -> 2",
                                     "GetSpellCast(\"Lightning\", 2) -> true",
                                     "GetSpellCast(\"Lightning\", 3) -> false",
                                 }));
}

// ---- trace format ----------------------------------------------------------------------------------------

class Formats final : public Level {
 public:
  // unnamed and late serve as callbacks without being defined here, which is why the trace writes
  // unnamed as fn:anonymous while afterLine appears under its own name.
  Formats() {
    define("onDeployStart", &Formats::onDeployStart);
    define("afterLine", &Formats::afterLine);
  }
  void onDeployStart() {
    print("quote\" backslash\\ newline\n tab\t end");
    SetVictoryBarFill(0.25);
    // The trace writes 14 digits of this, 0.33333333333333, while the JSON arguments keep
    // 0.3333333333333333.
    AddVictoryBarMarker(1.0 / 3);
    SetDisplayTimer(120, 0);
    // No group matches the pattern, so the list is empty and its first() is written as nil.
    UnitList none = GetUnits("nobody*");
    FrameCamera(none.first());
    SpawnUnits("Enemy", 1);
    FrameCamera(GetUnits("Enemy").first());
    // The three lines queue up and end at 4, 8 and 12 s, each calling its function after the
    // onTalkingHeadFinish event. Win has to be last because it ends the battle.
    ShowDialog("p", "TXT_A", &Formats::afterLine);
    ShowDialog("p", "TXT_B", &Formats::unnamed);
    ShowDialog("p", "TXT_C", Win);
    ClearTargetCircles();
    StopVFX("fx", "loc");
    AddTimer(2.5, &Formats::late);
    // Only this handler is cut short. The dialogue and the timer set above stay in place and go on
    // to fire at 2.5, 4, 8 and 12 s.
    AddTimer(1, Function());  // a script error: the rest of the handler does not run
    print("not reached");
  }
  void afterLine() {}
  // Makes a second script error, this time in a callback at 8 s. TXT_C still ends at 12 s, so a
  // failed callback does not stop the queue.
  void unnamed() { AddTimer(nil, &Formats::late); }
  void late() {}
};

TEST(TraceFormat, LinesReadAsWritten) {
  sim::Battle b([] { return std::make_unique<Formats>(); });
  b.deploy();
  b.advance(20);
  const Lines lines = timedLines(b.trace());
  EXPECT_THAT(lines, ContainsInOrder(Lines{
                         "0.000 GetPlayerCastleLevel() -> 10",
                         "0.000 > QueueAssets() (no handler)",
                         "0.000 > onDeployStart()",
                         R"(0.000 ScriptPrint("quote\" backslash\\ newline\n tab\t end"))",
                         "0.000 SetVictoryBarFill(0.25)",
                         "0.000 AddVictoryBarMarker(0.33333333333333)",
                         "0.000 SetDisplayTimer(120, 0)",
                         R"(0.000 GetUnits("nobody*") -> [])",
                         "0.000 FrameCamera(nil)",
                         "0.000 FrameCamera(unit#1)",
                         R"(0.000 ShowDialog("p", "TXT_A", fn:afterLine))",
                         R"(0.000 ShowDialog("p", "TXT_B", fn:anonymous))",
                         R"(0.000 ShowDialog("p", "TXT_C", fn:Win))",
                         "0.000 ClearTargetCircles()",
                         R"(0.000 StopVFX("fx", "loc"))",
                         "0.000 ! error in onDeployStart: AddTimer requires a function to be passed",
                         "2.500 > Tul_Timer(2.5)",
                         R"(4.000 > onTalkingHeadFinish("TXT_A") (no handler))",
                         "4.000 > afterLine()",
                         R"(8.000 > onTalkingHeadFinish("TXT_B") (no handler))",
                         "8.000 > anonymous()",
                         "8.000 ! error in anonymous: AddTimer requires a number as the first parameter",
                         R"(12.000 > onTalkingHeadFinish("TXT_C") (no handler))",
                         "12.000 > Win()",
                         "12.000 Win()",
                         "12.000 = victory (Win)",
                     }))
      << b.trace().text();
  EXPECT_THAT(b.trace().lines(), LacksLine(R"(ScriptPrint("not reached"))"));
}

// The same battle as JSON Lines, streamed: each line a valid JSON object with the entry's parts and its
// text, whatever bytes the values hold (bytes that are not UTF-8 become U+FFFD).
TEST(TraceFormat, JsonLinesHoldTheEntriesParts) {
  std::ostringstream out;
  // Stream, sink and battle are declared in the order they depend on each other. The battle's
  // options point to the sink, which writes to the stream, so the battle has to be destroyed
  // first.
  sim::JsonLinesSink sink(out);
  sim::BattleOptions o;
  o.traceSink = &sink;
  sim::Battle b([] { return std::make_unique<Formats>(); }, o);
  b.deploy();
  // Neither byte is valid UTF-8 here: ff never occurs in it, and c3 needs a continuation byte but
  // is followed by a space. Each becomes its own U+FFFD. The space also ends the hex escape, which
  // would otherwise take in the b of "bytes".
  b.cameraFinished("bad \xff\xc3 bytes");
  b.skip();
  b.advance(20);
  EXPECT_TRUE(b.trace().entries().empty()) << "a streamed trace is not kept";
  // One from onDeployStart at 0 s and one from the unnamed callback at 8 s.
  EXPECT_EQ(b.scriptErrors(), 2);
  Lines lines;
  std::istringstream in(out.str());
  // Splitting at newlines works only if each entry takes one line, so the newline in the printed
  // text has to stay escaped. accept() checks the syntax and returns a bool instead of throwing.
  for (std::string l; std::getline(in, l);) {
    EXPECT_TRUE(nlohmann::json::accept(l)) << l;
    lines.push_back(l);
  }
  EXPECT_EQ(lines.size(), b.trace().size());
  // Whole lines are compared, so the order of the keys matters, with text last. The raw strings
  // need the delimiter j because the lines themselves contain a bracket followed by a quote.
  EXPECT_THAT(
      lines,
      ContainsInOrder(Lines{
          R"j({"time":0.0,"kind":"call","operation":"GetPlayerCastleLevel","arguments":[],"result":10,"text":"GetPlayerCastleLevel() -> 10"})j",
          R"j({"time":0.0,"kind":"event","handler":"onDeployStart","arguments":[],"text":"> onDeployStart()"})j",
          R"j({"time":0.0,"kind":"call","operation":"ScriptPrint","arguments":["quote\" backslash\\ newline\n tab\t end"],"text":"ScriptPrint(\"quote\\\" backslash\\\\ newline\\n tab\\t end\")"})j",
          R"j({"time":0.0,"kind":"call","operation":"AddVictoryBarMarker","arguments":[0.3333333333333333],"text":"AddVictoryBarMarker(0.33333333333333)"})j",
          R"j({"time":0.0,"kind":"call","operation":"SetDisplayTimer","arguments":[120,0],"text":"SetDisplayTimer(120, 0)"})j",
          R"j({"time":0.0,"kind":"call","operation":"GetUnits","arguments":["nobody*"],"result":[],"text":"GetUnits(\"nobody*\") -> []"})j",
          R"j({"time":0.0,"kind":"call","operation":"FrameCamera","arguments":[null],"text":"FrameCamera(nil)"})j",
          R"j({"time":0.0,"kind":"call","operation":"FrameCamera","arguments":[{"unit":1}],"text":"FrameCamera(unit#1)"})j",
          R"j({"time":0.0,"kind":"call","operation":"ShowDialog","arguments":["p","TXT_A",{"function":"afterLine"}],"text":"ShowDialog(\"p\", \"TXT_A\", fn:afterLine)"})j",
          R"j({"time":0.0,"kind":"error","handler":"onDeployStart","message":"AddTimer requires a function to be passed","text":"! error in onDeployStart: AddTimer requires a function to be passed"})j",
          R"j({"time":0.0,"kind":"event","handler":"onCameraAnimationFinish","arguments":["bad �� bytes"],"text":"> onCameraAnimationFinish(\"bad �� bytes\") (no handler)"})j",
          R"j({"time":0.0,"kind":"note","text":"# skip refused: the cutscene skip button is not shown"})j",
          R"j({"time":2.5,"kind":"event","handler":"Tul_Timer","arguments":[2.5],"text":"> Tul_Timer(2.5)"})j",
          R"j({"time":12.0,"kind":"outcome","outcome":"victory","reason":"Win","text":"= victory (Win)"})j",
      }));
}

}  // namespace
