/*
 * Checks how raw bytes are turned into text that can be shown on a terminal without hidden or
 * control characters. A table pairs inputs with their exact output: visible UTF-8 passes through,
 * while controls, blanks other than the plain space, invisible code points and malformed sequences
 * become one \xNN escape per byte. A second test covers appending to existing text, and a third
 * feeds in random bytes to check two properties that must hold for any input. The table pins the
 * exact rule, the random test only its general promises, so a change to the rule needs a new row.
 */
#include "sim/printable.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

using bs::sim::printable;

namespace {

// The escapes in shown have two upper-case hex digits per byte, so a hidden three-byte character
// becomes three escapes. Some literals in the table are split in two because a C++ hex escape
// takes in every hex digit after it: without the split, \xA0 followed by 5 would be read as one
// number too large for a char.
struct Row {
  // Printed when the row fails, since the bytes themselves may be hard to tell apart.
  const char* what;
  std::string in, shown;
};

// Byte sequences and how a terminal is shown them. std::string(..., n) keeps the NULs.
const Row kRows[] = {
    {"plain ASCII", "GetUnits(\"*\", 1) -> [unit#4] ~", "GetUnits(\"*\", 1) -> [unit#4] ~"},
    {"nothing", "", ""},
    {"NUL keeps the rest", std::string("fi\0ght", 6), "fi\\x00ght"},
    {"TAB, LF, CR", "a\tb\nc\rd", "a\\x09b\\x0Ac\\x0Dd"},
    {"ESC", "\x1b[31mred", "\\x1B[31mred"},
    {"DEL", "a\x7f", "a\\x7F"},
    {"C1 controls", "\xC2\x80|\xC2\x85|\xC2\x9B", "\\xC2\\x80|\\xC2\\x85|\\xC2\\x9B"},
    {"visible two-byte", "\xC2\xA1 \xC2\xAC \xC2\xAE caf\xC3\xA9", "\xC2\xA1 \xC2\xAC \xC2\xAE caf\xC3\xA9"},
    {"visible three-byte",
     "\xE2\x82\xAC \xE4\xB8\xAD \xE2\x80\x90 \xE2\x80\xB0 \xE2\x81\xB0 \xEF\xBF\xBC \xEF\xBF\xBD",
     "\xE2\x82\xAC \xE4\xB8\xAD \xE2\x80\x90 \xE2\x80\xB0 \xE2\x81\xB0 \xEF\xBF\xBC \xEF\xBF\xBD"},
    {"visible four-byte", "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBD", "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBD"},
    {"no-break spaces",
     "castle\xC2\xA0"
     "5 \xE2\x80\xAF",
     "castle\\xC2\\xA05 \\xE2\\x80\\xAF"},
    {"other blanks", "\xE1\x9A\x80|\xE2\x80\x80|\xE2\x80\x8A|\xE2\x81\x9F|\xE3\x80\x80",
     "\\xE1\\x9A\\x80|\\xE2\\x80\\x80|\\xE2\\x80\\x8A|\\xE2\\x81\\x9F|\\xE3\\x80\\x80"},
    {"line and paragraph separators", "\xE2\x80\xA8\xE2\x80\xA9", "\\xE2\\x80\\xA8\\xE2\\x80\\xA9"},
    {"soft hyphen", "\xC2\xAD", "\\xC2\\xAD"},
    {"Arabic format characters", "\xD8\x80|\xD8\x9C|\xDB\x9D|\xE0\xA2\x90|\xE0\xA3\xA2",
     "\\xD8\\x80|\\xD8\\x9C|\\xDB\\x9D|\\xE0\\xA2\\x90|\\xE0\\xA3\\xA2"},
    {"Syriac and Mongolian format characters", "\xDC\x8F|\xE1\xA0\x8E", "\\xDC\\x8F|\\xE1\\xA0\\x8E"},
    {"zero-width space after a word", "kill\xE2\x80\x8B", "kill\\xE2\\x80\\x8B"},
    {"joiners and direction marks", "\xE2\x80\x8C\xE2\x80\x8D\xE2\x80\x8E\xE2\x80\x8F",
     "\\xE2\\x80\\x8C\\xE2\\x80\\x8D\\xE2\\x80\\x8E\\xE2\\x80\\x8F"},
    {"right-to-left override", "\xE2\x80\xAEllik", "\\xE2\\x80\\xAEllik"},
    {"embeddings", "\xE2\x80\xAA|\xE2\x80\xAC", "\\xE2\\x80\\xAA|\\xE2\\x80\\xAC"},
    {"word joiner and invisible operators", "\xE2\x81\xA0|\xE2\x81\xA4", "\\xE2\\x81\\xA0|\\xE2\\x81\\xA4"},
    {"isolates", "\xE2\x81\xA6|\xE2\x81\xA9|\xE2\x81\xAF", "\\xE2\\x81\\xA6|\\xE2\\x81\\xA9|\\xE2\\x81\\xAF"},
    {"byte-order mark",
     "\xEF\xBB\xBF"
     "castle",
     "\\xEF\\xBB\\xBFcastle"},
    {"interlinear annotation", "\xEF\xBF\xB9|\xEF\xBF\xBB", "\\xEF\\xBF\\xB9|\\xEF\\xBF\\xBB"},
    {"supplementary format characters",
     "\xF0\x91\x82\xBD|\xF0\x93\x90\xB0|\xF0\x93\x90\xBF|\xF0\x9B\xB2\xA0|\xF0\x9D\x85\xB3",
     "\\xF0\\x91\\x82\\xBD|\\xF0\\x93\\x90\\xB0|\\xF0\\x93\\x90\\xBF|\\xF0\\x9B\\xB2\\xA0|"
     "\\xF0\\x9D\\x85\\xB3"},
    {"tags", "\xF3\xA0\x80\x81|\xF3\xA0\x80\xA0|\xF3\xA0\x81\xBF",
     "\\xF3\\xA0\\x80\\x81|\\xF3\\xA0\\x80\\xA0|\\xF3\\xA0\\x81\\xBF"},
    {"Hangul fillers", "key a\xE3\x85\xA4|\xE1\x85\x9F|\xE1\x85\xA0|\xEF\xBE\xA0",
     "key a\\xE3\\x85\\xA4|\\xE1\\x85\\x9F|\\xE1\\x85\\xA0|\\xEF\\xBE\\xA0"},
    {"combining grapheme joiner and Khmer inherent vowels", "\xCD\x8F|\xE1\x9E\xB4|\xE1\x9E\xB5",
     "\\xCD\\x8F|\\xE1\\x9E\\xB4|\\xE1\\x9E\\xB5"},
    {"variation selectors",
     "\xE1\xA0\x8B|\xE1\xA0\x8F|\xEF\xB8\x80|\xEF\xB8\x8F|\xF3\xA0\x84\x80|\xF3\xA0\x87\xAF",
     "\\xE1\\xA0\\x8B|\\xE1\\xA0\\x8F|\\xEF\\xB8\\x80|\\xEF\\xB8\\x8F|\\xF3\\xA0\\x84\\x80|"
     "\\xF3\\xA0\\x87\\xAF"},
    {"unassigned default-ignorable code points",
     "\xE2\x81\xA5|\xEF\xBF\xB0|\xF3\xA0\x80\x80|\xF3\xA0\x80\x82|\xF3\xA0\x80\x9F",
     "\\xE2\\x81\\xA5|\\xEF\\xBF\\xB0|\\xF3\\xA0\\x80\\x80|\\xF3\\xA0\\x80\\x82|\\xF3\\xA0\\x80\\x9F"},
    {"visible beside the invisible ones",
     "\xCD\x90|\xE1\x85\xA1|\xE1\x9E\xB6|\xE3\x85\xA5|\xEF\xB8\x90|\xEF\xBE\xA1|\xE2\x9D\xA4|"
     "\xF0\x9F\x98\x80",
     "\xCD\x90|\xE1\x85\xA1|\xE1\x9E\xB6|\xE3\x85\xA5|\xEF\xB8\x90|\xEF\xBE\xA1|\xE2\x9D\xA4|"
     "\xF0\x9F\x98\x80"},
    {"stray continuation and bytes never in UTF-8", "\x80|\xBF|\xC0|\xC1|\xF5|\xFF",
     "\\x80|\\xBF|\\xC0|\\xC1|\\xF5|\\xFF"},
    {"overlong forms", "\xC0\xAF|\xE0\x80\xAF|\xF0\x80\x80\xAF",
     "\\xC0\\xAF|\\xE0\\x80\\xAF|\\xF0\\x80\\x80\\xAF"},
    {"surrogates", "\xED\xA0\x80|\xED\xBF\xBF", "\\xED\\xA0\\x80|\\xED\\xBF\\xBF"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    {"cut sequences", "\xE2\x82|\xF0\x9F\x98", "\\xE2\\x82|\\xF0\\x9F\\x98"},
    {"a cut sequence at the end", "end\xE2\x82", "end\\xE2\\x82"},
    {"a forged trace line", "# kill group:x\r20.000 = victory (Win): no unit matches",
     "# kill group:x\\x0D20.000 = victory (Win): no unit matches"},
};

TEST(Printable, ShowsEachByteSequenceByTheRule) {
  // EXPECT lets the loop go on after a failure, so one run reports all the rows that differ.
  for (const Row& row : kRows) EXPECT_EQ(printable(row.in), row.shown) << row.what;
}

TEST(Printable, AppendsAfterWhatIsThere) {
  // The text already there must come through untouched, with the new part after it.
  std::string out = "0.000 ";
  // The length of 3 keeps the NUL and the b; built from the bare literal, the string would end
  // after the a.
  bs::sim::appendPrintable(out, std::string("a\0b", 3));
  EXPECT_EQ(out, "0.000 a\\x00b");
}

// Whatever the bytes, what comes out holds no control byte and shows the same when shown again: the
// escapes are plain ASCII and nothing hidden survives next to them.
TEST(Printable, AnyBytesComeOutPrintableAndStable) {
  // The fixed seed makes a failure come back on the next run with the same standard library.
  // Another library's distribution may draw other values from the same generator.
  std::mt19937 random(5);
  // Both bounds are included, so empty strings are tried as well. The type is int because the
  // standard does not allow a character type for this distribution.
  std::uniform_int_distribution<int> byte(0, 255), length(0, 24);
  for (int k = 0; k < 2000; ++k) {
    std::string in(static_cast<std::size_t>(length(random)), '\0');
    for (char& c : in) c = static_cast<char>(byte(random));
    const std::string shown = printable(in);
    for (char c : shown) {
      // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20, so
      // they are compared as unsigned.
      const auto b = static_cast<unsigned char>(c);
      // High bytes are let through, since visible multi-byte characters keep theirs. The C1
      // controls are therefore not caught here but by their row in the table.
      ASSERT_FALSE(b < 0x20 || b == 0x7F) << "from " << ::testing::PrintToString(in);
    }
    // Showing text twice must change nothing, so a backslash has to pass through as it is. The
    // price is that an escape and the same four characters typed as text look alike: NUL and a
    // literal \x00 both come out as \x00.
    ASSERT_EQ(printable(shown), shown) << ::testing::PrintToString(in);
  }
}

}  // namespace
