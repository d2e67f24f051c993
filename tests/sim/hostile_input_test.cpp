// Scenarios written to hurt: each is refused as one line that names the limit it passes, or, within the
// limits, plays as any other scenario does. Played by the runner on a real level.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

// One row is one test. The members are filled in order by braces, so a new member belongs at the
// end with a default, as inTrace has; the rows for refused scenarios leave that one out.
struct HostileRow {
  std::string name;
  std::string scenario;  // the file's bytes; a path under /dev/ is read as it is
  // The exit code of the run: the rows expect 2 for a refused scenario and 0 for one that plays.
  int code;
  std::string error;                      // what stderr says after "battlescript: FILE", or "" for nothing
  std::vector<std::string> inTrace = {};  // lines the trace holds, in this order
};

// What one run leaves behind, with the two streams kept apart: the trace is read from out, the
// refusal from err.
struct Played {
  int code;
  std::string out, err;
};

// Calls the runner inside the test process, with string streams in place of the real output, so a
// crash or a hang in it takes the whole test program down.
Played play(const std::string& path) {
  const char* argv[] = {"battlescript", "run", "AdventureElithen1", "--scenario", path.c_str()};
  std::ostringstream out, err;
  // The 5 is the number of entries in argv and must change with them. The argument pointers borrow
  // from path, which lives through the call.
  const int code = bs::runBattlescript(5, argv, bs::gameLevels(), out, err);
  return {code, out.str(), err.str()};
}

// Gives the path to hand to the runner. A /dev/ row is passed on without writing anything, since
// its endless content could not be copied to a file; any other row's bytes go into a file in dir,
// named after the row.
std::string scenarioFile(const HostileRow& row, const bs::testing::ScratchDir& dir) {
  if (row.scenario.starts_with("/dev/")) return row.scenario;
  return dir.write("hostile_" + row.name + ".scn", row.scenario);
}

class HostileInput : public ::testing::TestWithParam<HostileRow> {};

TEST_P(HostileInput, IsRefusedByTheLimitItPassesOrPlays) {
  const HostileRow& row = GetParam();
  // Must stay alive until play has read the file, so it is declared ahead of the path and lasts
  // for the whole test body.
  const bs::testing::ScratchDir dir;
  const std::string path = scenarioFile(row, dir);
  const Played r = play(path);
  EXPECT_EQ(r.code, row.code);
  // The whole of stderr is compared, not a part of it, so a second message or a missing newline
  // fails the row. A row without an error demands complete silence.
  if (row.error.empty())
    EXPECT_EQ(r.err, "");
  else
    EXPECT_EQ(r.err, "battlescript: " + path + row.error + "\n");  // one line
  // The trace is checked for refused rows too, but their inTrace is empty, so the loop below does
  // nothing for them.
  std::istringstream trace(r.out);
  std::vector<std::string> lines;
  for (std::string l; std::getline(trace, l);) lines.push_back(l);
  auto at = lines.begin();
  for (const std::string& line : row.inTrace) {
    // The search starts where the last match ended, so the expected lines must come in order,
    // though others may stand between them. A line listed twice would need two occurrences.
    at = std::find(at, lines.end(), line);
    // Stops the test here, as stepping past end() on the next line would be undefined.
    ASSERT_NE(at, lines.end()) << "'" << line << "' is not in the trace in its place";
    ++at;
  }
}

std::string repeat(const std::string& text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// A line of exactly the longest allowed, holding a word of exactly the longest allowed.
std::string longestLine() {
  // 9 bytes of command, 256 of key and 3 of separator make 268. The # turns the rest into a
  // comment, so the padding adds length to the line but no words to the command.
  std::string line = "at 1 key " + std::string(256, 'k') + " # ";
  // Fills up to the limit, here with 3828 dashes. One more byte makes 4097, which is how the
  // long_line rows built on this line go over.
  return line + std::string(4096 - line.size(), '-');
}
// The two counts add up to 20000, the most units allowed, so this scenario sits on the line, word
// and unit limits at once and must still play.
std::string atTheLimits() { return longestLine() + "\narmy Soldierx10000 Archerx10000\n"; }
// The trace line that proves the 256-byte key reached the level uncut. Its time, 1.000, comes from
// the "at 1" in longestLine.
const std::string kLongestKey = "1.000 > onKeyDown(\"" + std::string(256, 'k') + "\") (no handler)";

// Most refusals sit one step past a limit, so an off-by-one in a check shows up. In
// units_in_groups, 15000 and 4999 make 19999, and Cx2 brings the total to 20001; the error names
// the word that crossed over. A lone CR counts towards the line, so 4096 bytes and a CR are
// refused, while CRLF is not counted. In the largest army the ids run from 7 to 20006, which is
// 20000 units. Row names become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, HostileInput,
    ::testing::Values(
        HostileRow{"dev_zero", "/dev/zero", 2, ":1: the line is longer than 4096 bytes, the limit of a line"},
        HostileRow{"endless_line", std::string(300000, 'a'), 2,
                   ":1: the line is longer than 4096 bytes, the limit of a line"},
        HostileRow{"long_line", "castle 5\n# " + std::string(4095, 'x') + "\n", 2,
                   ":2: the line is longer than 4096 bytes, the limit of a line"},
        HostileRow{"long_file", repeat("# a comment line of forty bytes .......\n", 26215), 2,
                   ": the scenario file is larger than 1048576 bytes, the limit of a scenario file"},
        HostileRow{
            "long_word", "at 1 key " + std::string(257, 'k') + "\n", 2,
            ":1: at: 'kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...' is longer than 256 bytes, the limit of a word"},
        HostileRow{
            "units_in_groups", "group a side 1 units Ax15000\ngroup b side 2 units Bx4999 Cx2 in gate\n", 2,
            ":2: group: 'Cx2' makes 20001 units, more than 20000 units, the limit of a scenario's groups "
            "and army together"},
        HostileRow{"units_in_the_army", "army Soldierx20000 Archer\n", 2,
                   ":1: army: 'Archer' makes 20001 units, more than 20000 units, the limit of a scenario's "
                   "groups and army together"},
        HostileRow{"units_in_both", "group a side 1 units Ax12000\narmy Soldierx8001\n", 2,
                   ":2: army: 'Soldierx8001' makes 20001 units, more than 20000 units, the limit of a "
                   "scenario's groups and army together"},
        HostileRow{"ten_million_units", "group start side 1 units " + repeat("Elithenx100000 ", 100) + "\n",
                   2,
                   ":1: group: 'Elithenx100000' makes 100000 units, more than 20000 units, the limit of a "
                   "scenario's groups and army together"},
        HostileRow{"kill_count", "at 1 kill 1000001 side:1\n", 2,
                   ":1: kill: the count must be 1 to 1000000, not '1000001'"},
        HostileRow{"kill_count_past_2_64", "at 1 kill 99999999999999999999 side:1\n", 2,
                   ":1: kill: the count must be 1 to 1000000, not '99999999999999999999'"},
        HostileRow{"unit_count", "army Ax100001\n", 2,
                   ":1: army: 'Ax100001' has a bad count (x1 to x100000)"},
        HostileRow{"wallclock", "wallclock 9223372036854775808\n", 2,
                   ":1: wallclock: '9223372036854775808' is not a whole number (seconds, 0 to 2^63-1)"},
        HostileRow{"at_the_limits", atTheLimits(), 0, "", {kLongestKey}},
        // A line is counted without its newline, CRLF as much as LF, and the first without the
        // byte-order mark before it.
        HostileRow{"longest_line_in_crlf", "end 2\r\n" + longestLine() + "\r\n", 0, "", {kLongestKey}},
        HostileRow{"longest_line_after_a_byte_order_mark",
                   "\xEF\xBB\xBF" + longestLine() + "\nend 2\n",
                   0,
                   "",
                   {kLongestKey}},
        HostileRow{"long_line_in_crlf", "end 2\r\n" + longestLine() + "-\r\n", 2,
                   ":2: the line is longer than 4096 bytes, the limit of a line"},
        HostileRow{"long_line_after_a_byte_order_mark", "\xEF\xBB\xBF" + longestLine() + "-\n", 2,
                   ":1: the line is longer than 4096 bytes, the limit of a line"},
        HostileRow{"long_line_ending_in_a_lone_cr", longestLine() + "\r", 2,
                   ":1: the line is longer than 4096 bytes, the limit of a line"},
        // Every unit allowed dies at one moment, one call into the scripts each, below the runaway guard.
        HostileRow{"kill_all_of_the_largest_army",
                   "army Soldierx20000\nat 20 kill all side:0\n",
                   0,
                   "",
                   {"20.000 > onUnitDestroyed(unit#7)", "20.000 > onUnitDestroyed(unit#20006)",
                    "20.000 > onAttackerDestroyed() (no handler)", "20.000 = defeat (rule)"}},
        HostileRow{"byte_order_mark",
                   "\xEF\xBB\xBF"
                   "castle 5\r\nend 1\r\n",
                   0,
                   "",
                   {"0.000 GetPlayerCastleLevel() -> 5"}},
        // The map's start group is units 1 to 3; the first dies, and every later action on it does
        // nothing but say so.
        HostileRow{
            "dead_unit",
            "end 1\nat 0.5 kill unit#1\nat 0.5 kill unit#1\nat 0.5 enter trigger1 unit#1\n"
            "at 0.5 leave trigger1 unit#1\nat 0.5 select unit#1\nat 0.5 order unit#1 charge\n"
            "at 0.5 health unit#1 40\nat 0.5 engaged unit#1\nat 0.5 select unit#2\n",
            0,
            "",
            {"0.500 > onUnitDestroyed(unit#1)", "0.500 # kill unit#1: the unit is dead",
             "0.500 # enter trigger1 unit#1: the unit is dead",
             "0.500 # leave trigger1 unit#1: the unit is dead", "0.500 # select unit#1: the unit is dead",
             "0.500 # order unit#1 charge: the unit is dead", "0.500 # health unit#1 40: the unit is dead",
             "0.500 # engaged unit#1: the unit is dead", "0.500 > onUnitSelected(unit#2) (no handler)"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
