// The one rule for text the runner shows on a terminal: refusals, the text trace, list, check and
// preview. Words from outside (a scenario file, a command line, a level's own strings) reach a screen
// only through it, so none of them can garble, hide or forge a line.
#pragma once

#include <string>
#include <string_view>

namespace bs::sim {

// Printable ASCII and whole UTF-8 characters that show as something pass unchanged. Every other byte
// is written as \xHH (uppercase hex), each byte of a character on its own:
//  - control characters: ASCII's (NUL, TAB, CR, ESC, ...), DEL and the C1 controls U+0080-U+009F;
//  - format characters (soft hyphen, zero-width spaces and joiners, direction marks, embeddings,
//    overrides and isolates, the byte-order mark, interlinear annotations, tags, ...);
//  - blanks other than the ASCII space (no-break spaces, the typographic spaces, the line and
//    paragraph separators, the ideographic space);
//  - the rest of Unicode's default-ignorable characters, which show as nothing or as a blank: the
//    Hangul fillers, the combining grapheme joiner, the Khmer inherent vowels, variation selectors, and the
//    unassigned code points kept for more of them (U+2065, U+FFF0-U+FFF8, U+E0000-U+E0FFF);
//  - bytes that are not UTF-8: stray continuation bytes, cut sequences, overlong forms, surrogates and
//    anything past U+10FFFF.
// Nothing is dropped: a NUL in the middle is shown and the rest follows it.
void appendPrintable(std::string& out, std::string_view text);
std::string printable(std::string_view text);

// The pieces of the rule, for a form that escapes the same characters its own way (JSON Lines).
// The code point of the well-formed UTF-8 sequence at the start of `s` and its length; 0 when `s` is
// empty or its first byte starts none (a stray continuation byte, a cut sequence, an overlong form, a
// surrogate, a code point past U+10FFFF).
std::size_t decodeUtf8(std::string_view s, char32_t& c);
// Whether the rule escapes the character `c` (an ASCII control, DEL or one of the characters above).
bool escapedCharacter(char32_t c);

}  // namespace bs::sim
