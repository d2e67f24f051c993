// The seven factions of the adventure levels: every level under every faction name, each faction's
// text keys and spoil lists, and the same battle in all seven scripts of a level number, played to its
// end under automatic play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "scripting/registry.hpp"
#include "tests/levels/adventure/adventure_support.hpp"

namespace bs::testing::adventure {
namespace {

using ::testing::ElementsAreArray;

// Takes its argument by value and returns the changed copy, so the caller's faction name stays as
// it was. "Elithen" becomes "ELITHEN", the form in which the text keys carry the faction.
std::string upper(std::string s) {
  // std::toupper is undefined for negative values other than EOF, and plain char may be signed, so
  // each character goes through unsigned char first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Pins the registry from two sides: the total of 84 is seven factions times twelve levels, and the
// lookups show that each of those names exists. A level added, dropped or renamed breaks one check
// or the other.
TEST(AdventureFactions, RegistryHoldsEachFactionsTwelveLevels) {
  int adventure = 0;
  // The comparison is a bool, so it adds 1 for an adventure level and 0 for any other kind.
  for (const LevelEntry& e : gameLevels().all()) adventure += e.kind == "adventure";
  EXPECT_EQ(adventure, 84);
  for (const std::string& faction : kFactions)
    for (int n = 1; n <= 12; ++n) {
      const LevelEntry* e = gameLevels().find(levelName(faction, n));
      // ASSERT ends the test on a missing level, because the next check reads through the pointer.
      ASSERT_NE(e, nullptr) << levelName(faction, n);
      EXPECT_EQ(e->kind, "adventure");
    }
  // The numbers just outside 1 to 12 must not resolve, and neither must a lower-case spelling: the
  // lookup is by exact name.
  EXPECT_EQ(gameLevels().find("AdventureElithen0"), nullptr);
  EXPECT_EQ(gameLevels().find("AdventureElithen13"), nullptr);
  EXPECT_EQ(gameLevels().find("adventureelithen1"), nullptr);
}

TEST(AdventureFactions, IntroLinesCarryTheFactionWord) {
  for (const std::string& faction : kFactions) {
    // The assertions below are shared by all turns of the loop, so the trace message is what tells
    // which faction failed.
    SCOPED_TRACE(faction);
    sim::Battle b(levelName(faction, 10));
    b.deploy();
    b.cameraFinished("CAMERA_INTRO*");
    b.advance(10);
    // For Viking the two keys are "TXT_VIKINGADVENTURELEVEL10_1" and
    // "TXT_VIKINGADVENTURELEVEL10_2".
    const std::string k = "TXT_" + upper(faction) + "ADVENTURELEVEL10_";
    std::vector<std::string> lines;
    // Reading from mark 0 also returns the HUD and spawn calls made by the deploy, so the prefix
    // test keeps the dialog calls alone.
    for (const std::string& op : ops(b, 0))
      if (op.rfind("ShowDialog", 0) == 0) lines.push_back(op);
    // Compares the whole list in order, so a third line or a swapped pair fails as well as a wrong
    // key.
    EXPECT_THAT(lines, ElementsAreArray({line(k + "1"), line(k + "2")}));
  }
}

// Each script's spoils in call order, as the game's data lists them.
const std::map<std::string, std::vector<std::string>> kSpoils = {
    {"AdventureElithen1", {"H_280", "H_105", "H_267"}},
    {"AdventureElithen2", {"H_280_5", "H_105_5", "H_267_5"}},
    {"AdventureElithen3", {"H_281", "H_106", "H_267"}},
    {"AdventureElithen4", {"H_281_10", "H_106_10", "H_267_10"}},
    {"AdventureElithen5", {"H_281_10", "H_106_10", "H_267_10", "EV_34_10"}},
    {"AdventureElithen6", {"H_281_10", "H_106_10", "H_267_10", "EV_34_10", "EV_37_10"}},
    {"AdventureElithen7", {"H_281_10", "H_106_10", "H_267_10", "EV_34_10", "EV_37_10", "EV_35_10"}},
    {"AdventureElithen8", {"H_282_10", "H_167_10", "EV_38_10", "EV_41_10", "EV_38_10", "EV_257_10"}},
    {"AdventureElithen9", {"H_282_10", "H_167_10", "EV_38_10", "EV_41_10", "EV_38_10", "EV_257_10"}},
    {"AdventureElithen10", {"H_282_10", "H_167_10", "EV_38_10", "EV_41_10", "EV_38_10", "EV_257_10"}},
    {"AdventureElithen11",
     {"H_282_10", "H_167_10", "EV_38_10", "EV_41_10", "EV_38_10", "EV_257_10", "EV_301_10"}},
    {"AdventureElithen12",
     {"H_282_10", "H_167_10", "EV_38_10", "EV_41_10", "EV_38_10", "EV_257_10", "EV_301_10", "EV_300_10"}},
    {"AdventureHuman1", {"H_288", "H_62", "H_300", "H_65", "H_308", "H_71", "H_168"}},
    {"AdventureHuman2", {"H_288_5", "H_62_5", "H_300_5", "H_65_5", "H_308_5", "H_71_5", "H_168_5"}},
    {"AdventureHuman3", {"H_289", "H_63", "H_301", "H_66", "H_309", "H_72", "H_168"}},
    {"AdventureHuman4", {"H_289_10", "H_63_10", "H_301_10", "H_66_10", "H_309_10", "H_72_10", "H_168_10"}},
    {"AdventureHuman5",
     {"H_289_10", "H_63_10", "H_301_10", "H_66_10", "H_309_10", "H_72_10", "H_168_10", "H_361_10", "H_362_10",
      "H_363_10", "EV_345_10"}},
    {"AdventureHuman6",
     {"H_289_10", "H_63_10", "H_301_10", "H_66_10", "H_309_10", "H_72_10", "H_168_10", "H_361_10", "H_362_10",
      "H_363_10", "EV_345_10", "EV_240_10"}},
    {"AdventureHuman7",
     {"H_289_10", "H_63_10", "H_301_10", "H_66_10", "H_309_10", "H_72_10", "H_168_10", "H_361_10", "H_362_10",
      "H_363_10", "EV_345_10", "EV_240_10"}},
    {"AdventureHuman8",
     {"H_290_10", "H_186_10", "H_302_10", "H_246_10", "H_310_10", "H_171_10", "H_194_10", "EV_260_10",
      "EV_346_10", "EV_411_10", "EV_412_10", "EV_378_10", "EV_241_10", "EV_224_10", "EV_107_10"}},
    {"AdventureHuman9",
     {"H_290_10", "H_186_10", "H_302_10", "H_246_10", "H_310_10", "H_171_10", "H_194_10", "EV_260_10",
      "EV_346_10", "EV_411_10", "EV_412_10", "EV_378_10", "EV_241_10", "EV_224_10", "EV_107_10"}},
    {"AdventureHuman10",
     {"H_290_10", "H_186_10", "H_302_10", "H_246_10", "H_310_10", "H_171_10", "H_194_10", "EV_260_10",
      "EV_346_10", "EV_411_10", "EV_412_10", "EV_378_10", "EV_241_10", "EV_224_10", "EV_107_10"}},
    {"AdventureHuman11",
     {"H_290_10", "H_186_10", "H_302_10", "H_246_10", "H_310_10", "H_171_10", "H_194_10", "EV_260_10",
      "EV_346_10", "EV_411_10", "EV_412_10", "EV_378_10", "EV_241_10", "EV_224_10", "EV_107_10", "EV_331_10",
      "EV_367_10", "EV_387_10"}},
    {"AdventureHuman12",
     {"H_290_10",  "H_186_10",  "H_302_10",  "H_246_10",  "H_310_10",  "H_171_10",  "H_194_10",
      "EV_260_10", "EV_346_10", "EV_411_10", "EV_412_10", "EV_378_10", "EV_241_10", "EV_224_10",
      "EV_107_10", "EV_331_10", "EV_367_10", "EV_387_10", "EV_332_10", "EV_448_10", "EV_388_10"}},
    {"AdventureMossmane1", {"H_47", "H_99", "H_199"}},
    {"AdventureMossmane2", {"H_47_5", "H_99_5", "H_199_5"}},
    {"AdventureMossmane3", {"H_48", "H_100", "H_199"}},
    {"AdventureMossmane4", {"H_48_10", "H_100_10", "H_199_10"}},
    {"AdventureMossmane5", {"H_48_10", "H_100_10", "H_199_10", "EV_79_10"}},
    {"AdventureMossmane6", {"H_48_10", "H_100_10", "H_199_10", "EV_79_10", "EV_80_10"}},
    {"AdventureMossmane7", {"H_48_10", "H_100_10", "H_199_10", "EV_79_10", "EV_80_10", "EV_67_10"}},
    {"AdventureMossmane8", {"H_177_10", "H_424_10", "EV_68_10", "EV_69_10", "EV_429_10", "EV_256_10"}},
    {"AdventureMossmane9", {"H_177_10", "H_424_10", "EV_68_10", "EV_69_10", "EV_429_10", "EV_256_10"}},
    {"AdventureMossmane10", {"H_177_10", "H_424_10", "EV_68_10", "EV_69_10", "EV_429_10", "EV_256_10"}},
    {"AdventureMossmane11",
     {"H_177_10", "H_424_10", "EV_68_10", "EV_69_10", "EV_429_10", "EV_256_10", "EV_416_10"}},
    {"AdventureMossmane12",
     {"H_177_10", "H_424_10", "EV_68_10", "EV_69_10", "EV_429_10", "EV_256_10", "EV_416_10", "EV_415_10"}},
    {"AdventureRagnar1", {"H_284", "H_108", "H_261"}},
    {"AdventureRagnar2", {"H_284_5", "H_108_5", "H_261_5"}},
    {"AdventureRagnar3", {"H_285", "H_109", "H_261"}},
    {"AdventureRagnar4", {"H_285_10", "H_109_10", "H_261_10"}},
    {"AdventureRagnar5", {"H_285_10", "H_109_10", "H_261_10", "EV_78_10"}},
    {"AdventureRagnar6", {"H_285_10", "H_109_10", "H_261_10", "EV_78_10", "EV_83_10"}},
    {"AdventureRagnar7", {"H_285_10", "H_109_10", "H_261_10", "EV_78_10", "EV_83_10", "EV_84_10"}},
    {"AdventureRagnar8", {"H_286_10", "H_415_10", "EV_86_10", "EV_75_10", "EV_425_10", "EV_259_10"}},
    {"AdventureRagnar9", {"H_286_10", "H_415_10", "EV_86_10", "EV_75_10", "EV_425_10", "EV_259_10"}},
    {"AdventureRagnar10", {"H_286_10", "H_415_10", "EV_86_10", "EV_75_10", "EV_425_10", "EV_259_10"}},
    {"AdventureRagnar11",
     {"H_286_10", "H_415_10", "EV_86_10", "EV_75_10", "EV_425_10", "EV_259_10", "EV_333_10"}},
    {"AdventureRagnar12",
     {"H_286_10", "H_415_10", "EV_86_10", "EV_75_10", "EV_425_10", "EV_259_10", "EV_333_10", "EV_334_10"}},
    {"AdventureUnak1", {"H_5", "H_77", "H_18"}},
    {"AdventureUnak2", {"H_5_5", "H_77_5", "H_18_5"}},
    {"AdventureUnak3", {"H_6", "H_448", "H_18"}},
    {"AdventureUnak4", {"H_6_10", "H_448_10", "H_18_10"}},
    {"AdventureUnak5", {"H_6_10", "H_448_10", "H_18_10", "EV_24_10"}},
    {"AdventureUnak6", {"H_6_10", "H_448_10", "H_18_10", "EV_24_10", "EV_25_10"}},
    {"AdventureUnak7", {"H_6_10", "H_448_10", "H_18_10", "EV_24_10", "EV_25_10", "EV_23_10"}},
    {"AdventureUnak8", {"H_165_10", "H_427_10", "H_174_10", "EV_28_10", "EV_29_10", "EV_258_10"}},
    {"AdventureUnak9", {"H_165_10", "H_427_10", "H_174_10", "EV_28_10", "EV_29_10", "EV_258_10"}},
    {"AdventureUnak10", {"H_165_10", "H_427_10", "H_174_10", "EV_28_10", "EV_29_10", "EV_258_10"}},
    {"AdventureUnak11",
     {"H_165_10", "H_427_10", "H_174_10", "EV_28_10", "EV_29_10", "EV_258_10", "EV_298_10"}},
    {"AdventureUnak12",
     {"H_165_10", "H_427_10", "H_174_10", "EV_28_10", "EV_29_10", "EV_258_10", "EV_298_10", "EV_299_10"}},
    {"AdventureViking1", {"H_375", "H_376", "EV_185"}},
    {"AdventureViking2", {"H_375_5", "H_376_5", "EV_185_5"}},
    {"AdventureViking3", {"H_380", "H_381", "EV_185"}},
    {"AdventureViking4", {"H_380_10", "H_381_10", "EV_185_10"}},
    {"AdventureViking5", {"H_380_10", "H_381_10", "EV_185_10", "H_382_10"}},
    {"AdventureViking6", {"H_380_10", "H_381_10", "EV_185_10", "H_382_10", "H_383_10"}},
    {"AdventureViking7", {"H_380_10", "H_381_10", "EV_185_10", "H_382_10", "H_383_10", "H_384_10"}},
    {"AdventureViking8", {"H_385_10", "H_515_10", "H_391_10", "H_393_10", "EV_255_10", "EV_276_10"}},
    {"AdventureViking9", {"H_385_10", "H_515_10", "H_391_10", "H_393_10", "EV_255_10", "EV_276_10"}},
    {"AdventureViking10", {"H_385_10", "H_515_10", "H_391_10", "H_393_10", "EV_255_10", "EV_276_10"}},
    {"AdventureViking11",
     {"H_385_10", "H_515_10", "H_391_10", "H_393_10", "EV_255_10", "EV_276_10", "EV_272_10"}},
    {"AdventureViking12",
     {"H_385_10", "H_515_10", "H_391_10", "H_393_10", "EV_255_10", "EV_276_10", "EV_272_10", "EV_384_10"}},
    {"AdventureVoid1", {"H_518", "H_521", "H_540"}},
    {"AdventureVoid2", {"H_518_5", "H_521_5", "H_540_5"}},
    {"AdventureVoid3", {"H_519", "H_529", "H_540"}},
    {"AdventureVoid4", {"H_519_10", "H_529_10", "H_540_10"}},
    {"AdventureVoid5", {"H_519_10", "H_529_10", "H_540_10", "H_542_10"}},
    {"AdventureVoid6", {"H_519_10", "H_529_10", "H_540_10", "H_542_10", "H_544_10"}},
    {"AdventureVoid7", {"H_519_10", "H_529_10", "H_540_10", "H_542_10", "H_544_10", "H_536_10"}},
    {"AdventureVoid8", {"H_520_10", "H_530_10", "H_541_10", "H_543_10", "H_545_10", "H_539_10"}},
    {"AdventureVoid9", {"H_520_10", "H_530_10", "H_541_10", "H_543_10", "H_545_10", "H_539_10"}},
    {"AdventureVoid10", {"H_520_10", "H_530_10", "H_541_10", "H_543_10", "H_545_10", "H_539_10"}},
    {"AdventureVoid11",
     {"H_520_10", "H_530_10", "H_541_10", "H_543_10", "H_545_10", "H_539_10", "EV_328_10"}},
    {"AdventureVoid12",
     {"H_520_10", "H_530_10", "H_541_10", "H_543_10", "H_545_10", "H_539_10", "EV_328_10", "EV_330_10"}},
};

// The parameter is the value type of kSpoils, const key included, so ValuesIn can walk the map
// directly. The map sorts its keys as text, which puts level 10 before level 2; nothing depends on
// that, since each case carries its own level name.
class AdventureSpoils
    : public ::testing::TestWithParam<std::pair<const std::string, std::vector<std::string>>> {};

// Works in two passes over one battle: first the calls made inside onLevelStart are compared one
// by one with the table, then the battle is played out and the spoils of the whole trace are
// counted.
TEST_P(AdventureSpoils, LevelStartGivesTheListInOrderAndNothingElseGivesSpoils) {
  const auto& [name, spoils] = GetParam();
  sim::BattleOptions o;
  // Automatic play presses Fight itself once the intro has unlocked it, so the test needs neither
  // camera events nor a fight call.
  o.autoPlay = true;
  sim::Battle b(name, o);
  b.deploy();
  b.runUntil(20);  // both intro forms are over and Fight has been pressed
  // Spoils are given at the level start, which follows Fight. In an earlier phase the search below
  // would find no such event, so the test stops here with a clearer failure.
  ASSERT_EQ(b.host().phase(), sim::Phase::Battle);
  // These two calls come ahead of the spoils in each level's start handler. For AdventureElithen1
  // the full expectation is these two followed by H_280, H_105 and H_267.
  std::vector<std::string> levelStart = {"SetBattleTimeoutTime(300, 0)", "SetWinnable(false)"};
  for (const std::string& id : spoils) levelStart.push_back("GiveDefenderSpoil(\"" + id + "\")");
  std::vector<std::string> got;
  const auto& entries = b.trace().entries();
  // Skips to the entry that marks the start handler. If it is absent, i ends at the size, the next
  // loop does not run, and the empty result fails against a list that holds at least two calls.
  std::size_t i = 0;
  while (i < entries.size() && entries[i].text != "> onLevelStart()") ++i;
  // The first step moves past the marker itself. Collection then lasts until the next event entry,
  // so calls made by a later handler are not taken for the level start's own; calls matching
  // kSkipped are left out.
  for (++i; i < entries.size() && entries[i].kind != sim::TraceEntry::Kind::Event; ++i)
    if (entries[i].kind == sim::TraceEntry::Kind::Call && !startsWithAny(entries[i].text, kSkipped))
      got.push_back(entries[i].text);
  EXPECT_THAT(got, ElementsAreArray(levelStart));

  // Plays on to the end so that a spoil given late, by a wave or by the victory rule, would show
  // up in the count.
  b.run();
  int given = 0;
  for (const std::string& op : ops(b, 0)) given += op.rfind("GiveDefenderSpoil(", 0) == 0;
  // Counts calls, not distinct ids. AdventureElithen8 lists EV_38_10 twice and must reach six.
  EXPECT_EQ(given, static_cast<int>(spoils.size()));
}

// The level name serves as the test name. Test names must be unique and made of letters, digits or
// underscores, and the map keys meet both demands.
INSTANTIATE_TEST_SUITE_P(AllLevels, AdventureSpoils, ::testing::ValuesIn(kSpoils),
                         [](const auto& info) { return info.param.first; });

// ---- automatic play --------------------------------------------------------------------------------

// The battle as its trace tells it, with the faction's word and spoils taken out.
std::vector<std::string> factionFree(const sim::Battle& b, const std::string& faction) {
  // The word stops before the level number, so the number and the line index stay in the text and
  // are still compared between factions.
  const std::string word = "TXT_" + upper(faction) + "ADVENTURELEVEL";
  std::vector<std::string> out;
  for (const sim::TraceEntry& e : b.trace().entries()) {
    std::string text = e.text;
    // Dropped entirely, not just masked, because the lists differ in length too: AdventureHuman1
    // gives seven spoils and AdventureElithen1 gives three.
    if (text.rfind("GiveDefenderSpoil(", 0) == 0) continue;
    // Replaces until no occurrence is left. The loop ends because the replacement has a star where
    // the faction word stood and so can never match again.
    for (std::size_t at; (at = text.find(word)) != std::string::npos;)
      text.replace(at, word.size(), "TXT_*ADVENTURELEVEL");
    // Keeping the time in front makes two battles with the same calls at different moments compare
    // as different.
    out.push_back(secondsText(e.time) + " " + text);
  }
  return out;
}

// One level of the automatic play, with the two facts that decide how its battles end.
struct AutoCase {
  int number;
  int perGroup;  // defenders a group on a map that holds enough for the level's counts
  // On the map the host makes up (three defenders a group): enough for the counts of levels 10 and 12
  // only; the others stall below their counts and are lost when their five minutes are up.
  bool winsOnMadeUpMap;
};

// GoogleTest finds this overload through the type's namespace and prints "level 3" in messages in
// place of the raw bytes of the struct.
void PrintTo(const AutoCase& c, std::ostream* os) { *os << "level " << c.number; }

class AdventureAutoPlay : public ::testing::TestWithParam<AutoCase> {};

// Plays each level on two maps under every faction name. The first faction's cleaned trace becomes
// the reference and the others must equal it, so all seven are shown to agree with one another.
TEST_P(AdventureAutoPlay, EveryFactionPlaysTheSameBattleToItsExpectedEnd) {
  const AutoCase& c = GetParam();
  for (bool ample : {true, false}) {
    // Declared inside the map loop, so each map gets its own reference; the two maps lead to
    // different battles and must not be compared.
    std::vector<std::string> first;
    for (const std::string& faction : kFactions) {
      SCOPED_TRACE(levelName(faction, c.number) + (ample ? " on an ample map" : " on a made-up map"));
      // Default options carry no groups, which leaves the host to make up the map.
      sim::BattleOptions o = ample ? onMap(c.perGroup) : sim::BattleOptions{};
      o.autoPlay = true;
      sim::Battle b(levelName(faction, c.number), o);
      b.deploy();
      b.run();
      // The trace goes out as the failure message, so a script error can be read together with the
      // calls around it.
      EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
      EXPECT_FALSE(b.runawayStopped());
      // Must be an ASSERT, since the outcome is dereferenced from here on.
      ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
      // On the made-up map level 1 shows the stall: three starting defenders die and release
      // wave1, three more die, and the count rests at six. Wave 2 needs seven deaths and victory
      // needs eleven, so neither ever comes.
      if (ample || c.winsOnMadeUpMap) {
        EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory) << b.trace().text();
        EXPECT_EQ(b.outcome()->reason, "rule");
      } else {
        // Every defender the level brought is dead, but fewer than its count: it stalls until Lose.
        EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat) << b.trace().text();
        EXPECT_EQ(b.outcome()->reason, "Lose");
      }
      // Holds for both endings: a victory needs an empty field, and a stalled battle has nobody
      // left to kill.
      EXPECT_TRUE(b.defenders().empty());
      std::vector<std::string> battle = factionFree(b, faction);
      if (first.empty())
        first = battle;
      else
        EXPECT_EQ(battle, first);
    }
  }
}

// The fields are level, defenders a group and whether the made-up map suffices. Levels 10 and 12
// bring many groups by the clock, whatever the kills: level 12's start and nineteen waves make 60
// defenders at three each, against a count of 31. Level 8 runs by the clock too, but its seven
// groups make at most 21 of the 25 needed.
INSTANTIATE_TEST_SUITE_P(AllLevels, AdventureAutoPlay,
                         ::testing::Values(AutoCase{1, 10, false}, AutoCase{2, 10, false},
                                           AutoCase{3, 10, false}, AutoCase{4, 10, false},
                                           AutoCase{5, 10, false}, AutoCase{6, 10, false},
                                           AutoCase{7, 10, false}, AutoCase{8, 10, false},
                                           AutoCase{9, 10, false}, AutoCase{10, 3, true},
                                           AutoCase{11, 10, false}, AutoCase{12, 3, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.number); });

}  // namespace
}  // namespace bs::testing::adventure
