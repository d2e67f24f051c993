#include "scripting/host.hpp"

namespace bs {

// Out of line, so the interface's table of operations and its description for debuggers are written
// once, here, and not again in every file that calls the host.
Host::~Host() = default;

}  // namespace bs
