#include "sim/battle_map.hpp"

namespace bs::sim {

bool matchPattern(std::string_view pattern, std::string_view text) {
  // Iterative glob match with backtracking to the last star.
  std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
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
