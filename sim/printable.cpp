#include "sim/printable.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace bs::sim {

namespace {

struct Range {
  char32_t first, last;
};

// The characters past ASCII that show as nothing, as a blank or as a change of the text around
// them: the C1 controls, the blanks other than the ASCII space (Zs, Zl, Zp) and the format characters
// (Cf), as the Unicode character database of version 15.1 assigns them. Sorted, for the search.
constexpr Range kHidden[] = {
    {0x0080, 0x00A0},    // C1 controls, no-break space
    {0x00AD, 0x00AD},    // soft hyphen
    {0x0600, 0x0605},    // Arabic number signs
    {0x061C, 0x061C},    // Arabic letter mark
    {0x06DD, 0x06DD},    // Arabic end of ayah
    {0x070F, 0x070F},    // Syriac abbreviation mark
    {0x0890, 0x0891},    // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Arabic disputed end of ayah
    {0x1680, 0x1680},    // Ogham space mark
    {0x180E, 0x180E},    // Mongolian vowel separator
    {0x2000, 0x200F},    // typographic spaces, zero-width space, joiners, direction marks
    {0x2028, 0x202F},    // line and paragraph separators, embeddings and overrides, narrow no-break space
    {0x205F, 0x2064},    // medium mathematical space, word joiner, invisible operators
    {0x2066, 0x206F},    // isolates and the deprecated format characters
    {0x3000, 0x3000},    // ideographic space
    {0xFEFF, 0xFEFF},    // byte-order mark (zero-width no-break space)
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0x110BD, 0x110BD},  // Kaithi number sign
    {0x110CD, 0x110CD},  // Kaithi number sign above
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical beam and phrase controls
    {0xE0001, 0xE0001},  // language tag
    {0xE0020, 0xE007F},  // tags
};

bool hidden(char32_t c) {
  const Range* r = std::upper_bound(std::begin(kHidden), std::end(kHidden), c,
                                    [](char32_t v, const Range& range) { return v < range.first; });
  return r != std::begin(kHidden) && c <= std::prev(r)->last;
}

// The length of the well-formed UTF-8 sequence at the start of `s` and its code point, or 0 when the
// first byte starts none: a stray continuation byte, a cut sequence, an overlong form, a surrogate or
// a code point past U+10FFFF.
std::size_t decode(std::string_view s, char32_t& c) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = b(0);
  const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
  if (n == 0 || s.size() < n) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((b(k) & 0xC0) != 0x80) return 0;
  // The second byte's range rules out the overlong forms, the surrogates and what lies past U+10FFFF.
  const unsigned char second = b(1);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
    return 0;
  c = lead & (0xFF >> (n + 1));
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (b(k) & 0x3F);
  return n;
}

void appendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : bytes) {
    const auto v = static_cast<unsigned char>(ch);
    const char escape[] = {'\\', 'x', kHex[v >> 4], kHex[v & 0xF]};
    out.append(escape, sizeof escape);
  }
}

bool plain(char c) { return static_cast<unsigned char>(c) - 0x20u < 0x5Fu; }  // ' ' to '~'

}  // namespace

void appendPrintable(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain ASCII, the common case, passes a run at a time.
    const std::size_t start = i;
    while (i < text.size() && plain(text[i])) ++i;
    out.append(text.data() + start, i - start);
    if (i == text.size()) break;
    char32_t c = 0;
    const std::size_t n = decode(text.substr(i), c);
    if (n == 0) {
      appendEscaped(out, text.substr(i, 1));
      ++i;
      continue;
    }
    if (hidden(c))
      appendEscaped(out, text.substr(i, n));
    else
      out.append(text.data() + i, n);
    i += n;
  }
}

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendPrintable(out, text);
  return out;
}

}  // namespace bs::sim
