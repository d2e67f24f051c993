// The runner's words shared by its commands: counted words for the summaries, and a scenario's
// error as one message.
#pragma once

#include <cstdint>
#include <string>

#include "sim/scenario.hpp"

namespace bs {

// "1 level", "3 levels".
inline std::string counted(std::uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "FILE:LINE: MESSAGE" ("FILE: MESSAGE" for the file as a whole), from the error's parts rather than
// its what(): a C string ends at the first NUL, and a scenario's word may hold one.
inline std::string scenarioErrorText(const sim::ScenarioError& e) {
  if (e.line() <= 0) return e.file() + ": " + e.message();
  return e.file() + ":" + std::to_string(e.line()) + ": " + e.message();
}

}  // namespace bs
