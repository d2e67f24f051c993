// Sequence-break play: what the survey finds a level using, and the scenarios made from it.
#include "sim/random_play.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "sim/scenario.hpp"
#include "tests/sim/example_level.hpp"
#include "tests/sim/hook_level.hpp"

using namespace bs;
using namespace bs::sim;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// The registry is a function-local static, so its factory outlives the tests that use it. The
// result of find is used unchecked, which relies on the name being registered.
const LevelFactory& outpost() { return bs::testing::exampleLevels().find(bs::testing::kExampleLevel)->make; }

TEST(RandomPlay, TheSurveyFindsTheLevelsGroupsAndAreas) {
  const LevelSurvey s = survey(outpost());
  std::vector<std::string> groups;
  for (const LevelSurvey::Group& g : s.groups) groups.push_back(g.name);
  EXPECT_THAT(groups, Contains("guards"));
  // The level spawns this group in its gate handler, after an attacker has entered, so the survey
  // has to get further than the opening spawns to see it.
  EXPECT_THAT(groups, Contains("reserve"));
  EXPECT_THAT(s.areas, Contains("gate"));
  EXPECT_GT(s.units, 0u);
  EXPECT_FALSE(s.orders.empty());
}

TEST(RandomPlay, ASeedAlwaysMakesTheSameValidScenario) {
  const LevelSurvey s = survey(outpost());
  // Gathered over all the seeds, because a single scenario either has automatic play or does not.
  bool onTop = false, instead = false, placedInArea = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const std::string text = randomScenario(s, seed);
    EXPECT_EQ(text, randomScenario(s, seed));
    // Neighbouring seeds must differ, so the last round also makes the scenario for seed 41.
    EXPECT_NE(text, randomScenario(s, seed + 1));
    const Scenario sc = parseScenario(text, "random.scn");  // throws on a bad line
    // The seed has to survive being written to the text and read back, or a replay would roll
    // other numbers.
    EXPECT_EQ(sc.options.seed, seed);
    EXPECT_GE(sc.actions.size(), 20u);
    (sc.options.autoPlay ? onTop : instead) = true;
    placedInArea = placedInArea || text.find(" in gate\n") != std::string::npos;
  }
  // Passes once each kind has turned up at least once; the split itself is not measured.
  EXPECT_TRUE(onTop && instead) << "half the seeds play on top of automatic play, half instead";
  EXPECT_TRUE(placedInArea);
}

// Orders go to attack, to stand ground and, where the level has areas, into them.
TEST(RandomPlay, OrdersCoverEveryOrderType) {
  // Sets no trigger callbacks, so the survey has no area to offer as a target.
  const LevelFactory noAreas =
      bs::testing::HookLevel::Script{}
          .on("onDeployStart", [](bs::testing::HookLevel& l) { l.SpawnUnits("wave1", 1); })
          .factory();
  const struct {
    const char* level;
    LevelFactory make;
    std::vector<std::string> types;
  } cases[] = {{"outpost", outpost(), {"attack", "STAND_GROUND", "gate"}},
               {"no areas", noAreas, {"attack", "STAND_GROUND"}}};
  for (const auto& c : cases) {
    const LevelSurvey s = survey(c.make);
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
      for (const ScenarioAction& a : parseScenario(randomScenario(s, seed), "random.scn").actions)
        if (a.verb == ScenarioAction::Verb::Order) seen.insert(a.word);
    // Compares whole sets, so an order type outside the list fails the case just as a missing one
    // does.
    EXPECT_EQ(seen, std::set<std::string>(c.types.begin(), c.types.end())) << c.level;
  }
}

// Names with blanks, quotes and backslashes are written so the scenario reads them back whole.
TEST(RandomPlay, NamesWithBlanksAndQuotesStayWhole) {
  const LevelFactory odd = bs::testing::HookLevel::Script{}
                               .on("onDeployStart",
                                   [](bs::testing::HookLevel& l) {
                                     l.SpawnUnits("wave \"one\" here", 1);
                                     // Outside quotes, the # would start a comment and cut the
                                     // name short.
                                     l.SetTriggerCallbacks("trap # \\ x", l.fn("sprung", [] {}), nullptr);
                                   })
                               .factory();
  const LevelSurvey s = survey(odd);
  // The survey keeps the name raw; the quoting is added when the scenario is written.
  EXPECT_THAT(s.areas, Contains("trap # \\ x"));
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const std::string text = randomScenario(s, seed);
    EXPECT_NO_THROW(parseScenario(text, "random.scn")) << text;
  }
}

// The random runs step the clock a second at a time; a replay of their scenario runs straight through.
TEST(RandomPlay, SteppingTheClockChangesNothingInTheRun) {
  const LevelSurvey s = survey(outpost());
  for (std::uint64_t seed : {3u, 4u, 11u}) {
    const Scenario sc = parseScenario(randomScenario(s, seed), "random.scn");
    // Both battles start from the same options, seed included, so the way the clock is advanced is
    // the one difference between them.
    Battle straight(outpost(), sc.options), stepped(outpost(), sc.options);
    schedule(straight, sc);
    schedule(stepped, sc);
    straight.deploy();
    stepped.deploy();
    straight.run();
    // Stops on either condition, since a battle may finish without being won or lost by then.
    for (double t = 1; !stepped.over() && !stepped.ended(); t += 1) stepped.runUntil(t);
    // Compares the full text, so even one extra line at a step boundary would fail.
    EXPECT_EQ(straight.trace().text(), stepped.trace().text()) << "seed " << seed;
  }
}

}  // namespace
