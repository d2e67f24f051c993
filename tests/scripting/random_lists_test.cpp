// Randomised lists: shuffled cycles, the name rule, the slot arrays and every log line.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/scripting/probe_level.hpp"

using namespace bs;
using namespace bs::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {
std::vector<std::string> texts(const std::vector<Value>& values) {
  std::vector<std::string> out;
  for (const Value& v : values) out.push_back(v.str());
  return out;
}
}  // namespace

// Uses seeded shuffles, so it fixes which items a cycle holds and not their order. Nine draws from
// a three-item list make three whole cycles, none of which may repeat or miss an item.
TEST(RandomisedLists, EachItemIsHandedOutOncePerCycle) {
  for (std::uint64_t seed : {1u, 2u, 3u, 42u, 1700000000u}) {
    sim::BattleOptions o;
    o.seed = seed;
    ProbeBattle t(o);
    Probe& p = t.probe;
    std::vector<Value> drawn;
    p.on("onDeployStart", [&p, &drawn] {
      p.CreateRandomisedListOfThings("List_Spawns", "wave1", "wave2", "wave3");
      for (int i = 0; i < 9; ++i) drawn.push_back(p.GetRandomisedRandomThing("List_Spawns"));
    });
    t.battle.deploy();
    const std::vector<std::string> d = texts(drawn);
    for (std::size_t cycle = 0; cycle < 3; ++cycle)
      EXPECT_THAT(std::vector<std::string>(d.begin() + 3 * cycle, d.begin() + 3 * cycle + 3),
                  UnorderedElementsAre("wave1", "wave2", "wave3"))
          << "seed " << seed;
    EXPECT_THAT(t.log(), IsEmpty());
  }
}

TEST(RandomisedLists, TheShuffleTakesTheDrawnPositionFromTheRemainingItems) {
  ProbeBattle t;
  Probe& p = t.probe;
  std::vector<Value> drawn;
  p.on("onDeployStart", [&p, &drawn] {
    // First cycle: b (2 of a,b,c), c (2 of a,c), a. The new cycle is shuffled as the old one ends:
    // a, b, c, so it begins with the item that ended the old one.
    p.state().random().script({2, 2, 1, 1, 1, 1});
    // A shuffle of three items takes three numbers, the last with one item left to pick from, so
    // the six scripted numbers cover the two cycles drawn below.
    p.CreateRandomisedListOfThings("List_X", "a", "b", "c");
    for (int i = 0; i < 6; ++i) drawn.push_back(p.GetRandomisedRandomThing("List_X"));
  });
  t.battle.deploy();
  EXPECT_THAT(texts(drawn), ElementsAre("b", "c", "a", "a", "b", "c"));
}

// Covers a cycle cut short: b and c are still waiting after the first draw, but adding d discards
// that order, so a is handed out a second time.
TEST(RandomisedLists, AddingOrCreatingAgainStartsANewCycleOfAllItems) {
  ProbeBattle t;
  Probe& p = t.probe;
  std::vector<Value> drawn;
  p.on("onDeployStart", [&p, &drawn] {
    p.state().random().script({1, 1, 1});
    p.CreateRandomisedListOfThings("List_X", "a", "b", "c");
    drawn.push_back(p.GetRandomisedRandomThing("List_X"));  // a
    // These numbers pick the last of the remaining items: 4 of a,b,c,d is d, 3 of a,b,c is c, 2 of
    // a,b is b, and 1 leaves a.
    p.state().random().script({4, 3, 2, 1});
    p.AddToRandomisedListOfThings("List_X", "d");  // order d, c, b, a
    for (int i = 0; i < 4; ++i) drawn.push_back(p.GetRandomisedRandomThing("List_X"));
    p.state().random().script({1});
    // The name is known already, so the four old items give way to the single 7 and the size below
    // is 1, not 5.
    p.CreateRandomisedListOfThings("List_X", 7);  // emptied and refilled
    drawn.push_back(p.GetRandomisedRandomThing("List_X"));
    drawn.push_back(Value(p.GetSizeOfRandomisedList("List_X")));
  });
  t.battle.deploy();
  EXPECT_THAT(texts(drawn), ElementsAre("a", "d", "c", "b", "a", "7", "1"));
}

TEST(RandomisedLists, AFirstArgumentThatIsNotAListNameIsAnItemOfTheUnnamedList) {
  ProbeBattle t;
  Probe& p = t.probe;
  std::vector<Value> drawn;
  p.on("onDeployStart", [&p, &drawn] {
    // Stores two items, "ArmyList" and "a". The next call adds "ArmyList" and "b", and the
    // duplicate is kept, which gives the size 4.
    p.CreateRandomisedListOfThings("ArmyList", "a");
    p.AddToRandomisedListOfThings("ArmyList", "b");
    drawn.push_back(Value(p.GetSizeOfRandomisedList("")));
    for (int i = 0; i < 2; ++i) drawn.push_back(p.GetRandomisedRandomThing());
    // A text that is not a list name (a level passing its first item as if it were a name) reads the
    // unnamed list too.
    for (int i = 0; i < 2; ++i) drawn.push_back(p.GetRandomisedRandomThing("ArmyList"));
  });
  t.battle.deploy();
  const std::vector<std::string> d = texts(drawn);
  EXPECT_EQ(d[0], "4");
  // Two draws without an argument and two with "ArmyList" together make up one cycle of four, so
  // both forms advance the same list.
  EXPECT_THAT(std::vector<std::string>(d.begin() + 1, d.end()),
              UnorderedElementsAre("ArmyList", "ArmyList", "a", "b"));
  // The first element of a slot is the list's name, empty for the unnamed list. A slot therefore
  // holds one element more than GetSizeOfRandomisedList reports: five here against 4.
  const std::vector<Value>& slot1 = t.battle.state().library().randomThingList().at(0);
  EXPECT_THAT(texts(slot1), ElementsAre("", "ArmyList", "a", "ArmyList", "b"));
}

TEST(RandomisedLists, NamedListsCreatedFirstTakeSlotsTwoAndThreeAndTheUnnamedListSlotOne) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.CreateRandomisedListOfThings("List_A", "a1");
    p.CreateRandomisedListOfThings("List_B", "b1", "b2");
    p.CreateRandomisedListOfThings("loose", "u1");
    p.CreateRandomisedListOfThings("List_A", "a2");  // found again: same slot
    p.print(p.GetSizeOfRandomisedList("List_A"), p.GetSizeOfRandomisedList("List_B"),
            p.GetSizeOfRandomisedList(""));
  });
  t.battle.deploy();
  const Library& lib = t.battle.state().library();
  ASSERT_EQ(lib.randomThingList().size(), 3u);
  EXPECT_THAT(texts(lib.randomThingList()[0]), ElementsAre("", "loose", "u1"));
  EXPECT_THAT(texts(lib.randomThingList()[1]), ElementsAre("List_A", "a2"));
  EXPECT_THAT(texts(lib.randomThingList()[2]), ElementsAre("List_B", "b1", "b2"));
  // The count is 2 in all three slots though List_A holds one item and the others two, so it does
  // not follow the size. Nothing has been drawn yet.
  EXPECT_THAT(lib.randomThingSpawnCount(), ElementsAre(2, 2, 2));
  // The shuffled copy carries the name in front too, so a shuffle must leave the first element
  // where it is.
  EXPECT_EQ(lib.randomisedRandomThingList()[2].front(), Value("List_B"));
  EXPECT_THAT(t.log(), ElementsAre("1 2 2"));
}

// `run` is the body of onDeployStart and `log` the complete log expected from it. For a draw
// inside print(...), the library's message precedes the printed result, because the argument is
// evaluated before print runs.
struct DrawCase {
  const char* what;
  std::function<void(Probe&)> run;
  std::vector<std::string> log;
};

class RandomisedListLogs : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RandomisedListLogs, AreWrittenAsFixed) {
  ProbeBattle t;
  Probe& p = t.probe;
  const DrawCase& row = GetParam();
  p.on("onDeployStart", [&p, &row] { row.run(p); });
  t.battle.deploy();
  EXPECT_THAT(t.log(), ::testing::ElementsAreArray(row.log));
  // A draw with nothing to return logs a message and yields nil; it raises no script error, so the
  // handler goes on.
  EXPECT_THAT(t.errors(), IsEmpty());
}

// The message depends on the argument: none, a text that is no list name, a number, or a list name
// not yet created. Draws fall back to nil, sizes to 0. The `what` texts become test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    RandomisedLists, RandomisedListLogs,
    ::testing::Values(
        DrawCase{"NoUnnamedListWithoutArgument",
                 [](Probe& p) { p.print(p.GetRandomisedRandomThing()); },
                 {"GetRandomisedRandomThing -- no unnamed list created so nothing to return", "nil"}},
        DrawCase{"NoUnnamedListWithAText",
                 [](Probe& p) { p.print(p.GetRandomisedRandomThing("Spawns")); },
                 {"GetRandomisedRandomThing -- nothing to return from Spawns!", "nil"}},
        DrawCase{"NoUnnamedListWithANumber",
                 [](Probe& p) { p.print(p.GetRandomisedRandomThing(5)); },
                 {"GetRandomisedRandomThing -- nothing to return from unknown listName!", "nil"}},
        DrawCase{"UnknownListName",
                 [](Probe& p) { p.print(p.GetRandomisedRandomThing("List_Never")); },
                 {"GetRandomisedRandomThing -- unrecognised list name!", "nil"}},
        DrawCase{"UnknownListNameWhileOthersExist",
                 [](Probe& p) {
                   p.CreateRandomisedListOfThings("List_A", "a");
                   // Names are compared with their case: "List_a" does not find "List_A".
                   p.print(p.GetRandomisedRandomThing("List_a"));
                 },
                 {"GetRandomisedRandomThing -- unrecognised list name!", "nil"}},
        DrawCase{"ANamedListWithNoItemsAtEveryDraw",
                 [](Probe& p) {
                   // A list without items is still a known one, so the draw names it in the
                   // message instead of calling it unrecognised.
                   p.CreateRandomisedListOfThings("List_Empty");
                   p.print(p.GetRandomisedRandomThing("List_Empty"));
                   p.print(p.GetRandomisedRandomThing("List_Empty"));
                 },
                 {"GetRandomisedRandomThing -- nothing to return from List_Empty!", "nil",
                  "GetRandomisedRandomThing -- nothing to return from List_Empty!", "nil"}},
        DrawCase{"NamedListsDoNotMakeAnUnnamedList",
                 [](Probe& p) {
                   p.CreateRandomisedListOfThings("List_A", "a");
                   p.print(p.GetRandomisedRandomThing());
                 },
                 {"GetRandomisedRandomThing -- no unnamed list created so nothing to return", "nil"}},
        DrawCase{"SizeOfAnUnknownName",
                 [](Probe& p) {
                   p.CreateRandomisedListOfThings("List_A", "a");
                   p.print(p.GetSizeOfRandomisedList("List_None", "ignored", 3));
                 },
                 {"URECOGNISED RANDOM LIST \"List_None\"", "0"}},
        DrawCase{"SizeOfTheUnnamedListBeforeItExists",
                 [](Probe& p) { p.print(p.GetSizeOfRandomisedList("")); },
                 {"URECOGNISED RANDOM LIST \"\"", "0"}},
        DrawCase{"SizeWithExtraArgumentsIgnoresThem",
                 [](Probe& p) {
                   p.CreateRandomisedListOfThings("List_A", "a", "b");
                   // List_B does not exist, yet nothing about it is logged: the second argument is
                   // not looked up.
                   p.print(p.GetSizeOfRandomisedList("List_A", "List_B"));
                 },
                 {"2"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RandomisedLists, ListsBuiltWhileTheLevelLoadsExistBeforeQueueAssets) {
  class Loader final : public Level {
   public:
    Loader() {
      // Runs in the constructor, so the library must already be usable while the level object is
      // still being built.
      CreateRandomisedListOfThings("List_Lines", "TXT_1", "TXT_2");
      define("QueueAssets", [this] { print(GetSizeOfRandomisedList("List_Lines")); });
    }
  };
  sim::Battle b([] { return std::make_unique<Loader>(); });
  b.deploy();
  EXPECT_THAT(b.host().log(), ElementsAre("2"));
  EXPECT_THAT(b.trace().calls(), ElementsAre("GetPlayerCastleLevel() -> 10", "ScriptPrint(\"2\")"));
}
