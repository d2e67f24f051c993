// The `battlescript` command: run, preview, list and check levels on the simulated host. The logic
// lives here, apart from main(), so tests can call it with a registry of their own.
#pragma once

#include <iosfwd>

#include "scripting/registry.hpp"

namespace bs {

// Exit codes: 0 done; 1 a run crashed (an exception escaped) or hit the runaway guard, or a run of
// `check` raised a script error; 2 a bad command line, an unknown level or kind, or a bad scenario
// (nothing is run then). `progress` writes a progress line to `err` while `check` runs (where it fits,
// see progressFits in app/output.hpp).
int runBattlescript(int argc, const char* const* argv, const LevelRegistry& levels, std::ostream& out,
                    std::ostream& err, bool progress = false);
// The same on the registry `levels` builds (bs::gameLevels): a registry that cannot be built (a name
// registered twice, a template row that refers to nothing) is refused as one line, exit 2, whatever the
// command.
int runBattlescript(int argc, const char* const* argv, const LevelRegistry& (*levels)(), std::ostream& out,
                    std::ostream& err, bool progress = false);

}  // namespace bs
