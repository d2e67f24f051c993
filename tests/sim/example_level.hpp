// A small level that lives only in the test tree, so the runner and scenarios can be tested end to
// end without depending on any game level: a guarded outpost whose gate releases a second wave.
#pragma once

#include "scripting/registry.hpp"

namespace bs::testing {

inline constexpr const char* kExampleLevel = "ExampleOutpost";

// A registry holding only the example level (kind "example").
const LevelRegistry& exampleLevels();

}  // namespace bs::testing
