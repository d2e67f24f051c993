#include "sim/battle_map.hpp"

#include <vector>

namespace bs::sim {

namespace {

// Pieces up to this long are found with the library's search, whose cost is at most the piece's length
// per character of the text it passes; longer ones with a search whose cost does not depend on it.
constexpr std::size_t kShortPiece = 16;

// Knuth-Morris-Pratt: the first `piece` in `text` at or after `from`, in time linear in both.
std::size_t findLinear(std::string_view text, std::string_view piece, std::size_t from) {
  std::vector<std::size_t> border(piece.size(), 0);  // border[i]: longest proper border of piece[0..i]
  for (std::size_t i = 1, k = 0; i < piece.size(); ++i) {
    while (k > 0 && piece[i] != piece[k]) k = border[k - 1];
    if (piece[i] == piece[k]) ++k;
    border[i] = k;
  }
  for (std::size_t i = from, k = 0; i < text.size(); ++i) {
    while (k > 0 && text[i] != piece[k]) k = border[k - 1];
    if (text[i] == piece[k]) ++k;
    if (k == piece.size()) return i + 1 - piece.size();
  }
  return std::string_view::npos;
}

std::size_t find(std::string_view text, std::string_view piece, std::size_t from) {
  return piece.size() <= kShortPiece ? text.find(piece, from) : findLinear(text, piece, from);
}

}  // namespace

bool matchPattern(std::string_view pattern, std::string_view text) {
  // The pattern is literal pieces between stars: the first piece must begin the text and the last end
  // it; the ones between are taken left to right, each at its first place after the one before (the
  // leftmost place leaves the most text for the rest, so no other choice can succeed where it fails).
  std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == text;
  const std::string_view head = pattern.substr(0, star);
  const std::string_view tail = pattern.substr(pattern.rfind('*') + 1);
  if (text.size() < head.size() + tail.size() || !text.starts_with(head) || !text.ends_with(tail))
    return false;
  const std::string_view middle = text.substr(0, text.size() - tail.size());
  std::size_t at = head.size();
  for (;;) {
    const std::size_t next = pattern.find('*', star + 1);
    if (next == std::string_view::npos) return true;  // the piece after the last star is the tail
    const std::string_view piece = pattern.substr(star + 1, next - star - 1);
    star = next;
    if (piece.empty()) continue;
    const std::size_t found = find(middle, piece, at);
    if (found == std::string_view::npos) return false;
    at = found + piece.size();
  }
}

GroupDecl synthesiseGroup(std::string_view name, int units) {
  GroupDecl g;
  g.name = std::string(name);
  g.side = 1;
  if (name.find("Titan") != std::string_view::npos) {
    g.titan = true;
    g.units.push_back({g.name, 1});
  } else {
    g.units.push_back({g.name, units});
  }
  return g;
}

bool isStartGroup(std::string_view name) {
  return name.find("[START]") != std::string_view::npos || name.find("[start]") != std::string_view::npos;
}

}  // namespace bs::sim
