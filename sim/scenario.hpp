// The scenario language: a text file that sets up a simulated battle (castle and plinth level, the
// map's groups, the player's army, seeds, the end time) and schedules timed player and engine actions.
// One directive a line; `#` at the start of a word begins a comment (so `unit#3` is a word); a word
// may be written in double quotes (with \" and \\) when it holds spaces.
//
//   castle 7                 plinth 3                 restarted
//   seed 42                  wallclock 1700000000     timeout victory|defeat
//   auto off                 end 600
//   group NAME side S units TYPE[xN] [TYPE[xN]...] [titan] [in AREA]
//   army TYPE[xN] ...
//   at T ACTION
//
// A setting given twice, a group declared twice, or an `at` past the scenario's `end` is an error
// (unless the command line sets the end of the run); a unit
// word ending in `x` and digits is a count (`Archerx3`). A UTF-8 byte-order mark at the very start is
// skipped. Every error names the file and the line: "file:LINE: message".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sim/battle.hpp"

namespace bs::sim {

// What a scenario may hold, far above any real battle (a scenario file is a few KB, a battle has tens to
// a few hundred units), so that reading and setting up any scenario stays small and quick. Each limit is
// checked where the input is read and refused as a ScenarioError that names it.
inline constexpr std::size_t kMaxScenarioBytes = 1 << 20;  // a scenario file: 1 MiB
inline constexpr std::size_t kMaxLineBytes = 4096;         // a line, without its newline
// A word, without its quotes: names run to a few dozen bytes. Each unit keeps its type, its group's name
// and its area as written, twice once Fight recreates it, so this bounds a battle's memory with its units.
inline constexpr std::size_t kMaxWordBytes = 256;
// The units of all `group` and `army` lines together, a hundred times a large battle. A battle's every
// unit can die at one moment (`kill all side:0`), one call into the scripts each, with four calls more
// each to spare for what the scripts do about it before the runaway guard stops the run. And every unit
// of a group spawned into an area enters it, which the scripts' area bookkeeping checks against the
// units already inside: such a group costs the square of its units, a tenth of a second at this size.
inline constexpr int kMaxUnits = 20000;
static_assert(5 * kMaxUnits <= SimHost::kRunawayLimit);
inline constexpr int kMaxUnitsInWord = 100000;     // TYPExN: N from 1 to this
inline constexpr int kMaxSelectorCount = 1000000;  // `N SEL`: N from 1 to this

class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(std::string file, int line, const std::string& message);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }
  // "FILE:LINE: MESSAGE" ("FILE: MESSAGE" for the file as a whole), whole: what() gives the same text
  // as a C string, which ends at the first NUL, and a scenario's word may hold one.
  const std::string& text() const { return text_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
  std::string text_;
};

// The units an action acts on: `unit#N`, or `[all|N] side:S`, `[all|N] group:PATTERN`,
// `[all|N] type:PATTERN`. Resolved when the action runs, over the living units by ascending id;
// without a count, the first living match.
struct Selector {
  enum class By { Unit, Side, Group, Type };
  By by = By::Side;
  std::uint32_t unitId = 0;  // By::Unit
  int side = 0;              // By::Side
  std::string pattern;       // By::Group, By::Type (`*` matches any run of characters)
  bool all = false;
  int count = 1;
  std::string text;  // as written, for the trace's notes
};

// `unit#N` names the unit with that id, living or dead, once it exists; the other forms match living
// units only.
std::vector<UnitHandle> resolve(Battle& battle, const Selector& selector);

struct ScenarioAction {
  enum class Verb {
    Camera,
    Fight,
    Kill,
    Enter,
    Leave,
    Select,
    Deselect,
    Multiselect,
    Order,
    Cast,
    Collect,
    Drop,
    TalkEnd,
    BoxClose,
    MovieEnd,
    Skip,
    Reinforce,
    Key,
    Health,
    Engaged,
    CinematicEnd
  };
  double time = 0;
  int line = 0;
  Verb verb = Verb::Fight;
  std::string word;  // camera name, area, order type, spell, drop id, movie path or key
  std::optional<Selector> selector;
  double number = 0;  // spell level or health percent
};

struct Scenario {
  std::string file;
  BattleOptions options = defaultOptions();
  std::vector<ScenarioAction> actions;  // in file order

  // What a battle gets without a scenario: the host's defaults, with automatic play.
  static BattleOptions defaultOptions() {
    BattleOptions o;
    o.autoPlay = true;
    return o;
  }
};

// The rules the scenario's values and the runner's options share, so a value one accepts the other
// accepts too, and both give the same reason for refusing it.
// A time: seconds from 0 to BattleOptions::kMaxEnd (no NaN, no infinity).
std::optional<double> parseTime(std::string_view word);
// A whole number: decimal digits only, 0 to 2^64-1 (no sign, no blanks).
std::optional<std::uint64_t> parseWhole(std::string_view word);
// A word as the errors show it: 'WORD'.
std::string quotedWord(std::string_view word);
// "'WORD' is not a time (seconds, 0 to 86400)", "'WORD' is not a whole number".
std::string notATime(std::string_view word);
std::string notAWholeNumber(std::string_view word);
// A castle or plinth level: a whole number that a level, which sees numbers as doubles, sees exactly
// (0 to 2^53); "'WORD' is above 9007199254740992 (2^53), ..." for a larger one.
inline constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;
std::optional<double> parseLevelNumber(std::string_view word);
std::string notALevelNumber(std::string_view word);

// Throws ScenarioError for the first bad line. `runEnd` is the end of the run when the command line
// sets it: it replaces the scenario's `end`, and an `at` past it is not reached; without it, an `at`
// past the scenario's own end is an error.
Scenario parseScenario(std::string_view text, const std::string& file, std::optional<double> runEnd = {});
// Reads the file (only reads it) a piece at a time and parses its lines as they come, so no more than
// kMaxScenarioBytes is ever read and an endless line is refused once it passes kMaxLineBytes. An
// unreadable file, or one larger than the limit, is a ScenarioError at line 0 ("cannot read the scenario
// file: No such file or directory").
Scenario loadScenario(const std::string& path, std::optional<double> runEnd = {});

// Schedules the scenario's actions on the battle (Battle::at, file order among equal times).
void schedule(Battle& battle, const Scenario& scenario);
// Performs one action now. A selector that matches nothing leaves a note in the trace, as does an action
// on a unit that is dead by then (`unit#N`, or one that died while the action went through its units).
void perform(Battle& battle, const ScenarioAction& action);

}  // namespace bs::sim
