// The spellings of the host calls level tests expect, written as the trace writes them.
#pragma once

#include <string>

#include "scripting/value.hpp"
#include "tests/support/trace_lines.hpp"

namespace bs::testing {

// A number as the trace writes it.
inline std::string num(double n) {
  std::string s;
  appendNumber(s, n);
  return s;
}
inline std::string q(const std::string& s) { return "\"" + s + "\""; }
inline std::string call(const std::string& op, const std::string& args = "") { return op + "(" + args + ")"; }

// The spawn line of the library's SpawnUnits(group, level) and of RespawnUnits(group, level).
inline std::string spawn(const std::string& group, double level) {
  return "SpawnUnitsInternal(" + q(group) + ", false, " + num(level) + ", 0, true)";
}
inline std::string respawn(const std::string& group, double level) {
  return "SpawnUnitsInternal(" + q(group) + ", true, " + num(level) + ", -1, true)";
}
inline Lines respawnAll(double level, std::initializer_list<const char*> groups) {
  Lines out;
  for (const char* g : groups) out.push_back(respawn(g, level));
  return out;
}

inline std::string vfx(const std::string& effect, const std::string& at) {
  return "PlayVFX(" + q(effect) + ", " + q(at) + ")";
}
// The warning that troops are about to arrive at a locator.
inline std::string warning(const std::string& at) { return vfx("PA_SpawnReinforcement", at); }

// A talking head's line (the guard's unless another portrait is named).
inline std::string line(const std::string& key, const std::string& portrait = "talkingheads/full/guard") {
  return "ShowDialog(" + q(portrait) + ", " + q(key) + ")";
}
inline std::string winnable(bool on) { return std::string("SetWinnable(") + (on ? "true" : "false") + ")"; }

}  // namespace bs::testing
