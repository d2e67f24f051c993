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
// them, sorted for the search. The table is made from Unicode's data files by hidden_characters.py
// beside it, which its first lines name with the version.
constexpr Range kHidden[] = {
#include "sim/hidden_characters.inc"
};

bool hidden(char32_t c) {
  const Range* r = std::upper_bound(std::begin(kHidden), std::end(kHidden), c,
                                    [](char32_t v, const Range& range) { return v < range.first; });
  return r != std::begin(kHidden) && c <= std::prev(r)->last;
}

}  // namespace

std::size_t decodeUtf8(std::string_view s, char32_t& c) {
  if (s.empty()) return 0;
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

bool escapedCharacter(char32_t c) { return c < 0x20 || c == 0x7F || hidden(c); }

namespace {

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
    const std::size_t n = decodeUtf8(text.substr(i), c);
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
