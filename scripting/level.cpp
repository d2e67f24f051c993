#include "scripting/level.hpp"

#include <stdexcept>

namespace bs {

ScriptState& Level::constructingState() {
  ScriptState* s = ScriptState::constructing();
  if (!s) throw std::logic_error("a level is created only by its script state");
  return *s;
}

// Out of line, so the level base's description for debuggers, with its hundred and sixty callable
// members, is written once, here, and not again in every level's file.
Level::~Level() = default;

Level::Level() : state_(constructingState()), host_(state_.host()), lib_(state_.library()) {}

Function Level::named(Function fn, const char* name) { return fn.withName(name); }

}  // namespace bs
