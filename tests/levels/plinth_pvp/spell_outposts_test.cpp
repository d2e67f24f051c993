// The spell pick-up outposts: the victory held back until a count of defender deaths, the opening
// pick-ups, a pick-up 2 s after every cast rotating over the places, the guard's two lines, and in the
// wide maps the respawn loop from the first attacker in "trigger1" and the outright win.
#include "tests/levels/plinth_pvp/plinth_support.hpp"

namespace bs::testing::plinth {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Puts 30 defenders on the map under one known name. The longest test kills 16 of them, so the
// field is not emptied by the counted deaths and a victory must come from the script. The default
// castle level of 10 is what yields the pick-up level 8 in the table below.
sim::BattleOptions garrisoned(double castleLevel = 10) {
  sim::BattleOptions o;
  o.host.castleLevel = castleLevel;
  sim::GroupDecl g;
  g.name = "[START]garrison";
  g.side = 1;
  g.units = {{"Guard", 30}};
  o.host.groups = {g};
  return o;
}

std::string drop(const std::string& spell, int level, const std::string& place) {
  return "DropSpell(\"" + spell + "\", " + std::to_string(level) + ", \"" + place + "\")";
}
std::string guard(const char* op, const std::string& key) {
  return std::string(op) + "(\"talkingheads/full/guard\", \"" + key + "\")";
}

// The list is fetched again for every kill because the previous one has changed it. At least n
// garrison units must still be alive.
void kill(sim::Battle& b, int n) {
  for (int k = 0; k < n; ++k) b.kill(b.units("[START]garrison").front());
}

// The expected operations of four phases: deploy, Fight, the first attacker in trigger1, and the
// pick-ups that follow five casts.
struct SpellCase {
  const char* level;
  std::vector<std::string> deploy, fight, trigger, casts;
};

// Four of the rotations run over place1 to place4 or skip one place: B_Outpost8_wide leaves out
// Freeze at place3, so its fourth cast is already back at place1, while on the other three maps
// that is the fifth. It also drops at level 1 and does not read the castle level during deploy.
const std::vector<SpellCase> kSpell = {
    {"B_Outpost2_sml",
     {"SetWinnable(false)", "GetPlayerCastleLevel()"},
     {drop("PoisonCloud", 8, "place4"), drop("Lightning", 8, "place2"), respawn("spawn1")},
     {guard("ShowDialog", "TXT_OUTPOST2_2")},
     {drop("PoisonCloud", 8, "place1"), drop("Fireball", 8, "place2"), drop("Freeze", 8, "place3"),
      drop("Lightning", 8, "place4"), drop("PoisonCloud", 8, "place1")}},
    {"B_Outpost8_sml",
     {"SetWinnable(false)", "GetPlayerCastleLevel()"},
     {drop("PoisonCloud", 8, "place4"), drop("Lightning", 8, "place2"), respawn("spawn1")},
     {guard("ShowDialog", "TXT_OUTPOST2_2")},
     {drop("PoisonCloud", 8, "place1"), drop("Fireball", 8, "place2"), drop("Freeze", 8, "place3"),
      drop("Lightning", 8, "place4"), drop("PoisonCloud", 8, "place1")}},
    {"B_Outpost2_wide",
     {"GetPlayerCastleLevel()", "SetWinnable(false)"},
     {drop("Freeze19", 1, "place4"), drop("Lightning19", 1, "place2"), "ClearTargetCircles()",
      "AddTargetCircle(\"trigger1\")"},
     {"SpawnUnitsInternal(\"spawn1\", false, -1, 0, true)", guard("ShowDialog", "TXT_OUTPOST8_2")},
     {drop("PoisonCloud", 8, "place1"), drop("Fireball", 8, "place2"), drop("Freeze", 8, "place3"),
      drop("Lightning", 8, "place4"), drop("PoisonCloud", 8, "place1")}},
    {"B_Outpost8_wide",
     {"SetWinnable(false)"},
     {drop("Freeze19", 1, "place4"), drop("Lightning19", 1, "place2"), "ClearTargetCircles()",
      "AddTargetCircle(\"trigger1\")"},
     {"SpawnUnitsInternal(\"spawn1\", false, -1, 0, true)", guard("ShowDialog", "TXT_OUTPOST8_2")},
     {drop("PoisonCloud", 1, "place1"), drop("Fireball", 1, "place2"), drop("Lightning", 1, "place4"),
      drop("PoisonCloud", 1, "place1"), drop("Fireball", 1, "place2")}},
};

// rfind with position 0 can match at the very start alone, which makes it a plain test for the
// prefix.
std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

class SpellOutpost : public ::testing::TestWithParam<SpellCase> {};

TEST_P(SpellOutpost, OpensSpeaksAndLaysAPickUpTwoSecondsAfterEveryCast) {
  const SpellCase& c = GetParam();
  const bool wide = std::string(c.level).find("wide") != std::string::npos;
  sim::Battle b(c.level, garrisoned(10));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.deploy));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.fight));
  mark = b.mark();
  // Two camera events are sent but a single guard line is expected, so one of them must stay
  // silent.
  b.cameraFinished("CAMERA_INTRO*");
  b.cameraFinished("BATTLE_START");
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray({guard("ShowDialogDismiss", wide ? "TXT_OUTPOST8_1" : "TXT_OUTPOST2_1")}));

  mark = b.mark();
  // The trigger has to ignore a defender, answer the first attacker and then stay quiet for a
  // second one. The mark is not moved after the defender, as nothing was recorded.
  b.enter("trigger1", b.units("[START]garrison").front());
  EXPECT_THAT(ops(b, mark), IsEmpty());
  b.enter("trigger1", b.attackers().front());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.trigger));
  mark = b.mark();
  b.enter("trigger1", b.attackers().back());
  EXPECT_THAT(ops(b, mark), IsEmpty());

  mark = b.mark();
  // Five casts in the same instant. Each must keep its own 2 s delay and its own step in the
  // rotation: nothing has dropped at 1.9 s and all five pick-ups lie there at 2.1 s, in order.
  for (int k = 0; k < 5; ++k) b.cast("Fireball", 3);
  b.advance(1.9);
  EXPECT_THAT(only(ops(b, mark), "DropSpell("), IsEmpty());
  b.advance(0.2);
  EXPECT_THAT(only(ops(b, mark), "DropSpell("), ElementsAreArray(c.casts));
  EXPECT_EQ(only(ops(b, mark), "SetTutorial(\"Spellcast!\"").size(),
            std::string(c.level) == "B_Outpost8_wide" ? 5u : 0u);
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  // The preview requests spawn1 a second time after spawn2, and that request adds nothing. Level
  // -1 means no unit level was given.
  EXPECT_THAT(previewSpawnCalls(c.level),
              ElementsAreArray({"spawn1@-1", "spawn2@-1", "spawn1@-1 (nothing)"}));
}

INSTANTIATE_TEST_SUITE_P(Outposts, SpellOutpost, ::testing::ValuesIn(kSpell),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(SpellOutposts, ThePickUpLevelFollowsTheCastleLevel) {
  for (const auto& [castle, level] :
       std::vector<std::pair<double, int>>{{1, 1}, {3, 1}, {4, 2}, {8, 6}, {12, 10}, {13, 11}, {25, 11}}) {
    sim::Battle b("B_Outpost2_sml", garrisoned(castle));
    b.deploy();
    const std::size_t mark = b.mark();
    ASSERT_TRUE(b.fight());
    EXPECT_EQ(ops(b, mark).front(), drop("PoisonCloud", level, "place4")) << castle;
  }
}

TEST(SpellOutposts, SmallMapsRespawnAtOneThreeAndFiveAndRestoreTheVictoryAtSeven) {
  sim::Battle b("B_Outpost2_sml", garrisoned());
  b.deploy();
  ASSERT_TRUE(b.fight());
  std::vector<std::string> got;
  // Deaths are made one by one, with a fresh mark for each, and every operation is prefixed with
  // its count. The exact match thus also proves that deaths 2, 4, 6, 8 and 9 bring nothing.
  for (int k = 1; k <= 9; ++k) {
    const std::size_t mark = b.mark();
    kill(b, 1);
    for (const std::string& op : ops(b, mark)) got.push_back(std::to_string(k) + " " + op);
  }
  EXPECT_THAT(got, ElementsAreArray({"1 " + respawn("spawn2"), "3 " + respawn("spawn1"),
                                     "5 " + respawn("spawn2"), std::string("7 SetWinnable(true)")}));
}

TEST(SpellOutposts, WideMapsLoopTheirRespawnsAndWinAtTheirLastCount) {
  for (const auto& [level, winAt] :
       std::vector<std::pair<const char*, int>>{{"B_Outpost2_wide", 14}, {"B_Outpost8_wide", 16}}) {
    sim::Battle b(level, garrisoned());
    b.deploy();
    ASSERT_TRUE(b.fight());
    const std::size_t mark = b.mark();
    // The loop is timed from the first attacker's entry. Respawns come every 10 s and alternate
    // between spawn2 and spawn1; stopping at 45 s catches four of them before the next would be
    // due.
    const double entry = b.now();
    b.enter("trigger1", b.attackers().front());
    b.advance(45);
    EXPECT_THAT(ops(b, mark, true, entry),
                ContainsInOrder(std::vector<std::string>{"4 SetTutorial(\"\")", "10 " + respawn("spawn2"),
                                                         "20 " + respawn("spawn1"), "30 " + respawn("spawn2"),
                                                         "40 " + respawn("spawn1")}));
    // Eleven deaths here and one more make twelve, where victory is allowed. A further winAt - 13
    // leave the count one short of the win: for 14 that is 1 kill and a total of 13, for 16 it is
    // 3 kills and a total of 15.
    kill(b, 11);
    std::size_t at = b.mark();
    kill(b, 1);
    EXPECT_THAT(ops(b, at), ElementsAreArray({"SetWinnable(true)"})) << level;
    kill(b, winAt - 13);
    EXPECT_FALSE(b.outcome().has_value());
    at = b.mark();
    // The last counted death must win at once, with defenders of the garrison still standing.
    kill(b, 1);
    EXPECT_THAT(ops(b, at), ElementsAreArray({"Win()"})) << level;
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  }
}

}  // namespace
}  // namespace bs::testing::plinth
